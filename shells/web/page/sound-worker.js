// Makes the game's sounds away from the page's thread: it is sent a clip's name (and, when the
// page keeps sounds, the storage's key prefix) and answers with its 16-bit samples. A kept sound
// is written to the browser's storage here, a long one cut in pieces, so the page is sent only
// what the game holds (a long clip's first piece): the whole clip and its pieces stay in this
// worker, whose memory goes when the page ends it.
importScripts("sounds.js");

const PIECE_FRAMES = 65536; // about 1.5 s
const STREAMED_FROM = 8 * PIECE_FRAMES; // clips this long or longer are kept in pieces

const ready = createSounds();
let store = null;
function openStore() {
  if (!store)
    store = new Promise((resolve) => {
      if (!self.indexedDB) return resolve(null);
      const req = indexedDB.open("ritmora-sounds", 1);
      req.onupgradeneeded = () => req.result.createObjectStore("clips");
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => resolve(null);
    });
  return store;
}

// A sound kept, all in one transaction (so a crash keeps all of it or none): a long one as its
// first piece and the rest in pieces. Resolves to what the game is given, or null.
function keep(db, prefix, rec) {
  return new Promise((resolve) => {
    const tx = db.transaction("clips", "readwrite");
    const clips = tx.objectStore("clips");
    let given = rec;
    if (rec.frames < STREAMED_FROM) {
      clips.put(rec, prefix + rec.name);
    } else {
      const per = PIECE_FRAMES * rec.channels;
      const pieces = Math.ceil(rec.frames / PIECE_FRAMES);
      given = { name: rec.name, channels: rec.channels, frames: rec.frames, pieceFrames: PIECE_FRAMES, pieces,
                samples: rec.samples.slice(0, per) };
      clips.put(given, prefix + rec.name);
      for (let i = 1; i < pieces; ++i) clips.put(rec.samples.subarray(i * per, (i + 1) * per).slice(), prefix + rec.name + "#" + i);
    }
    tx.oncomplete = () => resolve(given);
    tx.onerror = tx.onabort = () => resolve(null);
  });
}

onmessage = async (e) => {
  const m = await ready;
  const { name, prefix } = e.data;
  let index = -1;
  for (let i = 0; i < m._sound_count(); ++i) {
    if (m.UTF8ToString(m._sound_name(i)) === name) index = i;
  }
  if (index < 0) {
    postMessage({ name, error: "no such sound" });
    return;
  }
  const p = m._make_sound(index);
  const channels = m._made_channels();
  const frames = m._made_frames();
  const samples = m.HEAP16.slice(p >> 1, (p >> 1) + channels * frames);
  const rec = { name, channels, frames, samples };
  const db = prefix !== undefined ? await openStore() : null;
  // Not kept (no storage, or it failed): the game holds it whole.
  const kept = db ? await keep(db, prefix, rec) : null;
  const given = kept ? { ...kept, kept: true } : { ...rec, kept: false };
  postMessage(given, [given.samples.buffer]);
  // A long clip's whole samples, now in storage: their memory goes now, not at this worker's
  // next collection (it may make the next clip first).
  const b = rec.samples.buffer;
  if (!b.detached && typeof b.transfer === "function") b.transfer(0);
};
