// Plays the game's mixer: the page sends blocks of interleaved stereo samples and this plays them
// in order, asking for more while fewer than `ahead` frames are queued. Silence while starved.
class RitmoraMixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0;    // frames of the first block already played
    this.queued = 0;    // frames waiting
    this.asked = false; // a request is on its way
    this.ahead = 3072;  // about 70 ms at 44.1 kHz
    this.port.onmessage = (e) => {
      this.asked = false;
      if (e.data.length > 0) {
        this.blocks.push(e.data);
        this.queued += e.data.length / 2;
      }
    };
    this.port.postMessage(this.ahead);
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
        this.blocks.shift();
        this.offset = 0;
      }
    }
    if (!this.asked && this.queued < this.ahead) {
      this.asked = true;
      this.port.postMessage(this.ahead * 2 - this.queued);
    }
    return true;
  }
}

registerProcessor("ritmora-mixer", RitmoraMixer);
