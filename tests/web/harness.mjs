// Shared pieces of the browser tests: the page's server, Debian's chromium
// through playwright-core, a phone held in landscape, and taps by touch at
// stage points.
import { spawn } from 'node:child_process';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const site = process.env.KESTRIN_SITE;
if (!site) throw new Error('KESTRIN_SITE must name the built site folder (build-web/site)');

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup.sh installs it)');
}

// The page's server on a free port; `sent` lists its answers ({status, path, bytes}) as they go.
export async function startServer() {
  const server = spawn(process.execPath, [fileURLToPath(new URL('serve.mjs', import.meta.url)), site, '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, KESTRIN_SERVE_LOG: '1' } });
  const sent = [];
  const url = await new Promise((resolve, reject) => {
    createInterface({ input: server.stdout }).on('line', (line) => {
      const s = /^sent (\d+) (\S+) (\d+)$/.exec(line);
      if (s) sent.push({ status: Number(s[1]), path: s[2], bytes: Number(s[3]) });
      const m = /serving (\S+)/.exec(line);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error('server ended: ' + code)));
  });
  return { url, sent, stop: () => server.kill() };
}

export async function launch() {
  const root = process.getuid && process.getuid() === 0;
  return chromium.launch({ executablePath: chromiumPath(), args: root ? ['--no-sandbox'] : [] });
}

// The page's server and one browser for a test file: up before its first test, gone after its last.
export function serverAndBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

// A phone in landscape: 844 x 390 CSS pixels at device scale 3, touch on.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

export async function openGame(context, url, query = 'manualclock&nosw&noads') {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url + '?' + query);
  await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0, null, { timeout: 30000 });
  return page;
}

// A desktop-sized screen, one pixel a stage unit, as the journal's replays draw it.
export const screen = { viewport: { width: 800, height: 480 }, deviceScaleFactor: 1, hasTouch: true };
// The page hidden and shown again, as when the player switches away (the game saves).
export const hide = (page) => page.evaluate(() => window.Module._kestrin_visible(0));
export const show = (page) => page.evaluate(() => window.Module._kestrin_visible(1));

export const probe = (page, path) => page.evaluate((p) => window.kestrin.probe(p), path);
export const frames = (page, n) => page.evaluate((k) => window.kestrin.advanceFrames(k), n);

// Moves the clock a frame at a time until the root clip shows `label`.
export async function untilLabel(page, label, limit = 600) {
  for (let i = 0; i < limit; i += 12) {
    if ((await probe(page, '.')).label === label) return;
    await frames(page, 12);
  }
  throw new Error('the root never reached "' + label + '" (it shows "' + (await probe(page, '.')).label + '")');
}

// A real touch at the centre of the object at `path`, or at a stage point.
export async function tapObject(page, path) {
  const o = await probe(page, path);
  if (!o.found || !o.tap) throw new Error(path + ' cannot be tapped: ' + JSON.stringify(o));
  await tapStage(page, o.tap, o.stage);
}

// The stage is the canvas, which keeps the stage's shape between bands: taps go through its place.
export async function tapStage(page, [x, y], stage) {
  const [sw, sh] = stage || (await probe(page, '.')).stage;
  const r = await page.evaluate(() => {
    const b = document.getElementById('stage').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  await page.touchscreen.tap(r.left + x * r.width / sw, r.top + y * r.height / sh);
}

// From the start through the title and the instructions into the Hall, by touch.
export async function intoTheRooms(page) {
  await untilLabel(page, 'playpage');
  await tapObject(page, 'play_btn');
  await frames(page, 20);  // the instructions' next button waits 800 ms
  await tapObject(page, 'next_btn');
}

// The driver's command language in the page: {output, status, passed}.
export const run = (page, script) => page.evaluate((s) => window.kestrin.run(s), script);

// Runs state checks (expect lines and any other command) and fails with what the driver said.
export async function check(page, script) {
  const result = await run(page, script);
  if (!result.passed || result.output !== '') throw new Error('the page\'s driver says:\n' + result.output + '(status ' + result.status + ')');
}

// Plays a headless scenario script in the page: its taps as real touches, every other line
// through the page's driver. Returns what the driver said, with the script's own line numbers.
export async function playScenario(page, text) {
  const lines = text.split('\n');
  let said = '', chunk = [], first = 1;
  const flush = async (next) => {
    if (chunk.length) {
      const result = await run(page, chunk.join('\n'));
      said += result.output.replace(/line (\d+):/g, (_, n) => 'line ' + (first + Number(n) - 1) + ':');
      if (result.status === 2) throw new Error('the page\'s driver stopped:\n' + said);
    }
    chunk = [];
    first = next;
  };
  for (let i = 0; i < lines.length; ++i) {
    const tap = /^\s*tap\s+(\S+)(?:\s+([^#\s]\S*))?\s*(#.*)?$/.exec(lines[i]);
    if (!tap) {
      chunk.push(lines[i]);
      continue;
    }
    await flush(i + 2);
    if (tap[2] === undefined) await tapObject(page, tap[1]);
    else await tapStage(page, [Number(tap[1]), Number(tap[2])]);
  }
  await flush(lines.length + 1);
  return said;
}

// How far the page's stage is from a picture of the same size (a data URL):
// the mean difference of 255 and the share of pixels clearly off, where a
// pixel is off when no pixel within one of its place in the other picture is
// near it (text may land a pixel apart, nothing else).
export function canvasDifference(page, src) {
  return page.evaluate(async (source) => {
    const stage = document.getElementById('stage');
    const w = stage.width, h = stage.height;
    const img = new Image();
    img.src = source;
    await img.decode();
    const read = (from) => {
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const ctx = c.getContext('2d');
      ctx.drawImage(from, 0, 0);
      return ctx.getImageData(0, 0, w, h).data;
    };
    const a = read(img), b = read(stage);
    const near = (i, j) => Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
    let sum = 0, off = 0, worst = 0;
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const i = (y * w + x) * 4;
        sum += near(i, i);
        let best = 255;
        for (let dy = -1; dy <= 1; ++dy)
          for (let dx = -1; dx <= 1; ++dx) {
            const xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < w && yy < h) best = Math.min(best, near(i, (yy * w + xx) * 4));
          }
        if (best > 32) ++off;
        worst = Math.max(worst, best);
      }
    }
    return { mean: sum / (w * h), off: off / (w * h), worst };
  }, src);
}
