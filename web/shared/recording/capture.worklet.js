// Runs on the audio thread: gathers the engine's short frames into blocks and hands those to the page.
registerProcessor(
  "capture",
  class extends AudioWorkletProcessor {
    #block;
    #filled = 0;

    constructor({ processorOptions }) {
      super();
      this.#block = new Float32Array(processorOptions.blockSize);
    }

    process([[frame = []]]) {
      for (const sample of frame) {
        this.#block[this.#filled++] = sample;
        if (this.#filled < this.#block.length) continue;
        this.port.postMessage(this.#block);
        this.#filled = 0;
      }
      return true;
    }
  },
);
