// Reads the game's kept sounds from the browser's storage away from the page's thread, where
// unpacking a long clip would hold the page: it is sent the keys and answers one message a
// sound, its samples moved to the page rather than copied, then { done: true }.
"use strict";

function request(r) {
  return new Promise((resolve) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => resolve(undefined);
  });
}

onmessage = async (e) => {
  const keys = e.data;
  const open = indexedDB.open("ritmora-sounds", 1);
  open.onupgradeneeded = () => open.result.createObjectStore("clips");
  const db = await request(open);
  for (const key of keys) {
    const rec = db ? await request(db.transaction("clips", "readonly").objectStore("clips").get(key)) : undefined;
    const samples = rec && rec.samples && rec.samples.buffer;
    postMessage({ key, rec }, samples ? [samples] : []);
  }
  if (db) db.close();
  postMessage({ done: true });
};
