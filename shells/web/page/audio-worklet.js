// Plays the game's mixer: the page sends blocks of interleaved stereo samples and this plays them
// in order, asking for more ({ want } frames) while fewer than `ahead` frames are queued, and
// sending back the blocks it has played ({ spent }) for the page to fill again, so the audio
// makes no garbage. Silence while starved.
// The page may change `ahead` ({ ahead }) and drop what is queued beyond some frames ({ drop }),
// answered with { dropped } frames so the game mixes them again.
class RitmoraMixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0;    // frames of the first block already played
    this.queued = 0;    // frames waiting
    this.asked = false; // a request is on its way
    this.spent = [];    // played blocks' buffers, for the page to use again
    this.ahead = 3072;  // about 70 ms at 44.1 kHz
    this.port.onmessage = (e) => {
      const m = e.data;
      if (m instanceof Float32Array) {
        this.asked = false;
        if (m.length > 0) {
          this.blocks.push(m);
          this.queued += m.length / 2;
        }
      } else if (m.ahead) {
        this.ahead = m.ahead;
      } else if (m.drop !== undefined) {
        // Keeps the first `drop` frames queued and lets go of the rest, newest first.
        const dropped = Math.max(0, this.queued - m.drop);
        for (let left = dropped; left > 0; ) {
          const last = this.blocks[this.blocks.length - 1];
          const frames = last.length / 2 - (this.blocks.length === 1 ? this.offset : 0);
          if (frames <= left) {
            this.spent.push(this.blocks.pop().buffer);
            if (this.blocks.length === 0) this.offset = 0;
            left -= frames;
          } else {
            this.blocks[this.blocks.length - 1] = last.subarray(0, last.length - left * 2);
            left = 0;
          }
        }
        this.queued -= dropped;
        this.port.postMessage({ dropped });
      }
    };
    this.port.postMessage({ want: this.ahead, spent: [] });
    this.asked = true;
  }

  process(inputs, outputs) {
    const left = outputs[0][0];
    const right = outputs[0][1] || left;
    for (let i = 0; i < left.length; ++i) {
      const block = this.blocks[0];
      if (!block) {
        left[i] = 0;
        right[i] = 0;
        continue;
      }
      left[i] = block[this.offset * 2];
      right[i] = block[this.offset * 2 + 1];
      ++this.offset;
      --this.queued;
      if (this.offset * 2 >= block.length) {
        this.spent.push(this.blocks.shift().buffer);
        this.offset = 0;
      }
    }
    if (!this.asked && this.queued < this.ahead) {
      this.asked = true;
      const spent = this.spent;
      this.spent = [];
      this.port.postMessage({ want: this.ahead * 2 - this.queued, spent }, spent);
    }
    return true;
  }
}

registerProcessor("ritmora-mixer", RitmoraMixer);
