// play.test.mjs: the web build in headless chromium: first frame and what it cost to download, a
// touch that sends a unit out and starts the sound, level 1 played by touch and saved across a
// reload, a picture with colours, the same frame as the native headless picture, the desktop
// layout and mouse, typing into a settings field, a corrupt save kept aside, a browser that
// blocks audio, the message without WebGL2, offline play and an update from the service worker,
// blocked and full storage, broken downloads, the manifest and icons, a quiet console, no console
// errors.
//
// Run with `make web-test` (or `npm test` here after `make web` and the native build, whose
// `tapserve` draws the headless picture; TAPSERVE_BIN names another). Figures (first frame, frame
// times, download sizes) are printed and written to build-web/web-figures.json.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const site = path.resolve(process.env.TAPSERVE_WEB_DIR || path.join(here, "../../build-web"));
const chromiumPath = process.env.CHROMIUM || "/usr/bin/chromium";
const nativeBin = path.resolve(process.env.TAPSERVE_BIN || path.join(here, "../../build/bin/tapserve"));
const figures = {};

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// Serves a site folder on a free loopback port as `make serve` does (a file's .gz copy to a
// browser that takes gzip) and notes each request. `web.root` may be pointed at another build.
function serve(root) {
  const served = [];
  const web = { root, served };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    const name = decodeURIComponent(url.pathname);
    const file = path.join(web.root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(web.root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const packed = /\bgzip\b/.test(req.headers["accept-encoding"] || "") && fs.existsSync(file + ".gz");
    const body = fs.readFileSync(packed ? file + ".gz" : file);
    served.push({ name: path.basename(file), root: web.root, v: url.searchParams.get("v"),
                  bytes: fs.statSync(file).size, gzip: packed ? body.length : zlib.gzipSync(body, { level: 9 }).length });
    const headers = { "content-type": types[path.extname(file)] || "application/octet-stream", "cache-control": "no-cache" };
    if (packed) headers["content-encoding"] = "gzip";
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    web.server = server;
    web.url = `http://127.0.0.1:${server.address().port}/`;
    resolve(web);
  }));
}

// Bytes the page fetched over the network before its first frame, as served (compressed),
// from the browser's own resource timing; what the service worker answers costs none.
function transferBeforeFirstFrame(p) {
  return p.evaluate(() => {
    const first = window.tapserve.firstFrameMs();
    const entries = [...performance.getEntriesByType("navigation"),
                     ...performance.getEntriesByType("resource").filter((e) => e.startTime < first)];
    return entries.map((e) => ({ name: new URL(e.name).pathname.split("/").pop() || "index.html",
                                 served: e.encodedBodySize, raw: e.decodedBodySize }))
      .filter((e) => e.served > 0);
  });
}

// Every text the page's loading line shows, in order, as window.statusLines.
// Run in every page before its own scripts: records the status lines shown (statusLines) and
// gives the tests a PNG decoder (pngPixels: base64 to width, height and RGBA bytes).
function pageHelpers() {
  window.pngPixels = async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
  };
  window.statusLines = [];
  new MutationObserver(() => {
    const line = document.getElementById("status");
    const text = line && !line.hidden ? line.textContent : "";
    if (text && window.statusLines.at(-1) !== text) window.statusLines.push(text);
  }).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
}

// Resolves once the page shows its first frame and the level plays.
const playing = (p) => p.waitForFunction(() => window.tapserve?.firstFrameMs() &&
                                         window.tapserve.state().state === "Playing", null, { timeout: 30000 });

let web, browser, context, page;
let plan;  // the solver's taps for level 1, as laid out when the page loaded
const consoleErrors = [];

before(async () => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `no web build in ${site}: run make web first`);
  web = await serve(site);
  try {
    browser = await chromium.launch({
      executablePath: chromiumPath,
      // No network here: nothing in the background may try to reach out.
      args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--no-first-run", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
    });
  } catch (e) {
    throw new Error(`chromium cannot start (${chromiumPath}): ${e.message.split("\n")[0]}`);
  }
  context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  // The browser's vibration call, recorded: headless chromium has no motor to ask.
  await context.addInitScript(pageHelpers);
  await context.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
  });
  page = await context.newPage();
  page.on("console", (m) => { if (m.type() === "error") consoleErrors.push(m.text()); });
  page.on("pageerror", (e) => consoleErrors.push(String(e)));
});

after(async () => {
  await browser?.close();
  web?.server.close();
  if (Object.keys(figures).length) {
    console.log("web figures: " + JSON.stringify(figures));
    fs.writeFileSync(path.join(site, "web-figures.json"), JSON.stringify(figures, null, 2) + "\n");
  }
});

// Loads the page and waits for its first frame; returns milliseconds from navigation.
async function load(reload = false) {
  if (reload) await page.reload(); else await page.goto(web.url);
  await page.waitForFunction(() => window.tapserve && window.tapserve.firstFrameMs(), null, { timeout: 30000 });
  const ms = await page.evaluate(() => window.tapserve.firstFrameMs());
  // The first frame is the loading scene's; play starts once the services are up.
  await waitFor(() => window.tapserve.state().state === "Playing");
  return ms;
}

const state = () => page.evaluate(() => window.tapserve.state());
// Waits for a condition in the page; a timeout names the condition and shows the game's state.
async function waitFor(fn, arg, timeout = 30000) {
  try {
    await page.waitForFunction(fn, arg, { timeout, polling: 20 });
  } catch (e) {
    const s = await state().catch(() => null);
    throw new Error(`timed out waiting for ${fn} (${JSON.stringify(arg)}); state: ${JSON.stringify(s)}`);
  }
}

// Touches the unit at row, column where the game shows it, once the board is at rest, and
// waits until the game has taken the touch in (a touch waits for the next animation frame).
async function touchUnit(row, column) {
  await waitFor(() => window.tapserve.settled());
  const p = await page.evaluate(([r, c]) => window.tapserve.unitPoint(r, c), [row, column]);
  assert.ok(p, `no unit at row ${row}, column ${column}`);
  const seen = await page.evaluate(() => window.tapserve.pointerEvents());
  await page.touchscreen.tap(p.x, p.y);
  // Press and release polled; the frame that polled them has run its OnFrame.
  await waitFor((n) => window.tapserve.pointerEvents() >= n + 2, seen);
}

test("the page shows its first frame in a 360x640 touch viewport, after under 400 KB and a loading percentage", async () => {
  const ms = await load();
  figures.firstFrameMs = Math.round(ms);
  figures.transfer = web.served.filter((f) => f.v || f.name === "index.html")
    .map(({ name, bytes, gzip }) => ({ name, bytes, gzip }));
  const fetched = await transferBeforeFirstFrame(page);
  figures.transferBeforeFirstFrame = fetched;
  figures.transferServedBytes = fetched.reduce((n, f) => n + f.served, 0);
  // The game's whole download, compressed as served; the page must not grow past it.
  assert.ok(figures.transferServedBytes < 400 * 1024,
            `${figures.transferServedBytes} bytes fetched before the first frame: ` + JSON.stringify(fetched));
  const s = await state();
  assert.equal(s.state, "Playing");
  assert.equal(s.level, 1);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight,
             scrollable: document.scrollingElement.scrollHeight > innerHeight,
             status: document.getElementById("status").hidden,
             notice: document.getElementById("notice").hidden };
  });
  assert.deepEqual(canvas, { w: 720, h: 1280, cssW: 360, cssH: 640, scrollable: false, status: true, notice: true });
  // The loading line counts in percent up to 100, never in bytes or emscripten's words.
  const lines = await page.evaluate(() => window.statusLines);
  const loading = lines.filter((t) => t.startsWith("Loading"));
  assert.ok(loading.length > 1, lines.join(" | "));
  for (const t of loading) assert.match(t, /^Loading Tapserve\u2026( \d{1,3}%)?$/);
  assert.equal(loading.at(-1), "Loading Tapserve\u2026 100%");
});

test("a touch on a unit that can leave sends it to a table", async () => {
  plan = await page.evaluate(() => window.tapserve.solution());
  assert.ok(plan.taps?.length, `no solution: ${plan.problem}`);
  const [row, column] = plan.taps[0];
  const before = await state();
  assert.notEqual(before.board[row][column], null);
  assert.ok(before.tables.every((t) => t.free));
  // Browsers start a page's audio only from a gesture: nothing before the first touch.
  assert.deepEqual(await page.evaluate(() => window.tapserve.audio()), { state: "none", played: 0 });
  await touchUnit(row, column);
  await waitFor(([r, c]) => {
    const s = window.tapserve.state();
    return s.board[r][c] === null && s.tables.some((t) => !t.free);
  }, [row, column]);
  // A unit sent out is felt: the game asks the browser to vibrate (the setting is on by default).
  const felt = await page.evaluate(() => window.vibrations.length);
  assert.ok(felt > 0, "no vibration for a unit sent out");
  // ... and heard: the touch started the audio context and the tap's effect played in it.
  await waitFor(() => {
    const a = window.tapserve.audio();
    return a.state === "running" && a.played > 0;
  });
});

test("level 1 played by touch saves level 2, which a reload starts", async () => {
  assert.ok(plan, "the first touch did not run");
  for (const [row, column] of plan.taps.slice(1)) await touchUnit(row, column);

  // Frame times while the last units serve and the level ends, and the game's own work in
  // each of those animation frames.
  const { stamps, work } = await page.evaluate(() => new Promise((resolve) => {
    const t = [], w = [];
    const step = (now) => {
      t.push(now);
      w.push(window.tapserve.workMs());
      if (t.length < 601) requestAnimationFrame(step); else resolve({ stamps: t, work: w });
    };
    requestAnimationFrame(step);
  }));
  const deltas = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
  const works = work.slice(1).sort((a, b) => a - b);
  figures.frameMsMedian = +deltas[Math.floor(deltas.length / 2)].toFixed(2);
  figures.frameMsP95 = +deltas[Math.floor(deltas.length * 0.95)].toFixed(2);
  figures.workMsMedian = +works[Math.floor(works.length / 2)].toFixed(2);
  figures.workMsP95 = +works[Math.floor(works.length * 0.95)].toFixed(2);

  await waitFor(() => window.tapserve.state().saved.Level === 2, null, 60000);
  // The saved level reaches IndexedDB before the page goes away.
  await waitFor(() => { const s = window.tapserve.saves(); return !s.busy && !s.again && s.synced > 0; });
  const ms = await load(true);
  figures.firstFrameAfterReloadMs = Math.round(ms);
  const s = await state();
  assert.equal(s.level, 2);
  assert.equal(s.saved.Level, 2);
  assert.equal(s.asset, "level_02.json");
});

test("the picture is not blank", async () => {
  const png = await page.screenshot();
  const colours = await page.evaluate(async (b64) => {
    const { d } = await window.pngPixels(b64);
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | d[i + 2] >> 3);
    return seen.size;
  }, png.toString("base64"));
  figures.screenshotColours = colours;
  fs.writeFileSync(path.join(site, "web-screenshot.png"), png);
  assert.ok(colours >= 4, `only ${colours} colours on screen`);
});

// Level 2 at rest, at 540x960 drawable pixels: the same frame, frame for frame, in both.
const kFrame = 240;

test("a frame looks the same in chromium as in the native headless picture", async () => {
  assert.ok(fs.existsSync(nativeBin), `no native tapserve at ${nativeBin}: build it (make build) or set TAPSERVE_BIN`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tapserve-frame-"));
  try {
    const script = path.join(dir, "frame.txt"), shot = path.join(dir, "headless.png");
    fs.writeFileSync(script, `until Playing\nshot ${shot}\n`);
    execFileSync(nativeBin, ["--headless", "--save-dir", path.join(dir, "save"), "--level", "2",
                             "--frames", String(kFrame), "--script", script], {
      stdio: "pipe", env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy", LP_NUM_THREADS: "2" },
    });
    // The headless picture is taken once play starts; the page is measured later, both with
    // the board at rest (nothing on it moves until a tap).
    const headless = fs.readFileSync(shot);

    const ctx = await browser.newContext({
      viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true,
    });
    await ctx.addInitScript(pageHelpers);
    const p = await ctx.newPage();
    p.on("console", (m) => { if (m.type() === "error") consoleErrors.push(m.text()); });
    p.on("pageerror", (e) => consoleErrors.push(String(e)));
    try {
      await p.goto(web.url);
      await playing(p);
      await p.evaluate(() => new Promise((resolve, reject) => {
        Module.FS.writeFile("/save/prefs.json", JSON.stringify({ version: 1, values: { Level: { int: 2 } } }));
        Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
      }));
      await p.reload();
      await playing(p);
      await p.waitForFunction((n) => window.tapserve.settled() && window.tapserve.state().frame >= n,
                              kFrame, { timeout: 30000 });
      const page = await p.locator("#canvas").screenshot();
      // Around every unit's figure, where an outline that covers the figure would show.
      const report = await p.evaluate(async ([a, b]) => {
        const [x, y] = [await window.pngPixels(a), await window.pngPixels(b)];
        if (x.w !== y.w || x.h !== y.h) return { size: [x.w, x.h, y.w, y.h] };
        const canvas = document.getElementById("canvas"), rect = canvas.getBoundingClientRect();
        const k = canvas.width / rect.width;
        const board = window.tapserve.state().board;
        let n = 0, sum = 0, far = 0, units = 0;
        for (let r = 0; r < board.length; ++r)
          for (let col = 0; col < board[r].length; ++col) {
            const at = board[r][col] !== null && window.tapserve.unitPoint(r, col);
            if (!at) continue;
            ++units;
            const cx = Math.round((at.x - rect.left) * k), cy = Math.round((at.y - rect.top) * k);
            for (let py = cy - 30; py <= cy + 20; ++py)
              for (let px = cx - 18; px <= cx + 18; ++px) {
                if (px < 0 || py < 0 || px >= x.w || py >= x.h) continue;
                const i = 4 * (py * x.w + px);
                let most = 0;
                for (let ch = 0; ch < 3; ++ch) {
                  const diff = Math.abs(x.d[i + ch] - y.d[i + ch]);
                  sum += diff;
                  most = Math.max(most, diff);
                }
                n += 3;
                far += most > 64;
              }
          }
        return { units, mean: sum / n / 255, far: far / (n / 3) };
      }, [page.toString("base64"), headless.toString("base64")]);
      assert.equal(report.size, undefined, `pictures of different sizes: ${report.size}`);
      assert.ok(report.units > 0, "no unit on the board");
      figures.frameDifference = { mean: +report.mean.toFixed(4), farShare: +report.far.toFixed(4) };
      assert.ok(report.mean < 0.01 && report.far < 0.01,
                `chromium and headless differ around the units: ${JSON.stringify(report)}`);
    } finally {
      await ctx.close();
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test("on a desktop window the canvas is a portrait column and the mouse plays", async () => {
  // A context of its own: its own storage, so it starts on level 1.
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const p = await desktop.newPage();
  p.on("console", (m) => { if (m.type() === "error") consoleErrors.push(m.text()); });
  p.on("pageerror", (e) => consoleErrors.push(String(e)));
  try {
    await p.goto(web.url);
    await p.waitForFunction(() => window.tapserve?.firstFrameMs() &&
                            window.tapserve.state().state === "Playing", null, { timeout: 30000 });
    const box = await p.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { x: r.x, w: r.width, h: r.height };
    });
    assert.deepEqual(box, { x: (1280 - 405) / 2, w: 405, h: 720 });
    const [row, column] = plan.taps[0];
    await p.waitForFunction(() => window.tapserve.settled(), null, { timeout: 30000 });
    const at = await p.evaluate(([r, c]) => window.tapserve.unitPoint(r, c), [row, column]);
    await p.mouse.click(at.x, at.y);
    await p.waitForFunction(([r, c]) => window.tapserve.state().board[r][c] === null,
                            [row, column], { timeout: 30000 });
  } finally {
    await desktop.close();
  }
});

test("a touch on a settings field opens the keyboard, and what is typed there is saved", async () => {
  await load(true);
  const touch = async (point, what) => {
    assert.ok(point, `${what} is not showing`);
    const seen = await page.evaluate(() => window.tapserve.pointerEvents());
    await page.touchscreen.tap(point.x, point.y);
    await waitFor((n) => window.tapserve.pointerEvents() >= n + 2, seen);
  };
  await touch(await page.evaluate(() => window.tapserve.buttonPoint("Settings")), "the settings button");
  await waitFor(() => window.tapserve.fieldPoint(0) !== null);
  // What the page's input holds right after the touch, before the game has seen it: a phone
  // player starts deleting or typing there at once.
  await page.evaluate(() => {
    window.keyboardAtTouch = null;
    Module.canvas.addEventListener("touchend", () => {
      const e = document.getElementById("tapserve-keyboard");
      window.keyboardAtTouch = e && document.activeElement === e ? e.value : null;
    }, { once: true });
  });
  await touch(await page.evaluate(() => window.tapserve.fieldPoint(0)), "the name field");
  const saved = (await state()).saved.PlayerName;
  assert.equal(await page.evaluate(() => window.keyboardAtTouch), saved,
               "the page's input does not start from the field's text");
  // The page's text input has the focus from inside the touch, where a phone opens its keyboard,
  // and it shows the name the field holds.
  const keyboard = await page.evaluate(() => {
    const e = document.activeElement;
    return { id: e.id, mode: e.inputMode, value: e.value };
  });
  assert.deepEqual(keyboard, { id: "tapserve-keyboard", mode: "text", value: saved });
  for (let i = 0; i < [...saved].length; ++i) await page.keyboard.press("Backspace");
  await page.keyboard.type("Zoë 2");
  await page.keyboard.press("Enter");
  // Enter ends the edit, and the keyboard goes with it.
  await waitFor(() => document.activeElement.id !== "tapserve-keyboard");
  await touch(await page.evaluate(() => window.tapserve.buttonPoint("Save")), "the save button");
  await waitFor(() => window.tapserve.state().saved.PlayerName === "Zoë 2");

  // The level field takes numbers: the phone is asked for its number pad.
  await touch(await page.evaluate(() => window.tapserve.fieldPoint(1)), "the level field");
  assert.equal(await page.evaluate(() => document.activeElement.inputMode), "numeric");
});

test("a corrupt saved file is kept aside and play starts from defaults", async () => {
  const ctx = await browser.newContext({ viewport: { width: 360, height: 640 } });
  const p = await ctx.newPage();
  const errors = [];
  p.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  try {
    await p.goto(web.url);
    await playing(p);
    // What a half-written or damaged store would leave in the browser.
    await p.evaluate(() => new Promise((resolve, reject) => {
      Module.FS.writeFile("/save/prefs.json", '{"version": 1, "values": {"Level": {"int": 3');
      Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
    }));
    await p.reload();
    await playing(p);
    const after = await p.evaluate(() => ({
      level: window.tapserve.state().saved.Level,
      files: Module.FS.readdir("/save").filter((n) => n.startsWith("prefs.json")),
      notice: document.getElementById("notice").hidden ? "" : document.getElementById("notice").textContent,
    }));
    assert.equal(after.level, 1);
    // The player hears of it on the page, not only in the console.
    assert.match(after.notice, /damaged/i);
    assert.equal(after.files.filter((n) => n.startsWith("prefs.json.corrupt-")).length, 1, after.files.join(", "));
    assert.equal(errors.length, 1, errors.join("\n"));
    assert.match(errors[0], /could not be loaded/);
  } finally {
    await ctx.close();
  }
});

test("a browser that blocks audio plays on silently and says so once", async () => {
  const ctx = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
  await ctx.addInitScript(() => {
    window.AudioContext = function () { throw new Error("audio is blocked here"); };
  });
  const p = await ctx.newPage();
  const warnings = [];
  p.on("console", (m) => {
    if (m.type() === "error") consoleErrors.push(m.text());
    if (m.type() === "warning" && /without sound/.test(m.text())) warnings.push(m.text());
  });
  try {
    await p.goto(web.url);
    await p.waitForFunction(() => window.tapserve?.firstFrameMs() &&
                            window.tapserve.state().state === "Playing", null, { timeout: 30000 });
    for (const [row, column] of plan.taps.slice(0, 2)) {
      await p.waitForFunction(() => window.tapserve.settled(), null, { timeout: 30000 });
      const at = await p.evaluate(([r, c]) => window.tapserve.unitPoint(r, c), [row, column]);
      await p.touchscreen.tap(at.x, at.y);
      await p.waitForFunction(([r, c]) => window.tapserve.state().board[r][c] === null,
                              [row, column], { timeout: 30000 });
    }
    assert.deepEqual(await p.evaluate(() => window.tapserve.audio()), { state: "none", played: 0 });
    assert.equal(warnings.length, 1, warnings.join("\n"));
  } finally {
    await ctx.close();
  }
});

test("without WebGL2 the page says so instead of starting", async () => {
  const bare = await browser.newContext({ viewport: { width: 360, height: 640 } });
  await bare.addInitScript(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : real.call(this, kind, ...rest);
    };
  });
  const p = await bare.newPage();
  try {
    await p.goto(web.url);
    const status = await p.evaluate(() => {
      const s = document.getElementById("status");
      return { text: s.textContent, shown: !s.hidden && s.getBoundingClientRect().height > 0,
               started: performance.getEntriesByType("resource").some((e) => /tapserve\.(js|wasm|data)/.test(e.name)) };
    });
    assert.match(status.text, /needs WebGL2/);
    assert.equal(status.shown, true);
    assert.equal(status.started, false);
  } finally {
    await bare.close();
  }
});

// A context of its own (its own storage and no service worker yet), with console errors noted.
async function freshPage(options = {}) {
  const ctx = await browser.newContext({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, ...options });
  await ctx.addInitScript(pageHelpers);
  const p = await ctx.newPage();
  const errors = [];
  const logs = [];
  p.on("console", (m) => { logs.push(m.text()); if (m.type() === "error") errors.push(m.text()); });
  p.on("pageerror", (e) => errors.push(String(e)));
  return { ctx, p, errors, logs };
}
const statusOf = (p) => p.evaluate(() => {
  const s = document.getElementById("status");
  return { text: s.hidden ? "" : s.textContent, retry: !!s.querySelector("button") };
});
// Taps the unit at row, column of page p through the touch screen once the board rests.
async function touchOn(p, row, column) {
  await p.waitForFunction(() => window.tapserve.settled(), null, { timeout: 30000, polling: 20 });
  const at = await p.evaluate(([r, c]) => window.tapserve.unitPoint(r, c), [row, column]);
  assert.ok(at, `no unit at row ${row}, column ${column}`);
  const seen = await p.evaluate(() => window.tapserve.pointerEvents());
  await p.touchscreen.tap(at.x, at.y);
  await p.waitForFunction((n) => window.tapserve.pointerEvents() >= n + 2, seen, { timeout: 30000, polling: 20 });
}
// The first tap of the level on the board sends its unit out.
async function sendFirstUnit(p) {
  const taps = (await p.evaluate(() => window.tapserve.solution())).taps;
  assert.ok(taps?.length, "no solution for the level on the board");
  const [row, column] = taps[0];
  await touchOn(p, row, column);
  await p.waitForFunction(([r, c]) => window.tapserve.state().board[r][c] === null, [row, column], { timeout: 30000 });
  return taps;
}
// Polls an async condition in page p (waitForFunction takes a promise for a true value).
async function until(p, fn, arg, what, timeout = 30000) {
  for (const end = Date.now() + timeout; ;) {
    if (await p.evaluate(fn, arg)) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
// Waits until the service worker of the page runs and holds exactly one build's cache. Build
// caches are the "tapserve-" ones: the glyph atlas the page baked ("glyph-atlas") is no build's.
const workerReady = (p) => until(p, async () => {
  const reg = await navigator.serviceWorker.getRegistration();
  const keys = (await caches.keys()).filter((k) => k.startsWith("tapserve-"));
  return !!(reg?.active && !reg.installing && !reg.waiting && navigator.serviceWorker.controller &&
            keys.length === 1 && keys[0] === "tapserve-" + Module.tapserveBuild);
}, null, "the service worker and its one cache");
// The ?v= of every game file the page asked for in this load: one build's, never two.
const versionsAsked = (p) => p.evaluate(() => [...new Set(performance.getEntriesByType("resource")
  .map((e) => new URL(e.name)).filter((u) => /^\/?tapserve\./.test(u.pathname.split("/").pop()))
  .map((u) => u.searchParams.get("v")))]);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

test("with no network a reload starts the game from the service worker, and a touch sends a unit", async () => {
  await workerReady(page);
  // Warm starts: the page and its files from the worker's cache.
  const warm = [];
  for (let i = 0; i < 5; ++i) warm.push(await load(true));
  figures.firstFrameWarmMs = warm.map(Math.round);
  figures.firstFrameWarmMedianMs = Math.round(median(warm));
  await context.setOffline(true);
  try {
    await load(true);
    await sendFirstUnit(page);
  } finally {
    await context.setOffline(false);
  }
});

test("cold starts: first frame in a new browser profile each time", async () => {
  const cold = [];
  for (let i = 0; i < 5; ++i) {
    const { ctx, p } = await freshPage({ deviceScaleFactor: 2 });
    try {
      await p.goto(web.url);
      await playing(p);
      cold.push(await p.evaluate(() => window.tapserve.firstFrameMs()));
    } finally {
      await ctx.close();
    }
  }
  figures.firstFrameColdMs = cold.map(Math.round);
  figures.firstFrameColdMedianMs = Math.round(median(cold));
});

// The atlas the page keeps in its cache storage, as a SHA-256 ("" when none is kept).
async function keptAtlas() {
  const response = await (await caches.open("glyph-atlas")).match("glyphs.atlas");
  if (!response) return "";
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

test("a damaged glyph atlas kept from an earlier visit is baked again and replaced", async () => {
  const { ctx, p, errors } = await freshPage();
  try {
    await p.goto(web.url);
    await playing(p);
    // The first visit bakes its glyphs and keeps the atlas for the next one.
    await until(p, async (read) => !!(await eval(`(${read})`)()), keptAtlas.toString(), "the kept atlas");
    const good = await p.evaluate(async (read) => eval(`(${read})`)(), keptAtlas.toString());
    for (const damage of ["a flipped byte", "cut short"]) {
      await p.evaluate(async (how) => {
        const cache = await caches.open("glyph-atlas");
        const bytes = new Uint8Array(await (await cache.match("glyphs.atlas")).arrayBuffer());
        if (how === "a flipped byte") bytes[bytes.length >> 1] ^= 0xff;
        await cache.put("glyphs.atlas", new Response(how === "cut short" ? bytes.slice(0, 1000) : bytes));
      }, damage);
      await p.reload();
      await playing(p);
      await until(p, async ([read, want]) => (await eval(`(${read})`)()) === want, [keptAtlas.toString(), good],
                  `the atlas ${damage} to be baked again`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await ctx.close();
  }
});

// The built page's files (without their gzip copies) in a new temporary folder, to be edited
// and served as another build.
function copyOfSite(prefix) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  for (const name of fs.readdirSync(site))
    if (!name.endsWith(".gz") && fs.statSync(path.join(site, name)).isFile())
      fs.copyFileSync(path.join(site, name), path.join(dir, name));
  return dir;
}

// Runs body on a fresh page while a copy of the site, prepared by prepare(dir), exists; the
// site itself is served again and the copy removed afterwards.
async function withSiteCopy(prefix, prepare, body) {
  const dir = copyOfSite(prefix);
  prepare(dir);
  const page = await freshPage();
  try {
    await body(page, dir);
  } finally {
    web.root = site;
    await page.ctx.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("a second build served is run after one online visit, and no load mixes the two", async () => {
  // The second build: this one with a changed tapserve.js, stamped as the build stamps it.
  const stamp = (second) => {
    fs.appendFileSync(path.join(second, "tapserve.js"), "\n// the second build\n");
    execFileSync("cmake", [`-DSITE=${second}`, `-DWEB=${path.join(repo, "web")}`, "-P", path.join(repo, "cmake/WebPage.cmake")],
                 { stdio: "pipe" });
  };
  await withSiteCopy("tapserve-second-build-", stamp, async ({ p, errors }, second) => {
    await p.goto(web.url);
    await playing(p);
    const first = await p.evaluate(() => Module.tapserveBuild);
    await workerReady(p);
    web.root = second;
    // The visit after the new build went up still runs the old one, from the cache, whole...
    await p.reload();
    await playing(p);
    assert.equal(await p.evaluate(() => Module.tapserveBuild), first);
    assert.deepEqual(await versionsAsked(p), [first]);
    // ...fetches the new one in the background and hands over once it is all there.
    await until(p, async (old) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith("tapserve-"));
      return keys.length === 1 && keys[0] !== "tapserve-" + old;
    }, first, "the new build's cache alone");
    await p.reload();
    await playing(p);
    const now = await p.evaluate(() => Module.tapserveBuild);
    assert.notEqual(now, first);
    assert.deepEqual(await versionsAsked(p), [now]);
    assert.ok(web.served.filter((f) => f.root === second).every((f) => !f.v || f.v === now),
              "a file of the new build was asked for under the old version");
    await sendFirstUnit(p);
    assert.deepEqual(errors, []);
  });
});

test("a service worker that cannot install leaves the page playing online", async () => {
  // A worker whose list does not match the files served: it must refuse to keep any of them.
  const breakWorker = (broken) => {
    const worker = fs.readFileSync(path.join(site, "sw.js"), "utf8");
    fs.writeFileSync(path.join(broken, "sw.js"), worker.replace(/"sha256":"[0-9a-f]{64}"/, `"sha256":"${"0".repeat(64)}"`));
    web.root = broken;
  };
  await withSiteCopy("tapserve-broken-worker-", breakWorker, async ({ p, errors }) => {
    await p.goto(web.url);
    await playing(p);
    await until(p, async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !reg || (!reg.installing && !reg.waiting && !reg.active);
    }, null, "the worker's install to fail");
    assert.deepEqual(await p.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith("tapserve-"))), []);
    await p.reload();
    await playing(p);
    await sendFirstUnit(p);
    assert.deepEqual(errors, []);
  });
});

test("where storage is blocked the page plays from defaults in memory and says progress is not kept", async () => {
  const cases = [
    { name: "IndexedDB throws", block: () => {
      IDBFactory.prototype.open = () => { throw new DOMException("The user denied permission to access the database.", "SecurityError"); };
    }, playLevel: true },
    { name: "no IndexedDB at all", block: () => { delete window.indexedDB; Object.defineProperty(window, "indexedDB", { value: undefined }); } },
  ];
  for (const c of cases) {
    const { ctx, p, errors } = await freshPage();
    try {
      await ctx.addInitScript(c.block);
      await p.goto(web.url);
      await playing(p);
      const notice = await p.evaluate(() => {
        const n = document.getElementById("notice");
        return { shown: !n.hidden && n.getBoundingClientRect().height > 0, text: n.textContent };
      });
      assert.equal(notice.shown, true, c.name);
      assert.match(notice.text, /progress will not be kept/i, c.name);
      assert.equal((await p.evaluate(() => window.tapserve.state())).saved.Level, 1, c.name);
      const taps = await sendFirstUnit(p);
      if (c.playLevel) {
        for (const [row, column] of taps.slice(1)) await touchOn(p, row, column);
        // Won and kept in memory: the next level is on the board.
        await p.waitForFunction(() => window.tapserve.state().level === 2, null, { timeout: 60000 });
      }
      assert.deepEqual(errors, [], c.name);
    } finally {
      await ctx.close();
    }
  }
});

test("a full storage quota shows a line, which goes once saving works again", async () => {
  const { ctx, p, errors } = await freshPage();
  try {
    await ctx.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.storageFull) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        return put.apply(this, args);
      };
    });
    await p.goto(web.url);
    await playing(p);
    const saveOnce = () => p.evaluate(() => new Promise((resolve) => {
      Module.FS.writeFile("/save/probe.txt", String(Math.random()));
      Module.tapserveSyncSaves();
      const wait = () => (Module.tapserveSaves.busy ? setTimeout(wait, 10) : resolve());
      wait();
    }));
    const notice = () => p.evaluate(() => { const n = document.getElementById("notice"); return n.hidden ? "" : n.textContent; });
    await p.evaluate(() => { window.storageFull = true; });
    await saveOnce();
    assert.match(await notice(), /storage is full/i);
    await p.evaluate(() => { window.storageFull = false; });
    await saveOnce();
    assert.equal(await notice(), "");
    assert.deepEqual(errors, []);
  } finally {
    await ctx.close();
  }
});

test("a missing, cut-off or reset download says so on the page and offers a retry that works", async () => {
  const real = fs.readFileSync(path.join(site, "tapserve.data"));
  const cases = [
    { name: "tapserve.data missing", file: "tapserve.data", fault: (route) => route.fulfill({ status: 404, body: "" }),
      text: /tapserve\.data could not be downloaded \(HTTP 404\)/ },
    { name: "tapserve.data cut off", file: "tapserve.data",
      fault: (route) => route.fulfill({ status: 200, body: real.subarray(0, real.length >> 1) }),
      text: /tapserve\.data arrived with \d+ of its \d+ bytes/ },
    { name: "connection reset", file: "tapserve.wasm", fault: (route) => route.abort("connectionreset"),
      text: /tapserve\.wasm could not be downloaded/ },
  ];
  for (const c of cases) {
    const { ctx, p } = await freshPage();
    try {
      let faulty = true;
      await p.route((url) => url.pathname.endsWith("/" + c.file), (route) => (faulty ? c.fault(route) : route.continue()));
      await p.goto(web.url);
      await p.waitForFunction(() => document.getElementById("status").classList.contains("error"), null, { timeout: 30000 });
      const shown = await statusOf(p);
      assert.match(shown.text, c.text, c.name);
      assert.match(shown.text, /try again/i, c.name);
      assert.equal(shown.retry, true, c.name);
      faulty = false;
      await p.click("#status button");
      await playing(p);
    } finally {
      await ctx.close();
    }
  }
});

test("the manifest parses, names both icons, and each decodes at its size", async () => {
  const { ctx, p } = await freshPage();
  try {
    await p.goto(web.url);
    const found = await p.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const manifest = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
        icons.push({ sizes: icon.sizes, type: icon.type, decoded: `${bitmap.width}x${bitmap.height}` });
      }
      return { name: manifest.name, display: manifest.display, orientation: manifest.orientation,
               theme: manifest.theme_color, icons };
    });
    assert.deepEqual(found, {
      name: "Tapserve", display: "fullscreen", orientation: "portrait", theme: "#2b2622",
      icons: [{ sizes: "192x192", type: "image/png", decoded: "192x192" },
              { sizes: "512x512", type: "image/png", decoded: "512x512" }],
    });
  } finally {
    await ctx.close();
  }
});

test("the console stays quiet unless ?debug asks for the game's own lines", async () => {
  for (const debug of [false, true]) {
    const { ctx, p, logs } = await freshPage();
    try {
      await p.goto(web.url + (debug ? "?debug" : ""));
      await playing(p);
      assert.equal(logs.some((t) => /Nuvari ready/.test(t)), debug, logs.join("\n"));
    } finally {
      await ctx.close();
    }
  }
});

test("nothing was logged as an error", () => {
  assert.deepEqual(consoleErrors, []);
});
