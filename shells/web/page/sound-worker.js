// Makes the game's sounds away from the page's thread: it is sent a clip's name and answers with
// its 16-bit samples.
importScripts("sounds.js");

const ready = createSounds();

onmessage = async (e) => {
  const m = await ready;
  const name = e.data;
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
  postMessage({ name, channels, frames, samples }, [samples.buffer]);
};
