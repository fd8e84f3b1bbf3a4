// Chromium driven through its DevTools protocol over a pipe (--remote-debugging-pipe: commands
// on fd 3, answers on fd 4, each a JSON text ended by a NUL byte). Node's own modules only: the
// tests need Debian's chromium and nothing from a package registry.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export class Browser {
  static async launch(executable, extraArgs = []) {
    const profile = mkdtempSync(join(tmpdir(), "ritmora-chromium-"));
    const args = [
      "--headless=new", "--remote-debugging-pipe", "--no-sandbox", "--no-first-run",
      "--no-default-browser-check", "--disable-gpu", "--disable-extensions", "--mute-audio",
      `--user-data-dir=${profile}`, ...extraArgs, "about:blank",
    ];
    const proc = spawn(executable, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const b = new Browser(proc, profile);
    await b.send("Target.setDiscoverTargets", { discover: true });
    return b;
  }

  constructor(proc, profile) {
    this.proc = proc;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Map(); // sessionId -> handler(method, params)
    this.stderr = "";
    let buffered = Buffer.alloc(0);
    proc.stdio[4].on("data", (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        const message = JSON.parse(buffered.subarray(0, end).toString("utf8"));
        buffered = buffered.subarray(end + 1);
        this.receive(message);
      }
    });
    proc.stderr.on("data", (d) => {
      this.stderr = (this.stderr + d.toString()).slice(-4000);
    });
    this.exited = new Promise((ok) => proc.on("exit", (code) => ok(code)));
    this.exited.then(() => {
      for (const { fail, method } of this.pending.values()) fail(new Error(`chromium exited during ${method}: ${this.stderr}`));
      this.pending.clear();
    });
  }

  receive(m) {
    if (m.id !== undefined) {
      const p = this.pending.get(m.id);
      if (!p) return;
      this.pending.delete(m.id);
      if (m.error) p.fail(new Error(`${p.method}: ${m.error.message}`));
      else p.ok(m.result);
    } else if (m.method) {
      const handler = this.listeners.get(m.sessionId || "");
      if (handler) handler(m.method, m.params);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((ok, fail) => {
      this.pending.set(id, { ok, fail, method });
      this.proc.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // A tab in a fresh profile of its own (its own storage), seen as a phone: 390 x 844 CSS pixels
  // at three device pixels each, with a touch screen.
  // ownProfile false: the browser's first profile, which is not incognito (what installing needs).
  async newPhonePage({ width = 390, height = 844, scale = 3, mobile = true, ownProfile = true } = {}) {
    const { browserContextId } = ownProfile ? await this.send("Target.createBrowserContext", {}) : {};
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank", browserContextId });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId, browserContextId);
    this.listeners.set(sessionId, (method, params) => page.event(method, params));
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: scale, mobile });
    if (mobile) await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    // A headless tab is never the window in front: it is told it is, as a phone's only tab is.
    await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise((ok) => setTimeout(ok, 3000))]);
    } catch (e) {}
    if (this.proc.exitCode === null) this.proc.kill("SIGKILL");
    await this.exited;
    // Chromium's helper processes may still be writing to the profile just after the browser
    // exits: try again for a while, and never let the tidying up fail a test.
    try {
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    } catch (e) {
      console.error(`(the browser's profile ${this.profile} could not be removed: ${e.code || e})`);
    }
  }
}

export class Page {
  constructor(browser, sessionId, targetId, contextId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.contextId = contextId;
    this.console = [];
    this.errors = [];
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  event(method, params) {
    if (method === "Runtime.consoleAPICalled") {
      this.console.push(params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || "")).join(" "));
    } else if (method === "Runtime.exceptionThrown") {
      const d = params.exceptionDetails;
      this.errors.push((d.exception && d.exception.description) || d.text);
    }
  }

  // The value of an expression in the page (promises awaited); throws what the page threw.
  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) {
      const d = r.exceptionDetails;
      throw new Error(`in the page: ${(d.exception && d.exception.description) || d.text}`);
    }
    return r.result.value;
  }

  async waitFor(expression, timeoutMs, what) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      // While the page loads or reloads there is no context to ask: that is a "not yet".
      if (await this.evaluate(`!!(${expression})`).catch(() => false)) return;
      if (Date.now() > until) throw new Error(`waited ${timeoutMs} ms for ${what || expression}`);
      await new Promise((ok) => setTimeout(ok, 25));
    }
  }

  goto(url) {
    return this.send("Page.navigate", { url });
  }
  reload() {
    return this.send("Page.reload", { ignoreCache: false });
  }

  // A finger's tap at a point in CSS pixels.
  async tap(x, y) {
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  // Text as an on-screen keyboard commits it, a letter at a time.
  async type(text) {
    for (const ch of text) await this.send("Input.insertText", { text: ch });
  }

  async close() {
    await this.browser.send("Target.closeTarget", { targetId: this.targetId });
    this.browser.listeners.delete(this.sessionId);
    if (this.contextId) await this.browser.send("Target.disposeBrowserContext", { browserContextId: this.contextId }).catch(() => {});
  }
}
