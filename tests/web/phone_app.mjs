// The page as a phone app, on the phone profile with the game's own clock: a first visit over
// slow 4G with a 4x slower CPU (the progress bar, the first picture, the bytes the server sent,
// the installability errors, the game clear of a notch and a home bar, drawn at 2x), a career
// played by touch (a character, a week, a song, the DJ set), the back button with a panel open
// and with none, the page held sideways, the game at rest on the hub (it dozes and puts only what
// changed; its CPU against a blank page; its memory), and then the server gone: the page
// reloaded offline finds the game, the career and the sounds.
//
// The times and the CPU are printed for the performance page; the verdicts rest only on what
// does not depend on this machine's speed.

import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const source = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

const SLOW_4G = { offline: false, latency: 150, downloadThroughput: (1638.4 * 1024) / 8, uploadThroughput: (675 * 1024) / 8 };
const MOST_BYTES = 1200 * 1000;
// The game's WebAssembly memory after a career and the DJ set: the game, the short sounds, the
// first piece of each long one and the rings of those playing (about 38 MiB); with the music held
// whole it was 146 MiB.
const MOST_WASM = 64 * 1048576;
const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

export async function phoneApp(browser, server, t) {
  const where = "phone app";
  console.log(`${where}:`);
  // "Before" is the browser with a blank tab open, in the profile the game uses: what a tab of
  // its own costs any page is not the game's.
  const empty = await browser.newPhonePage({ ownProfile: false });
  await empty.goto("about:blank");
  await pause(1000);
  const memoryBefore = await browserMemory(browser);
  await empty.close();
  const page = await browser.newPhonePage({ ownProfile: false });
  const shown = (path) => page.evaluate(`!!(window.ritmora.game && window.ritmora.box(${JSON.stringify(path)}))`);
  const tap = async (path) => {
    try {
      await page.waitFor(`window.ritmora.box(${JSON.stringify(path)})`, 20000, `${path} on the screen`);
    } catch (e) {
      const { data } = await page.send("Page.captureScreenshot", { format: "png" });
      const shot = join(tmpdir(), "ritmora-phone-app.png");
      writeFileSync(shot, Buffer.from(data, "base64"));
      throw new Error(`${e.message}; the page is ${shot}`);
    }
    await t.tapAt(page, path, where);
    await pause(250);
  };
  // Every long task of the page, from its first script on.
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `window.longestTask = 0; new PerformanceObserver((l) => { for (const e of l.getEntries())
      window.longestTask = Math.max(window.longestTask, e.duration); }).observe({ type: "longtask", buffered: true });`,
  });

  // ---- The first visit, as over mobile data on a mid-range phone.
  await page.send("Network.enable");
  await page.send("Network.emulateNetworkConditions", SLOW_4G);
  await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  // A notch above and a home bar below, as on a tall phone.
  await page.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  const before = server.sent;
  const firstRequest = server.requests.length;
  await page.goto(`${server.base}/`);
  await pause(1000);
  const bar = await page.evaluate(`(() => { const b = document.querySelector("#bar div");
    return b && document.getElementById("status") ? b.style.width : (window.ritmora && window.ritmora.started ? "done" : null); })()`);
  if (!bar) t.fail(where, "no progress bar one second into the first visit");
  await t.started(page);
  await page.waitFor("window.ritmora.firstFrameMs !== null", 30000, "the first picture");
  const first = await page.evaluate("window.ritmora.firstFrameMs");
  const fit = await page.evaluate(`(() => { const c = document.getElementById("game").getBoundingClientRect();
    return { top: c.top, bottom: c.bottom, bands: getComputedStyle(document.body).backgroundImage }; })()`);
  if (fit.top < 47 || fit.bottom > 844 - 34) t.fail(where, `the game reaches under the notch or the home bar: ${JSON.stringify(fit)}`);
  if (!/36, 16, 71/.test(fit.bands)) t.fail(where, `the bands around the game are not the game's background: ${fit.bands}`);
  // A 3x phone gets the picture drawn at twice the design size.
  const sharp = await page.evaluate(`[document.getElementById("game").width, document.getElementById("game").height]`);
  if (sharp[0] !== 1080 || sharp[1] !== 1920) t.fail(where, `on a 3x phone the canvas is ${sharp.join("x")}, not 1080x1920`);
  await page.waitFor("window.ritmora.offlineReady === true && window.ritmora.soundsReady === true", 120000, "the offline copy and the sounds");
  const sent = server.sent - before;
  console.log(`  first visit, 4x CPU and slow 4G: progress bar at ${bar} after 1 s, first picture ${first.toFixed(0)} ms`);
  console.log(`  bytes sent on the first visit (the page, its offline copy and the sounds' code): ${sent}`);
  if (server.unread) t.fail(where, `${server.unread} of the server's lines were unreadable`);
  if (sent > MOST_BYTES) t.fail(where, `the first visit sent ${sent} bytes, more than ${MOST_BYTES}`);
  const { installabilityErrors } = await page.send("Page.getInstallabilityErrors");
  if (installabilityErrors.length) t.fail(where, "installability errors: " + JSON.stringify(installabilityErrors));
  else console.log("  installability errors: none");
  await page.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // ---- A career by touch: a character, a week, a song, the DJ set.
  await tap("dilsecme/turkce");
  await tap("karaktersec/baslat");
  await tap("karaktersecim/karakterkurulum/inputField");
  await page.type("Telefoncu");
  await tap("karaktersecim/karakterkurulum/olustur");
  await tap("oyunMain/hikaye/hikayeKart/hikayeBitir");
  await tap("oyunMain/rehber/rehberSayfa1/rehberGec");
  // No full-screen ads between the weeks: one coming up on a slow machine's clock would cover the
  // next tap, and the ads have tests of their own.
  await tap("oyunMain/ustBilgi/hubAyarlar");
  await tap("ayarlar/ayarKart/AdsButton/Button");
  await tap("ayarlar/ayarKart/ayarKapat");
  await page.waitFor(`window.ritmora.value("gecisReklami") === 0`, 10000, "the ads switched off");
  await tap("oyunMain/anaSayfa/haftaGec");
  await page.waitFor(`window.ritmora.value("hafta") === 2`, 10000, "the second week");
  // The week's pay can be collected once its count has run up.
  await pause(2500);
  await tap("oyunMain/anaSayfa/haftaKarti/haftaTopla");
  await tap("oyunMain/sekmeCubugu/studio1Sekme");
  await tap("oyunMain/studio1/studyogiris/sarkiGiris");
  await tap("oyunMain/studio1/studyo/sarkiAdiGirdi");
  await page.type("Cep Treni");
  await tap("oyunMain/studio1/studyo/sarkiYayinla");
  await tap("oyunMain/magazin/magazinKart/magazinKapat");
  await tap("oyunMain/studio1/afterSarki/afterSarkiTamam");
  if ((await page.evaluate(`window.ritmora.value("sarkisayisi")`)) !== 1) t.fail(where, "the song was not released");

  // The back button with the studio's page open closes it as its close button does.
  await tap("oyunMain/studio1/studyogiris/sarkiGiris");
  await page.evaluate("history.back()");
  await pause(400);
  if (await shown("oyunMain/studio1/studyo")) t.fail(where, "the back button left the studio's page open");
  else console.log("  back with the studio's page open: it closed, the game stayed");
  await closeAll(page);

  await tap("oyunMain/sekmeCubugu/konserSekme");
  await tap("oyunMain/konser/djSetiKart/djSetiGiris");
  await tap("oyunMain/djEkrani/djBaslangic/djBaslangicKart/djBasla");
  // Every pad as it lights, until the set is over (twenty seconds of the game's clock).
  let pads = 0;
  const over = `window.ritmora.box("oyunMain/djEkrani/djKazanc") || window.ritmora.box("oyunMain/djEkrani/djOyunBitti")`;
  for (const until = Date.now() + 60000; Date.now() < until && !(await page.evaluate(over)); ) {
    for (let i = 1; i <= 9; ++i) {
      const path = `oyunMain/djEkrani/padTahtasi/b${i}`;
      if (await shown(path)) {
        await t.tapAt(page, path, where);
        ++pads;
      }
    }
    await pause(40);
  }
  if (await shown("oyunMain/djEkrani/djKazanc")) {
    console.log(`  DJ set won: ${pads} lit pads tapped`);
    await tap("oyunMain/djEkrani/djKazanc/djKazancKart/djTopla");
    // On a slow machine's clock the card may still be coming up under the finger, and the tap
    // lands on its video: the ad is closed once it ends and the winnings collected.
    if (await clearAd(page, t, "the DJ result")) await tap("oyunMain/djEkrani/djKazanc/djKazancKart/djTopla");
  } else {
    t.fail(where, `the DJ set was not won by touch (${pads} pads tapped)`);
  }
  // The DJ track played from its pieces: frames it lacked when due were heard as silence (a slow
  // machine may show some; printed, not judged).
  console.log(`  DJ track from its pieces: ${await page.evaluate("window.ritmora.game._ritmora_sound_underruns()")} frames came late`);
  const career = await page.evaluate(`({ isim: window.ritmora.value("isim"), hafta: window.ritmora.value("hafta"),
    sarkisayisi: window.ritmora.value("sarkisayisi") })`);

  // ---- With nothing open, back stays in the game and says how to leave.
  await closeAll(page);
  const address = await page.evaluate("location.href");
  await page.evaluate("history.back()");
  await pause(400);
  const after = await page.evaluate(`({ href: location.href, notice: getComputedStyle(document.getElementById("backNotice")).display,
    text: document.getElementById("backNotice").textContent, started: !!window.ritmora.started })`);
  if (after.href !== address || !after.started) t.fail(where, "one back press with nothing open left the game");
  else if (after.notice === "none") t.fail(where, "one back press with nothing open said nothing");
  else console.log(`  back with nothing open: stayed, "${after.text}"`);

  // ---- Sideways: the page asks for the phone upright.
  await page.send("Emulation.setDeviceMetricsOverride", { width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
  await pause(300);
  const turn = await page.evaluate(`({ shown: getComputedStyle(document.getElementById("turn")).display !== "none",
    text: document.getElementById("turnText").textContent })`);
  if (!turn.shown) t.fail(where, "held sideways, the page did not ask to turn the phone");
  else console.log(`  sideways: "${turn.text}"`);
  await page.send("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });

  // ---- At rest on the hub: the game dozes; its CPU against a blank page's.
  await pause(2500);
  if (!(await page.evaluate("window.ritmora.game._ritmora_dozing() === 1"))) t.fail(where, "the game still runs animation frames on a still hub");
  // Hidden (another app in front), the dozing game's clock stands; shown again, it runs.
  const hide = (on) => page.evaluate(`Object.defineProperty(document, "hidden", { configurable: true, get: () => ${on} });
    document.dispatchEvent(new Event("visibilitychange"))`);
  await hide(true);
  const hiddenAt = await page.evaluate("window.ritmora.frameCount()");
  await pause(1500);
  const hiddenSteps = (await page.evaluate("window.ritmora.frameCount()")) - hiddenAt;
  await hide(false);
  await pause(500);
  const shownSteps = (await page.evaluate("window.ritmora.frameCount()")) - hiddenAt - hiddenSteps;
  if (hiddenSteps !== 0) t.fail(where, `hidden, the game took ${hiddenSteps} steps`);
  if (shownSteps === 0) t.fail(where, "shown again, the game did not go on");
  await pause(2500);
  // What the page does while the game dozes on the hub, counted over the same 8 s as its CPU.
  const counts = `({ pictures: window.ritmora.frames, puts: window.ritmora.puts, pixels: window.ritmora.putPixels,
    steps: window.ritmora.frameCount(), writes: window.ritmora.storeWrites, blocks: window.ritmora.audioBlocks })`;
  const c0 = await page.evaluate(counts);
  const cpu = await cpuShare(page, 8000);
  const c1 = await page.evaluate(counts);
  const idle = {};
  for (const k in c1) idle[k] = c1[k] - c0[k];
  // Each picture puts only what changed on the canvas: the counter's rows, not the whole frame.
  if (idle.pictures > 0 && idle.pixels / idle.pictures > (1080 * 1920) / 4)
    t.fail(where, `idle on the hub each picture put ${Math.round(idle.pixels / idle.pictures)} pixels on the canvas, over a quarter of the frame`);
  const blank = await browser.newPhonePage();
  await blank.goto("about:blank");
  await pause(500);
  const blankCpu = await cpuShare(blank, 8000);
  await blank.close();
  const memory = await page.evaluate("window.ritmora.game.HEAPU8.length");
  const { metrics } = await page.send("Performance.getMetrics");
  const heap = metrics.find((m) => m.name === "JSHeapTotalSize").value;
  console.log(`  idle on the hub: ${cpu.toFixed(2)}% of a core, a blank page ${blankCpu.toFixed(2)}%; in 8 s ${idle.pictures} pictures ` +
              `(${idle.puts} bands, ${idle.pixels} pixels; a whole frame is ${1080 * 1920}), ${idle.steps} steps, ` +
              `${idle.writes} store writes, ${idle.blocks} audio blocks`);
  // A press after the doze is heard at once: its click makes the worklet drop what it had
  // queued ahead, and those frames are mixed again with the click in them.
  const drops = await page.evaluate("window.ritmora.audioDrops");
  await tap("oyunMain/ustBilgi/hubAyarlar");
  await page.waitFor(`window.ritmora.audioDrops > ${drops}`, 5000, "the queued sound dropped for the click").catch((e) => t.fail(where, e.message));
  console.log(`  a press after dozing: the worklet dropped ${await page.evaluate("window.ritmora.audioDropped")} frames queued ahead in all`);
  await tap("ayarlar/ayarKart/ayarKapat");
  if (memory > MOST_WASM) t.fail(where, `the game's WebAssembly memory is ${(memory / 1048576).toFixed(1)} MiB, more than ${MOST_WASM / 1048576}`);
  console.log(`  memory: the game's WebAssembly memory ${(memory / 1048576).toFixed(1)} MiB, the page's JavaScript heap ${(heap / 1048576).toFixed(1)} MiB`);

  // ---- Offline: the server is gone; the page starts from its kept copy, with the career.
  server.close();
  await server.stopped;
  await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await t.reload(page);
  await page.waitFor("window.ritmora.firstFrameMs !== null && window.ritmora.soundsReady === true", 60000, "the offline start");
  const later = await page.evaluate(`({ first: window.ritmora.firstFrameMs, longest: window.longestTask,
    cache: window.ritmora.soundsFrom.cache, made: window.ritmora.soundsFrom.made, clips: window.ritmora.soundNames.length,
    isim: window.ritmora.value("isim"), hafta: window.ritmora.value("hafta"), sarkisayisi: window.ritmora.value("sarkisayisi") })`);
  await page.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  if (later.isim !== career.isim || later.hafta !== career.hafta || later.sarkisayisi !== career.sarkisayisi)
    t.fail(where, `offline the career is ${JSON.stringify(later)}, before it was ${JSON.stringify(career)}`);
  if (later.cache !== later.clips) t.fail(where, `offline ${later.cache} of ${later.clips} sounds were found`);
  await t.tapAt(page, "karaktersec/devam", where);
  await page.waitFor(`window.ritmora.box("oyunMain/ustBilgi")`, 20000, "the career continued offline").catch((e) => t.fail(where, e.message));
  console.log(`  later visit offline, 4x CPU: first picture ${later.first.toFixed(0)} ms, longest task ${later.longest.toFixed(0)} ms, ` +
              `${later.cache} sounds from storage; the career of ${later.isim} in week ${later.hafta} continued`);
  for (const e of page.errors) t.fail(where, "page error: " + e);

  // ---- A new build on the same address replaces the old one once the game is opened anew.
  const next = await newBuild(browser, t, server, page, career);

  // What the tab adds: the browser's memory with the game open after a career, less with a blank
  // tab open before it.
  // The tabs closed before it may take a moment to give their memory back: read until it settles.
  let withGame = await browserMemory(browser);
  for (let tries = 0; tries < 20; ++tries) {
    await pause(500);
    const now = await browserMemory(browser);
    const settled = Math.abs(now.total - withGame.total) < 2 * 1048576;
    withGame = now;
    if (settled) break;
  }
  await next.page.close();
  next.server.close();
  const mb = (b) => (b / 1048576).toFixed(0);
  const added = (by) =>
    Object.keys(withGame[by])
      .map((k) => `${k} ${mb(withGame[by][k] - (memoryBefore[by][k] || 0))}${by === "ownByType" ? ` (${withGame.processes[k]})` : ""}`)
      .join(", ");
  console.log(`  memory the tab adds (the browser's memory, PSS, with the game open less with a blank tab): ` +
              `${mb(withGame.total - memoryBefore.total)} MB (by process: ${added("byType")}); ` +
              `without the pages of files ${mb(withGame.own - memoryBefore.own)} MB (${added("ownByType")}; processes in brackets)`);
}

// The memory of every process of the browser (Linux: /proc), each process's shared pages counted
// in proportion (PSS), so that a new process is not charged the whole browser's code; in bytes,
// in all and by the kind of process. `own` leaves out the pages of files (the browser's code and
// data files), whose share moves with every other Chromium running on the machine: what is left
// is the memory the browser made (heaps, the game's memory, the canvas and its shared copies).
async function browserMemory(browser) {
  const { processInfo } = await browser.send("SystemInfo.getProcessInfo");
  const out = { total: 0, own: 0, byType: {}, ownByType: {}, processes: {} };
  for (const p of processInfo) {
    try {
      const rollup = readFileSync(`/proc/${p.id}/smaps_rollup`, "utf8");
      const kb = (name) => {
        const m = new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup);
        return m ? Number(m[1]) * 1024 : 0;
      };
      const pss = kb("Pss");
      if (!pss) continue;
      const type = p.type.replace(/^.*\.mojom\./, "").replace(/Service$/, "").toLowerCase();
      out.total += pss;
      const own = kb("Pss_Anon") + kb("Pss_Shmem");
      out.own += own;
      out.ownByType[type] = (out.ownByType[type] || 0) + own;
      out.processes[type] = (out.processes[type] || 0) + 1;
      out.byType[type] = (out.byType[type] || 0) + pss;
    } catch (e) {} // a process that has just ended
  }
  return out;
}

// A copy of the page with one file changed, sealed again by the build's own tool (a new version),
// served where the old one was: the open game goes on with its build; opened anew, the game runs
// the new one from a cache of its own, the old cache gone, the career still there.
async function newBuild(browser, t, server, page, career) {
  const where = "new build";
  const dir = mkdtempSync(join(tmpdir(), "ritmora-new-build-"));
  cpSync(t.pageDir, dir, { recursive: true });
  appendFileSync(join(dir, "ritmora-page.js"), "\n// the next build\n");
  execFileSync("python3", [join(source, "shells/web/tools/seal_page.py"), dir, join(source, "shells/web/sw.js.in")]);
  const next = await t.serve(dir, Number(new URL(server.base).port));
  const old = await page.evaluate("window.ritmoraBuild.version");
  await t.reload(page);
  let waiting = false;
  for (const until = Date.now() + 30000; !waiting && Date.now() < until; await pause(200))
    waiting = await page.evaluate("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))");
  if (!waiting) t.fail(where, "the new build's service worker was not installed");
  if ((await page.evaluate("window.ritmoraBuild.version")) !== old) t.fail(where, "the open game changed builds under the player");
  await page.close();
  // The waiting worker takes over once the last page of the old build is gone, which the browser
  // may finish a moment after the tab closed: the game is opened in a new tab until it runs the
  // new build (a tab of the old build would keep the old worker, as a player's would).
  let fresh = null;
  let now = null;
  for (let tries = 0; tries < 10 && (!now || now.version === old); ++tries) {
    if (fresh) {
      await fresh.close();
      await pause(500);
    }
    fresh = await browser.newPhonePage({ ownProfile: false });
    await fresh.goto(`${server.base}/`);
    await t.started(fresh);
    now = await fresh.evaluate(`(async () => ({ version: window.ritmoraBuild.version, caches: await caches.keys(),
      isim: window.ritmora.value("isim"), hafta: window.ritmora.value("hafta"), sarkisayisi: window.ritmora.value("sarkisayisi") }))()`);
  }
  if (now.version === old) t.fail(where, `opened anew, the game still runs the old build ${old}`);
  if (now.caches.length !== 1 || now.caches[0] !== "ritmora-" + now.version)
    t.fail(where, `the kept copies are ${JSON.stringify(now.caches)}, not the new build's alone`);
  if (now.isim !== career.isim || now.sarkisayisi !== career.sarkisayisi) t.fail(where, `the career is ${JSON.stringify(now)} after the new build`);
  console.log(`  a new build: ${old} went on until the game was opened anew, then ${now.version} from its own copy; the career of ${now.isim} kept`);
  return { page: fresh, server: next };
}

// Closes an ad that came up (its close button once it may be closed), as a player would; true
// when there was one.
async function clearAd(page, t, where) {
  const close = "adOverlay/adCard/adClose";
  if (!(await page.evaluate(`!!window.ritmora.box(${JSON.stringify(close)})`))) return false;
  console.log(`  an ad came up over ${where}: closed when it ended`);
  await pause(6000);
  await t.tapAt(page, close, where);
  await pause(400);
  return true;
}

// Closes what is open on the hub by the back button, as a player would, up to a few presses.
async function closeAll(page) {
  for (let i = 0; i < 4; ++i) {
    const closed = await page.evaluate("window.ritmora.game._ritmora_back() === 1");
    await pause(200);
    if (!closed) return;
  }
}

// The page's share of one core over `ms`, from the browser's own count of its tasks' time.
async function cpuShare(page, ms) {
  await page.send("Performance.enable");
  const read = async () => (await page.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const a = await read();
  await pause(ms);
  const b = await read();
  return ((b - a) * 100000) / ms;
}
