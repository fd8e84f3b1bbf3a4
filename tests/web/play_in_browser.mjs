// Plays driver scripts on the game's page in headless Chromium, as a player would (taps on the
// canvas, text through the keyboard, a reload of the page), and plays the same scripts through
// the headless driver: every `screenshot` of the page must equal the driver's pixel for pixel,
// and every stored value the script expects must be in the page's store too.
//
//   node play_in_browser.mjs PAGE_DIR RITMORA_CLI SCRIPT...
//
// The page runs with the driver's seed and frame time, at the design size (scale=1), and holds
// its clock (paused=1), so both play the same frames. The lines the page cannot check itself
// (expect text, visible, ...) are checked by the driver's run of the same script. Exits 0 when everything held.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, basename, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { Browser } from "./devtools.mjs";
import { phoneApp } from "./phone_app.mjs";

const [pageArg, cliArg, ...scripts] = process.argv.slice(2);
if (!pageArg || !cliArg || scripts.length === 0) {
  console.error("usage: node play_in_browser.mjs PAGE_DIR RITMORA_CLI SCRIPT...");
  process.exit(2);
}
const pageDir = resolve(pageArg);
const cli = resolve(cliArg);
const chromiumPath = process.env.RITMORA_CHROMIUM || "/usr/bin/chromium";
const DT = 1 / 60;

// ---- The page, served from this machine only by the page's own server (scripts/serve_page.py:
// the build's compressed copies, revalidation), which logs every answer: the bytes it sent.
const serverScript = resolve(dirname(fileURLToPath(import.meta.url)), "../../scripts/serve_page.py");
function serve(dir, port = 0) {
  const proc = spawn("python3", [serverScript, dir, "--port", String(port)], { stdio: ["ignore", "pipe", "inherit"] });
  const server = { proc, sent: 0, requests: [], close: () => proc.kill() };
  server.stopped = new Promise((ok) => proc.on("exit", ok));
  let buffered = "";
  return new Promise((ok, fail) => {
    proc.on("exit", (code) => fail(new Error(`the page's server stopped (${code})`)));
    proc.stdout.on("data", (d) => {
      buffered += d.toString();
      let end;
      while ((end = buffered.indexOf("\n")) >= 0) {
        const line = buffered.slice(0, end);
        buffered = buffered.slice(end + 1);
        const m = /^serving .* on (http:\/\/[^/]+)\//.exec(line);
        if (m) {
          server.base = m[1];
          ok(server);
          continue;
        }
        const [method, path, code, encoding, bytes] = line.split(" ");
        if (!/^\d+$/.test(bytes || "")) {
          server.unread = (server.unread || 0) + 1; // counted as a fault: the bytes would be lost
          continue;
        }
        server.requests.push({ method, path, code: Number(code), encoding, bytes: Number(bytes) });
        server.sent += Number(bytes) || 0;
      }
    });
  });
}

// ---- The script language, the part the page plays.
function words(line) {
  const out = [];
  const re = /"((?:[^"\\]|\\.)*)"|(\S+)/g;
  let m;
  while ((m = re.exec(line))) {
    out.push(m[1] !== undefined ? m[1].replace(/\\n/g, "\n").replace(/\\(["\\])/g, "$1") : m[2]);
  }
  return out;
}

function readPicture(png) {
  // ImageMagick (a set-up package) turns the driver's PNG into raw RGB bytes.
  return execFileSync("convert", [png, "-depth", "8", "rgb:-"], { maxBuffer: 64 << 20 });
}

function writePpm(path, rgb, w, h) {
  writeFileSync(path, Buffer.concat([Buffer.from(`P6\n${w} ${h}\n255\n`), rgb]));
}

let failures = 0;
function fail(where, message) {
  ++failures;
  console.error(`FAIL ${where}: ${message}`);
}

// The page has started the game (and is not the one before a reload). The waits only bound a
// hang: a slow or busy machine gets minutes, never a failure for being slow.
async function started(page) {
  await page.waitFor("window.ritmora && window.ritmora.started === true && !window.leaving", 180000, "the game to start");
}

async function reload(page) {
  await page.evaluate("window.leaving = true");
  await page.reload();
  await started(page);
}

async function tapAt(page, path, where) {
  const box = await page.evaluate(`window.ritmora.box(${JSON.stringify(path)})`);
  if (!box) {
    fail(where, `${path} is not on the screen`);
    return false;
  }
  await page.tap(box.x + box.w / 2, box.y + box.h / 2);
  return true;
}

async function compare(page, refDir, name, where, outDir) {
  const ref = readPicture(join(refDir, name));
  const b64 = await page.evaluate("window.ritmora.pixels()");
  const rgba = Buffer.from(b64, "base64");
  const w = 540;
  const h = rgba.length / 4 / w;
  if (ref.length !== w * h * 3) {
    fail(where, `${name}: the page's canvas is ${w}x${h}, the driver's picture ${ref.length / 3} pixels`);
    return;
  }
  const rgb = Buffer.alloc(w * h * 3);
  let differ = 0;
  let first = -1;
  let opaque = true;
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
    if (rgba[i + 3] !== 255) opaque = false;
    if (rgb[j] !== ref[j] || rgb[j + 1] !== ref[j + 1] || rgb[j + 2] !== ref[j + 2]) {
      if (first < 0) first = j / 3;
      ++differ;
    }
  }
  if (!opaque) fail(where, `${name}: the canvas is not opaque`);
  if (differ > 0) {
    const shot = join(outDir, "page-" + basename(name, ".png") + ".ppm");
    writePpm(shot, rgb, w, h);
    fail(where, `${name}: ${differ} pixels differ from the driver's, the first at (${first % w}, ${Math.floor(first / w)}); the page's picture is ${shot}`);
  } else {
    console.log(`  ${name}: the canvas equals the driver's picture (${w}x${h})`);
  }
}

async function playScript(browser, base, script) {
  const outDir = mkdtempSync(join(tmpdir(), "ritmora-web-"));
  const name = basename(script);
  console.log(`${name}:`);
  // The driver plays it first and leaves its pictures in outDir.
  try {
    execFileSync(cli, ["--data-dir", join(outDir, "data"), resolve(script)], { cwd: outDir, stdio: "inherit" });
  } catch (e) {
    fail(name, `the headless driver failed on the script (exit ${e.status})`);
    return;
  }

  const page = await browser.newPhonePage();
  await page.goto(`${base}/index.html?seed=1&dt=${DT}&paused=1&scale=1`);
  await started(page);

  const lines = readFileSync(script, "utf8").split("\n");
  for (let n = 0; n < lines.length; ++n) {
    const line = lines[n].trim();
    if (!line || line.startsWith("#")) continue;
    const where = `${name}:${n + 1}`;
    const w = words(line);
    switch (w[0]) {
      case "frames":
        await page.evaluate(`window.ritmora.step(${Number(w[1])})`);
        break;
      case "press":
        await tapAt(page, w[1], where);
        break;
      case "type":
        // A tap on the field brings the keyboard; the text comes as the keyboard types it.
        if (await tapAt(page, w[1], where)) {
          const focused = await page.evaluate("document.activeElement && document.activeElement.id");
          if (focused !== "keys") fail(where, "the tap on the field did not bring up the keyboard");
          await page.type(w[2]);
        }
        break;
      case "expect":
        if (w[1] === "int" || w[1] === "str") {
          const got = await page.evaluate(`window.ritmora.value(${JSON.stringify(w[2])})`);
          const want = w[1] === "int" ? Number(w[3]) : w[3];
          if (got !== want) fail(where, `${w[2]} is ${JSON.stringify(got)} on the page, expected ${JSON.stringify(want)}`);
        }
        break; // the rest the driver's run checked
      case "restart":
        await reload(page);
        break;
      case "screenshot":
        await compare(page, outDir, w[1], where, outDir);
        break;
      default:
        fail(where, `the page does not play "${w[0]}"`);
    }
  }
  for (const e of page.errors) fail(name, "page error: " + e);
  const warnings = page.console.filter((t) => /ritmora: store:/.test(t));
  if (warnings.length) fail(name, "the store complained: " + warnings.join(" | "));
  await page.close();
}

// The sounds: made in workers on the first visit while the game already draws, from the
// browser's storage on the next one. Also the time to the first frame of each visit.
async function soundsKept(browser, base) {
  const where = "sounds";
  console.log(`${where}:`);
  const page = await browser.newPhonePage();
  await page.goto(`${base}/index.html?seed=1`);
  await started(page);
  const visit = async () => {
    await page.waitFor("window.ritmora.soundsReady === true", 300000, "the sounds");
    return page.evaluate(`({ ...window.ritmora.soundsFrom, ms: window.ritmora.soundsMs,
      first: window.ritmora.firstFrameMs, clips: window.ritmora.soundNames.length })`);
  };
  const first = await visit();
  await reload(page);
  const later = await visit();
  if (first.clips === 0) fail(where, "the game names no sounds");
  if (first.made !== first.clips || first.cache !== 0)
    fail(where, `the first visit made ${first.made} and found ${first.cache} of ${first.clips} sounds`);
  if (later.cache !== later.clips || later.made !== 0)
    fail(where, `the later visit found ${later.cache} and made ${later.made} of ${later.clips} sounds`);
  for (const e of page.errors) fail(where, "page error: " + e);
  console.log(`  first visit: first frame ${first.first.toFixed(0)} ms, ${first.made} sounds made in ${first.ms.toFixed(0)} ms`);
  console.log(`  later visit: first frame ${later.first.toFixed(0)} ms, ${later.cache} sounds from storage in ${later.ms.toFixed(0)} ms`);
  await page.close();
}

// A damaged record in the browser's storage is kept aside with one log line, and the game goes on.
async function damagedRecord(browser, base) {
  const where = "damaged record";
  const before = failures;
  console.log(`${where}:`);
  const page = await browser.newPhonePage({ width: 540, height: 960, scale: 1, mobile: false });
  await page.goto(`${base}/index.html?seed=1`);
  await started(page);
  await page.evaluate(`localStorage.setItem("ritmora.k:para", "i12x"); localStorage.setItem("ritmora.k:dil", "i1")`);
  page.console.length = 0;
  await reload(page);
  const state = await page.evaluate(`(() => {
    const aside = Object.keys(localStorage).filter((k) => k.startsWith("ritmora-aside-"));
    return { dil: window.ritmora.value("dil"), para: window.ritmora.value("para"), aside,
             kept: aside.map((k) => localStorage.getItem(k)) };
  })()`);
  const lines = page.console.filter((t) => /unreadable record/.test(t));
  if (lines.length !== 1) fail(where, `expected one log line about it, saw ${lines.length}: ${page.console.join(" | ")}`);
  if (state.dil !== 1) fail(where, `the good record was lost (dil ${state.dil})`);
  if (state.aside.length !== 1 || !state.aside[0].endsWith(".k:para") || state.kept[0] !== "i12x")
    fail(where, `the damaged record was not kept aside: ${JSON.stringify(state)}`);
  if (state.para === 12) fail(where, "the damaged record was read as a value");
  if (failures === before) console.log(`  kept aside as ${state.aside[0]}; ${lines[0]}`);
  await page.close();
}

// Frame times in the browser, for the performance page: the hub standing still (the money
// counter moving now and then) and the piano in its first second of play. The clock is held,
// so each frame is the game's step and its picture on the canvas, timed in the page.
async function frameTimes(browser, base) {
  const where = "frame times";
  console.log(`${where}:`);
  const page = await browser.newPhonePage();
  await page.goto(`${base}/index.html?seed=1&dt=${DT}&paused=1&scale=1`);
  await started(page);
  const step = (n) => page.evaluate(`window.ritmora.step(${n})`);
  const timed = (n) =>
    page.evaluate(`(() => { const t = performance.now(); window.ritmora.step(${n}); return (performance.now() - t) / ${n}; })()`);
  await step(1);
  for (const [path, text] of [["dilsecme/turkce"], ["karaktersec/baslat"], ["karaktersecim/karakterkurulum/inputField", "Ölçüm"],
                              ["karaktersecim/karakterkurulum/olustur"], ["oyunMain/hikaye/hikayeKart/hikayeBitir"],
                              ["oyunMain/rehber/rehberSayfa1/rehberGec"]]) {
    if (!(await tapAt(page, path, where))) return;
    if (text) await page.type(text);
    await step(2);
  }
  await step(30);
  const hub = await timed(240);
  for (const path of ["oyunMain/sekmeCubugu/konserSekme", "oyunMain/konser/pianoKonseriKart/pianoKonseriGiris",
                      "oyunMain/pianoEkrani/pianoBaslangic/pianoBaslangicKart/pianoBasla"]) {
    if (!(await tapAt(page, path, where))) return;
    await step(2);
  }
  const piano = await timed(60);
  for (const e of page.errors) fail(where, "page error: " + e);
  console.log(`  hub standing still: ${hub.toFixed(2)} ms a frame (240 frames)`);
  console.log(`  piano in play: ${piano.toFixed(2)} ms a frame (its first second)`);
  await page.close();
}

let server = await serve(pageDir);
const base = server.base;
const browser = await Browser.launch(chromiumPath, ["--autoplay-policy=no-user-gesture-required"]);
let played = 0;
try {
  for (const s of scripts) {
    const before = failures;
    await playScript(browser, base, s);
    if (failures === before) ++played;
  }
  for (const check of [soundsKept, damagedRecord, frameTimes]) {
    const before = failures;
    await check(browser, base);
    if (failures === before) ++played;
  }
  // The touch boxes the scene check finds under a fingertip (44 CSS px on this phone), every
  // screen of both scenes: printed for the performance page.
  const report = execFileSync(cli, ["--check-scenes", "--data-dir", mkdtempSync(join(tmpdir(), "ritmora-touch-"))], { encoding: "utf8" });
  console.log("touch boxes:");
  for (const line of report.split("\n").filter((l) => l.startsWith("touch boxes"))) console.log("  " + line);
  // Last: it stops the server to play offline.
  const before = failures;
  await phoneApp(browser, server, { fail, started, reload, tapAt, serve, pageDir });
  if (failures === before) ++played;
} catch (e) {
  fail("browser", e.stack || String(e));
} finally {
  await browser.close();
  server.close();
}
const total = scripts.length + 4;
console.log(`${played} passed, ${total - played} failed`);
process.exit(failures === 0 ? 0 : 1);
