// Reads the game's kept sounds from the browser's storage away from the page's thread, where
// unpacking a long clip would hold the page. Sent the keys, it answers one message a sound, its
// samples moved to the page rather than copied, then { done: true }; sent { id, key }, it answers
// { id, samples } (a piece of a long clip). The page sends the samples' memory back once the
// game has copied them: here it goes when the page ends this worker, not at the page's next
// collection, which a page this quiet may not have for minutes.
"use strict";

function request(r) {
  return new Promise((resolve) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => resolve(undefined);
  });
}

let opened = null;
function open() {
  if (!opened) {
    const req = indexedDB.open("ritmora-sounds", 1);
    req.onupgradeneeded = () => req.result.createObjectStore("clips");
    opened = request(req);
  }
  return opened;
}
const read = (db, key) => (db ? request(db.transaction("clips", "readonly").objectStore("clips").get(key)) : undefined);

onmessage = async (e) => {
  if (e.data instanceof ArrayBuffer) return; // handed back: let go
  const db = await open();
  if (!Array.isArray(e.data)) {
    const v = await read(db, e.data.key);
    const samples = v instanceof Int16Array ? v : null;
    postMessage({ id: e.data.id, samples }, samples ? [samples.buffer] : []);
    return;
  }
  for (const key of e.data) {
    const rec = await read(db, key);
    const samples = rec && rec.samples && rec.samples.buffer;
    postMessage({ key, rec }, samples ? [samples] : []);
  }
  postMessage({ done: true });
};
