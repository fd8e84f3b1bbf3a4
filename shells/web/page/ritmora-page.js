// The page around the game: it loads the game with a progress bar, hands it the canvas, the
// pointer, the keyboard's text, focus and the back button, plays its mixer through an audio
// worklet, makes or loads its sounds in the background, and keeps the build for offline play
// (sw.js). Options in the address, for the tests: seed=N (the game's
// random numbers), dt=S (each animation frame is one step of S seconds), paused=1 (the game
// waits for ritmora.step), scale=1 (the design size even on a sharp screen).
"use strict";

(function () {
  const canvas = document.getElementById("game");
  const keys = document.getElementById("keys");
  const status = document.getElementById("status");
  const safe = document.getElementById("safe");
  const build = self.ritmoraBuild || { version: "", sizes: {} };
  const ctx2d = canvas.getContext("2d", { alpha: false });
  const params = new URLSearchParams(location.search);
  const started = performance.now();
  const SENTINEL = " "; // the keyboard always has something to delete
  let game = null;

  // What the tests and the performance page read.
  const ritmora = (window.ritmora = {
    firstFrameMs: null,
    soundsMs: null,
    soundsFrom: { cache: 0, made: 0 },
    log: [],
    frames: 0, // pictures put on the canvas
    puts: 0, // bands put (a picture's changed part, in bands)
    putPixels: 0,
    storeWrites: 0, // items written to localStorage
    audioBlocks: 0, // blocks mixed for the audio worklet
    audioDrops: 0, // times the worklet dropped what it queued for a new sound, and the frames
    audioDropped: 0,
    shares: 0,
    opened: [],
  });

  function dpr() {
    return window.devicePixelRatio || 1;
  }
  // The part of the page clear of the notch and rounded corners, in CSS pixels.
  function safeBox() {
    const r = safe.getBoundingClientRect();
    return r.width > 0 && r.height > 0 ? r : { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
  }

  // Called by the game (shells/web/browser.cpp).
  const page = {
    // A band of rows of the picture at (x, y), only the part that changed; `last` ends it.
    present(ptr, w, h, x, y, last) {
      if (w > 0 && h > 0) {
        const bytes = new Uint8ClampedArray(game.HEAPU8.buffer, ptr, w * h * 4);
        ctx2d.putImageData(new ImageData(bytes, w, h), x, y);
        ++ritmora.puts;
        ritmora.putPixels += w * h;
      }
      if (!last) return;
      ++ritmora.frames;
      if (ritmora.firstFrameMs === null) {
        ritmora.firstFrameMs = performance.now() - started;
        status.remove();
      }
    },
    // True when the canvas changed size (and so lost its picture).
    place(x, y, w, h, nearest, frameW, frameH) {
      const resized = canvas.width !== frameW || canvas.height !== frameH;
      if (resized) {
        canvas.width = frameW;
        canvas.height = frameH;
      }
      const r = dpr();
      const s = safeBox();
      canvas.style.left = s.left + x / r + "px";
      canvas.style.top = s.top + y / r + "px";
      canvas.style.width = w / r + "px";
      canvas.style.height = h / r + "px";
      canvas.classList.toggle("nearest", !!nearest);
      return resized;
    },
    pageWidth() {
      return Math.round(safeBox().width * dpr());
    },
    pageHeight() {
      return Math.round(safeBox().height * dpr());
    },
    openTab(address) {
      const w = window.open(address, "_blank");
      if (!w) return false;
      try {
        w.opener = null;
      } catch (e) {}
      ritmora.opened.push(address);
      return true;
    },
    canShare(withFile) {
      if (typeof navigator.share !== "function") return false;
      return !withFile || typeof navigator.canShare === "function";
    },
    share(id, title, text, png) {
      const data = { title, text };
      if (png) {
        const file = new File([png], "ritmora.png", { type: "image/png" });
        if (navigator.canShare && navigator.canShare({ files: [file] })) data.files = [file];
      }
      ++ritmora.shares;
      navigator.share(data).then(
        () => game.ccall("ritmora_share_done", null, ["number", "string", "string"], [id, "Shared", ""]),
        (e) => {
          const result = e && e.name === "AbortError" ? "Dismissed" : "NotShared";
          game.ccall("ritmora_share_done", null, ["number", "string", "string"], [id, result, ""]);
        }
      );
    },
    copy(text) {
      ritmora.copied = text;
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch(() => copyByHand(text));
        return true;
      }
      return copyByHand(text);
    },
    restAudio(rest) {
      audio.rest(!!rest);
    },
    audioPace(dozing) {
      audio.pace(!!dozing);
    },
    stored() {
      ++ritmora.storeWrites;
    },
    hideKeyboard() {
      if (document.activeElement === keys) keys.blur();
    },
    log(level, text) {
      ritmora.log.push(text);
      (level >= 2 ? console.warn : console.info)("ritmora: " + text);
    },
  };

  // Pages without the clipboard API (or without a secure origin) still copy through a selection.
  function copyByHand(text) {
    const t = document.createElement("textarea");
    t.value = text;
    t.style.position = "fixed";
    t.style.opacity = "0";
    document.body.appendChild(t);
    t.select();
    let ok = false;
    try {
      ok = document.execCommand("copy");
    } catch (e) {}
    t.remove();
    keys.value = SENTINEL;
    return ok;
  }

  // ---- Input: one pointer at a time, as the game expects; page pixels to design pixels.
  let pointerId = null;
  function design(e) {
    const r = dpr();
    const s = safeBox();
    const px = (e.clientX - s.left) * r;
    const py = (e.clientY - s.top) * r;
    return [game._ritmora_design_x(px, py), game._ritmora_design_y(px, py)];
  }
  function pointerDown(e) {
    if (!game) return;
    if (e.pointerType === "mouse" && e.button !== 0) return;
    if (pointerId !== null) return;
    pointerId = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    audio.start();
    keepBackButton();
    const [x, y] = design(e);
    game._ritmora_pointer_down(x, y);
    e.preventDefault();
  }
  function pointerMove(e) {
    if (!game || e.pointerId !== pointerId) return;
    const [x, y] = design(e);
    game._ritmora_pointer_move(x, y);
  }
  function pointerUp(e) {
    if (!game || e.pointerId !== pointerId) return;
    pointerId = null;
    const [x, y] = design(e);
    game._ritmora_pointer_up(x, y);
    // The keyboard may only be shown inside the tap that asks for it.
    if (game._ritmora_text_field_at(x, y)) {
      keys.value = SENTINEL;
      keys.focus({ preventScroll: true });
    }
    e.preventDefault();
  }
  function pointerCancel(e) {
    if (!game || e.pointerId !== pointerId) return;
    pointerId = null;
    game._ritmora_pointer_up(-1, -1); // lets go off screen, where it presses nothing
  }
  canvas.addEventListener("pointerdown", pointerDown);
  canvas.addEventListener("pointermove", pointerMove);
  canvas.addEventListener("pointerup", pointerUp);
  canvas.addEventListener("pointercancel", pointerCancel);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  canvas.addEventListener(
    "wheel",
    (e) => {
      if (!game) return;
      const [x, y] = design(e);
      const lines = e.deltaMode === 1 ? 48 : e.deltaMode === 2 ? 480 : 1;
      game._ritmora_wheel(x, y, e.deltaY * lines);
      e.preventDefault();
    },
    { passive: false }
  );

  // ---- Text: the hidden field takes the keyboard's text, Turkish letters and compositions too.
  function typed(text) {
    if (game && text) game.ccall("ritmora_text", null, ["string"], [text]);
  }
  keys.value = SENTINEL;
  keys.addEventListener("beforeinput", (e) => {
    if (!game || e.isComposing || e.inputType === "insertCompositionText") return;
    if (e.inputType === "insertText" || e.inputType === "insertReplacementText" || e.inputType === "insertFromPaste") {
      typed(e.data !== null ? e.data : e.dataTransfer ? e.dataTransfer.getData("text/plain") : "");
    } else if (e.inputType === "deleteContentBackward" || e.inputType === "deleteWordBackward") {
      game._ritmora_backspace();
    } else if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") {
      keys.blur();
    }
    e.preventDefault();
  });
  keys.addEventListener("compositionend", (e) => {
    typed(e.data);
    keys.value = SENTINEL;
  });
  keys.addEventListener("input", (e) => {
    if (game && !e.isComposing && keys.value !== SENTINEL) {
      // A keyboard that edits without a beforeinput: whatever it left beyond the sentinel.
      const v = keys.value;
      if (v.startsWith(SENTINEL) && v.length > SENTINEL.length) typed(v.slice(SENTINEL.length));
      else if (v.length < SENTINEL.length) game._ritmora_backspace();
      keys.value = SENTINEL;
    }
  });

  // ---- Focus and visibility.
  let windowFocused = true;
  function tellFocus() {
    if (!game) return;
    game._ritmora_focus(windowFocused && !document.hidden ? 1 : 0);
  }
  window.addEventListener("focus", () => {
    windowFocused = true;
    tellFocus();
  });
  window.addEventListener("blur", () => {
    windowFocused = false;
    tellFocus();
  });
  document.addEventListener("visibilitychange", () => {
    if (game) game._ritmora_visible(document.hidden ? 0 : 1);
    tellFocus();
    if (document.hidden) audio.pause();
    else audio.resume();
  });
  window.addEventListener("resize", () => {
    if (!game) return;
    turnText();
    game._ritmora_relayout();
  });

  // ---- The back button closes the top sheet, panel or page, as its own close button does. With
  // nothing to close it stays in the game and says so; a second press within two seconds leaves.
  const backNotice = document.getElementById("backNotice");
  let backArmed = false;
  let leaveUntil = 0;
  let noticeTimer = 0;
  function keepBackButton() {
    if (backArmed) return;
    history.pushState({ ritmora: true }, "");
    backArmed = true;
  }
  function english() {
    return game && ritmora.value("dil") === 0; // 1 is Turkish, the default
  }
  window.addEventListener("popstate", () => {
    backArmed = false;
    ritmora.backPresses = (ritmora.backPresses || 0) + 1;
    if (game && game._ritmora_back()) {
      leaveUntil = 0;
      keepBackButton();
      return;
    }
    if (performance.now() < leaveUntil) {
      history.back(); // the entry popped was ours: this one leaves, as without the game
      return;
    }
    leaveUntil = performance.now() + 2000;
    keepBackButton();
    backNotice.textContent = english() ? "Press back again to leave Ritmora" : "Ritmora'dan çıkmak için bir daha geri bas";
    backNotice.style.display = "block";
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => (backNotice.style.display = "none"), 2000);
  });

  // ---- Held sideways, the page asks for the phone upright (the installed app stays portrait).
  function turnText() {
    document.getElementById("turnText").textContent = english() ? "Turn your phone upright" : "Telefonu dik tut";
  }

  // ---- Sound: the mixer fills the worklet's blocks; starts with the first tap (browsers ask it).
  const DOZING_AHEAD = 32768;
  const audio = {
    ctx: null,
    node: null,
    async start() {
      if (this.ctx) {
        if (this.ctx.state === "suspended" && !document.hidden) this.ctx.resume();
        return;
      }
      const AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return;
      this.resting = false;
      try {
        this.ctx = new AC({ sampleRate: 44100, latencyHint: "interactive" });
        await this.ctx.audioWorklet.addModule("audio-worklet.js");
        this.node = new AudioWorkletNode(this.ctx, "ritmora-mixer", { numberOfInputs: 0, outputChannelCount: [2] });
        this.node.port.onmessage = (e) => {
          if (e.data.want === undefined) {
            // What the worklet dropped of its queue: mixed again, before any block it asked for.
            game._ritmora_audio_rewind(e.data.dropped);
            ++ritmora.audioDrops;
            ritmora.audioDropped += e.data.dropped;
            this.dropping = false;
            const asked = this.deferred;
            this.deferred = 0;
            if (asked) this.feed(asked);
          } else {
            this.spent.push(...e.data.spent);
            if (this.dropping) this.deferred = e.data.want;
            else this.feed(e.data.want);
          }
        };
        this.node.connect(this.ctx.destination);
      } catch (e) {
        page.log(2, "no sound: " + e);
      }
    },
    resting: false,
    dropping: false, // a drop is on its way: blocks wait for its answer
    deferred: 0,
    spent: [], // buffers of blocks played, filled again
    feed(frames) {
      ++ritmora.audioBlocks;
      const p = game._ritmora_mix(frames) >> 2;
      const n = frames * 2;
      const i = this.spent.findIndex((b) => b.byteLength >= n * 4);
      // A new buffer is made as large as a dozing block, so that it can carry any later one.
      const buffer = i >= 0 ? this.spent.splice(i, 1)[0] : new ArrayBuffer(Math.max(n, 2 * DOZING_AHEAD) * 4);
      const block = new Float32Array(buffer, 0, n);
      block.set(game.HEAPF32.subarray(p, p + n));
      this.node.port.postMessage(block, [buffer]);
    },
    // Dozing, the worklet keeps about 740 ms queued instead of 70 (so it asks about once a
    // second); awake again, it drops what it holds beyond 46 ms (at most 64k frames, what the
    // game's audio can mix again).
    pace(dozing) {
      if (!this.node) return;
      this.node.port.postMessage({ ahead: dozing ? DOZING_AHEAD : 3072 });
      if (dozing) return;
      this.node.port.postMessage({ drop: 2048 });
      this.dropping = true;
    },
    pause() {
      if (this.ctx) this.ctx.suspend();
    },
    resume() {
      if (this.ctx && !this.resting) this.ctx.resume();
    },
    rest(on) {
      this.resting = on;
      if (!this.ctx) return;
      if (on) this.ctx.suspend();
      else if (!document.hidden) this.ctx.resume();
    },
  };

  // ---- The game's sounds: from the browser's storage when this version made them before, else
  // made in workers (and then kept). The game plays meanwhile; sounds join as they come. A long
  // clip (the music) is kept in pieces: the game holds only its first piece and asks for the
  // others as it plays them (wantPiece), so its memory holds a few seconds of each, not minutes.
  let soundDb = null;
  let soundPrefix = "";
  const pieceKey = (name, index) => soundPrefix + name + "#" + index;
  function openSoundStore() {
    return new Promise((resolve) => {
      if (!window.indexedDB) return resolve(null);
      const req = indexedDB.open("ritmora-sounds", 1);
      req.onupgradeneeded = () => req.result.createObjectStore("clips");
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => resolve(null);
    });
  }
  function request(r) {
    return new Promise((resolve) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => resolve(undefined);
    });
  }
  // The stored sounds as the reader worker sends them, asked for in order; without workers
  // (or when the reader fails) each is read here.
  function readStoredSounds(keys) {
    const got = new Map();
    const waiting = new Map();
    let failed = false;
    let worker = null;
    const settle = (key, rec) => {
      if (waiting.has(key)) {
        waiting.get(key)(rec);
        waiting.delete(key);
      } else {
        got.set(key, rec);
      }
    };
    const fail = () => {
      failed = true;
      for (const [, resolve] of waiting) resolve(null);
      waiting.clear();
    };
    try {
      worker = new Worker("sound-reader.js");
      worker.onmessage = (e) => {
        if (!e.data.done) settle(e.data.key, e.data.rec);
      };
      worker.onerror = fail;
      worker.postMessage(keys);
    } catch (e) {
      failed = true;
    }
    const direct = (key) =>
      openSoundStore().then((db) => (db ? request(db.transaction("clips", "readonly").objectStore("clips").get(key)) : null));
    return {
      next(key) {
        if (got.has(key)) {
          const rec = got.get(key);
          got.delete(key);
          return Promise.resolve(rec);
        }
        if (failed) return direct(key);
        return new Promise((resolve) => waiting.set(key, resolve)).then((rec) => (rec === null && failed ? direct(key) : rec));
      },
      close() {
        if (worker) worker.terminate();
      },
    };
  }
  function nextTask() {
    return new Promise((ok) => setTimeout(ok, 0));
  }
  // Lets go of samples the game has copied: their memory goes now, not at the page's next
  // collection, which a page this quiet may not have for minutes (a piece of music is read
  // every 1.5 s).
  function release(samples) {
    const b = samples && samples.buffer;
    if (b instanceof ArrayBuffer && typeof b.transfer === "function" && !b.detached) b.transfer(0);
  }
  function addSound(rec) {
    const p = game._malloc(rec.samples.byteLength);
    game.HEAP16.set(rec.samples, p >> 1);
    if (rec.pieceFrames)
      game.ccall("ritmora_add_streamed_sound", null, ["string", "number", "number", "number", "number"],
                 [rec.name, rec.channels, rec.frames, rec.pieceFrames, p]);
    else game.ccall("ritmora_add_sound", null, ["string", "number", "number", "number"], [rec.name, rec.channels, rec.frames, p]);
    game._free(p);
  }
  // Whether a stored record is whole: a clip's samples, or a long clip's first piece.
  function sound(rec) {
    if (!rec || !rec.samples) return false;
    const frames = rec.pieceFrames ? Math.min(rec.frames, rec.pieceFrames) : rec.frames;
    return rec.samples.length === rec.channels * frames;
  }
  // The game asks for a piece of a long clip as it plays; read from storage without holding the
  // page (a piece is a quarter of a megabyte).
  page.wantPiece = (name, index) => {
    const answer = (samples) => {
      if (!game) return;
      const n = samples ? samples.length : 0;
      const p = n ? game._malloc(samples.byteLength) : 0;
      if (n) game.HEAP16.set(samples, p >> 1);
      else page.log(2, "sound " + name + ": piece " + index + " is not in storage");
      game.ccall("ritmora_add_piece", null, ["string", "number", "number", "number"], [name, index, p, n]);
      if (p) game._free(p);
    };
    if (!soundDb) return answer(null);
    request(soundDb.transaction("clips", "readonly").objectStore("clips").get(pieceKey(name, index))).then((v) => {
      answer(v instanceof Int16Array ? v : null);
      release(v);
    });
  };
  async function loadSounds() {
    const t0 = performance.now();
    const version = game._ritmora_sounds_version();
    const names = game.UTF8ToString(game._ritmora_sound_names()).split(" ").filter((n) => n);
    ritmora.soundNames = names;
    const db = await openSoundStore();
    soundDb = db;
    soundPrefix = "v" + version + "p/"; // "p": long clips in pieces
    const keyOf = (name) => soundPrefix + name;
    let missing = names;
    if (db) {
      missing = [];
      // Read in a worker (sound-reader.js), one sound a task here, the page's other work let in
      // between, so that no task holds the page for long.
      const stored = await readStoredSounds(names.map(keyOf));
      for (let i = 0; i < names.length; ++i) {
        const rec = await stored.next(keyOf(names[i]));
        if (sound(rec)) {
          addSound(rec);
          release(rec.samples);
          ++ritmora.soundsFrom.cache;
        } else {
          missing.push(names[i]);
        }
        await nextTask();
      }
      stored.close();
      // Sounds of other versions are never played again.
      const all = await request(db.transaction("clips", "readonly").objectStore("clips").getAllKeys());
      const old = (all || []).filter((k) => !String(k).startsWith(soundPrefix));
      if (old.length) {
        const w = db.transaction("clips", "readwrite").objectStore("clips");
        old.forEach((k) => w.delete(k));
      }
    }
    if (missing.length) await makeSounds(missing, db);
    ritmora.soundsMs = performance.now() - t0;
  }
  function makeSounds(names, db) {
    return new Promise((resolve) => {
      const queue = names.slice();
      const count = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1, queue.length));
      let busy = 0;
      for (let i = 0; i < count; ++i) {
        const worker = new Worker("sound-worker.js");
        const next = () => {
          const name = queue.shift();
          if (name === undefined) {
            worker.terminate();
            if (--busy === 0) resolve();
            return;
          }
          // The worker keeps what it makes (sound-worker.js): answered once it is in storage,
          // so a reload right after finds all.
          worker.postMessage(db ? { name, prefix: soundPrefix } : { name });
        };
        worker.onmessage = (e) => {
          const rec = e.data;
          if (!rec.error) {
            if (db && !rec.kept) page.log(2, "sound " + rec.name + ": not kept");
            addSound(rec);
            release(rec.samples);
            ++ritmora.soundsFrom.made;
          } else {
            page.log(2, "sound " + rec.name + ": " + rec.error);
          }
          next();
        };
        worker.onerror = (e) => {
          page.log(2, "sound worker: " + e.message);
          worker.terminate();
          if (--busy === 0) resolve();
        };
        ++busy;
        next();
      }
    });
  }

  // ---- For the tests: where things are, a stored value, the clock, the canvas's pixels.
  ritmora.box = (path) => {
    const s = game.ccall("ritmora_box", "string", ["string"], [path]);
    if (!s) return null;
    const [x, y, w, h] = s.split(" ").map(Number);
    // Design pixels to page (CSS) pixels.
    const r = canvas.getBoundingClientRect();
    const k = (r.width * game._ritmora_scale()) / canvas.width;
    return { x: r.left + x * k, y: r.top + y * k, w: w * k, h: h * k };
  };
  ritmora.value = (key) => {
    const s = game.ccall("ritmora_store_value", "string", ["string"], [key]);
    if (!s) return null;
    return s[0] === "i" ? Number(s.slice(1)) : s.slice(1);
  };
  ritmora.pause = (on) => game._ritmora_pause(on ? 1 : 0);
  ritmora.step = (n) => game._ritmora_step(n);
  ritmora.frameCount = () => game._ritmora_frame_count();
  ritmora.pixels = () => {
    const d = ctx2d.getImageData(0, 0, canvas.width, canvas.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  };

  // ---- Start: the game's code and data arrive with a progress bar (the sizes are the build's
  // own list, since a compressed answer's length says nothing of what it unpacks to).
  const bar = document.querySelector("#bar div");
  const loading = { "ritmora.wasm": 0, "ritmora.data": 0 };
  function showProgress() {
    let got = 0;
    let total = 0;
    for (const name in loading) {
      got += loading[name];
      total += build.sizes[name] || loading[name] || 1;
    }
    bar.style.width = Math.max(2, Math.min(100, (100 * got) / total)) + "%";
  }
  // A fetch whose body counts into the bar as it arrives. The type is the page's own, so that a
  // host that calls WebAssembly something else still has it compiled as it streams in.
  function counted(name, type) {
    return fetch(name).then((response) => {
      if (!response.ok) throw new Error(name + ": " + response.status);
      const reader = response.body.getReader();
      const body = new ReadableStream({
        async pull(c) {
          const { done, value } = await reader.read();
          if (done) return c.close();
          loading[name] += value.byteLength;
          showProgress();
          c.enqueue(value);
        },
      });
      return new Response(body, { headers: { "Content-Type": type } });
    });
  }
  function script(src) {
    return new Promise((ok, fail) => {
      const el = document.createElement("script");
      el.src = src;
      el.onload = ok;
      el.onerror = () => fail(new Error(src));
      document.head.appendChild(el);
    });
  }
  function failed(e) {
    status.firstChild.textContent = "Ritmora";
    document.getElementById("statusText").textContent =
      "Ritmora could not start in this browser. / Ritmora bu tarayıcıda açılamadı. (" + e + ")";
  }
  const wasm = counted("ritmora.wasm", "application/wasm");
  const data = counted("ritmora.data", "application/octet-stream").then((r) => r.arrayBuffer());
  Promise.all([data, script("ritmora.js")])
    .then(([dataBuffer]) =>
      createRitmora({
        page,
        print: (t) => console.info(t),
        printErr: (t) => console.warn(t),
        getPreloadedPackage: () => dataBuffer,
        instantiateWasm(imports, receive) {
          wasm
            .then((response) =>
              WebAssembly.instantiateStreaming
                ? WebAssembly.instantiateStreaming(response, imports)
                : response.arrayBuffer().then((b) => WebAssembly.instantiate(b, imports))
            )
            .then((r) => receive(r.instance, r.module), failed);
          return {};
        },
      })
    )
    .then((m) => {
      game = m;
      ritmora.game = m;
      const seed = Number(params.get("seed") || 0);
      const dt = Number(params.get("dt") || 0);
      m._ritmora_start(seed, dt, params.get("paused") === "1" ? 1 : 0, Number(params.get("scale") || 0));
      ritmora.started = true;
      turnText();
      loadSounds().then(() => (ritmora.soundsReady = true));
      keepOffline();
    }, failed);

  // After the first picture: the service worker keeps this build for the next visit, offline.
  function keepOffline() {
    if (!("serviceWorker" in navigator) || params.get("offline") === "0") return;
    navigator.serviceWorker.register("sw.js").then(
      (reg) => {
        ritmora.serviceWorker = reg;
        const ready = () => (ritmora.offlineReady = true);
        if (reg.active && navigator.serviceWorker.controller) ready();
        navigator.serviceWorker.ready.then(ready);
      },
      (e) => page.log(2, "no offline copy: " + e)
    );
  }
})();
