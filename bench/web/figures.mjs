// The browser build's figures, each beside its baseline measured in the same
// run: node bench/web/figures.mjs SITE_DIR (after scripts/web.sh --build-only)
//  - download: what the page fetches, gzipped (-9), against the 3 MB goal;
//  - start: navigation to the game's first frame on loopback, against the
//    same browser loading a page with one canvas and nothing else;
//  - frames: every screen's frame (one tick and the drawing of its damage),
//    and the screen drawn whole, each timed with a read-back of the canvas
//    after every frame (else Chromium drops draws that a later one covers),
//    against one drawImage of a full frame onto the same canvas timed the
//    same way; at the phone's speed and at 4x CPU throttling;
//  - idle: animation-frame callbacks a second and their cost on a real
//    clock, still and snowy screens, against an empty page's callbacks.
import { readFileSync, readdirSync, statSync, writeFileSync, mkdtempSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, relative } from 'node:path';
import { tmpdir } from 'node:os';
import { spawn } from 'node:child_process';
import { launch, phone, startServer, tapObject } from '../../tests/web/harness.mjs';

const site = process.env.KESTRIN_SITE;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function walk(dir) {
  return readdirSync(dir).filter((n) => !/\.(br|gz)$/.test(n))  // the server's precompressed copies
    .flatMap((n) => (statSync(join(dir, n)).isDirectory() ? walk(join(dir, n)) : [join(dir, n)]));
}
let raw = 0, packed = 0;
const parts = {};
for (const file of walk(site)) {
  const bytes = readFileSync(file);
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  const rel = relative(site, file);
  const group = rel.startsWith('fonts/') ? 'fonts' : rel.endsWith('.wasm') ? 'wasm' : rel.endsWith('.data') ? 'art' :
                rel.startsWith('emoji') ? 'emoji sheet' : 'page and loader';
  parts[group] = (parts[group] || 0) + gz;
}
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log(`download: ${mb(packed)} gzipped (${mb(raw)} raw) against a goal of 3.00 MB: ${(packed / 3e6).toFixed(2)} of it`);
for (const [k, v] of Object.entries(parts)) console.log(`  ${k}: ${mb(v)}`);

const server = await startServer();
const browser = await launch();
const blank = mkdtempSync(join(tmpdir(), 'kestrin-blank-'));
writeFileSync(join(blank, 'index.html'), '<!doctype html><canvas></canvas><script>requestAnimationFrame(()=>window.done=performance.now())</script>');

// Navigation to first frame, five times each, fresh contexts (nothing cached).
async function start(url, ready) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(url);
    times.push(await page.waitForFunction(ready, null, { timeout: 30000 }).then((h) => h.jsonValue()));
    await context.close();
  }
  return median(times);
}
const blankServer = spawn(process.execPath, [new URL('../../tests/web/serve.mjs', import.meta.url).pathname, blank, '0'],
                          { stdio: ['ignore', 'pipe', 'inherit'] });
const blankUrl = await new Promise((r) => blankServer.stdout.on('data', (d) => r(/serving (\S+)/.exec(d.toString())[1])));
const plain = await start(blankUrl, () => window.done);
const game = await start(server.url + '?nosw&noads', () => window.kestrin && window.kestrin.firstFrameAt);
console.log(`start: ${game.toFixed(0)} ms to the first frame against ${plain.toFixed(0)} ms for a page with one canvas: ${(game / plain).toFixed(1)}x`);

// Counts animation-frame callbacks and the time spent in them, from the page's first script on.
const countFrames = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.rafStats = { calls: 0, ms: 0 };
  window.requestAnimationFrame = (cb) => raf((t) => {
    const t0 = performance.now();
    cb(t);
    window.rafStats.calls += 1;
    window.rafStats.ms += performance.now() - t0;
  });
};

const context = await browser.newContext(phone);
await context.addInitScript(countFrames);
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
const throttle = (rate) => cdp.send('Emulation.setCPUThrottlingRate', { rate });
await page.goto(server.url + '?nosw&noads&manualclock');
await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0);
const tapAt = (path) => tapObject(page, path);
const frames = (n) => page.evaluate((k) => window.kestrin.advanceFrames(k), n);

// One screen as it stands: its frames (a tick and its damage drawn), the
// screen drawn whole, and the baseline, each followed by a read-back.
const measure = () => page.evaluate(() => {
  const canvas = document.getElementById('stage');
  const ctx = canvas.getContext('2d');
  const copy = document.createElement('canvas');
  copy.width = canvas.width;
  copy.height = canvas.height;
  copy.getContext('2d').drawImage(canvas, 0, 0);
  const sync = () => ctx.getImageData(0, 0, 1, 1);
  const timed = (n, work) => {
    const out = [];
    for (let i = 0; i < n; ++i) {
      const t = performance.now();
      work();
      sync();
      out.push(performance.now() - t);
    }
    return out;
  };
  window.Module._kestrin_redraw(3);  // warm: rasters made, fonts cached
  sync();
  const blit = timed(24, () => ctx.drawImage(copy, 0, 0));
  window.Module._kestrin_redraw(1);  // the screen again, under the baseline's copies
  const frame = timed(48, () => window.Module._kestrin_advance_frames(1));
  const whole = timed(12, () => window.Module._kestrin_redraw(1));
  const avg = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
  return { blit: avg(blit), frame: avg(frame), whole: avg(whole), size: canvas.width + ' x ' + canvas.height };
});

// Idle: three seconds on a real clock.
async function idle(p) {
  await p.evaluate(() => { window.rafStats.calls = 0; window.rafStats.ms = 0; });
  const t0 = Date.now();
  await p.waitForTimeout(3000);
  const st = await p.evaluate(() => window.rafStats);
  const s = (Date.now() - t0) / 1000;
  return { perSecond: st.calls / s, msPerCall: st.calls ? st.ms / st.calls : 0, msPerSecond: st.ms / s };
}
const rows = [];
const realClock = async (name) => {
  await page.evaluate(() => window.Module._kestrin_manual_clock(0));
  rows.push([name, await idle(page)]);
  await page.evaluate(() => window.Module._kestrin_manual_clock(1));
};

const screens = [];
async function screen(name) {
  // The root's label says where the taps led: a figure of another screen is no figure.
  name += ` [${await page.evaluate(() => window.kestrin.probe('.').label)}]`;
  const at1 = await measure();
  await throttle(4);
  const at4 = await measure();
  await throttle(1);
  screens.push({ name, at1, at4 });
}

await frames(120);
await screen('title (snow)');
await frames(280);
await tapAt('play_btn');
await frames(24);
await screen('instructions');
await tapAt('next_btn');
await frames(24);
await screen('main (the Hall)');
await realClock('main (the Hall)');
await tapAt('mute_btn');
await frames(24);
await screen('pause overlay over the Hall');
await tapAt('mute_bg.cls');
await frames(24);
for (const [arrow, name] of [['Left_btn', 'f1'], ['Right_btn', 'f2'], ['Right_btn', 'f3'], ['Right_btn', 'f4'], ['Right_btn', 'f5']]) {
  await tapAt(arrow);
  await frames(24);
  await screen(name);
}

const size = `a canvas of ${screens[0].at1.size}`;
const ms = (v) => v.toFixed(2).padStart(6);
const x = (a, b) => (a / b).toFixed(2).padStart(5) + 'x';
console.log(`frames at ${size}, each with a read-back: mean ms of a frame (one tick, its damage drawn) and of the ` +
            'screen drawn whole, beside one full-frame drawImage (goal: frame <= 1x, <= 2x at 4x throttling)');
console.log(`  ${'screen [label]'.padEnd(40)} ${'drawImage'.padStart(9)} ${'frame'.padStart(6)} ${'ratio'.padStart(6)} ${'whole'.padStart(6)} ${'ratio'.padStart(6)}` +
            ` | 4x: ${'drawImage'.padStart(9)} ${'frame'.padStart(6)} ${'ratio'.padStart(6)} ${'whole'.padStart(6)} ${'ratio'.padStart(6)}`);
for (const s of screens) {
  const a = s.at1, b = s.at4;
  console.log(`  ${s.name.padEnd(40)} ${ms(a.blit).padStart(9)} ${ms(a.frame)} ${x(a.frame, a.blit)} ${ms(a.whole)} ${x(a.whole, a.blit)}` +
              ` |     ${ms(b.blit).padStart(9)} ${ms(b.frame)} ${x(b.frame, b.blit)} ${ms(b.whole)} ${x(b.whole, b.blit)}`);
}

await realClock('f5, still');
await context.close();

const blankContext = await browser.newContext(phone);
await blankContext.addInitScript(countFrames);
const blankPage = await blankContext.newPage();
await blankPage.goto(blankUrl);
await blankPage.evaluate(() => { const loop = () => requestAnimationFrame(loop); loop(); });
const empty = await idle(blankPage);
await blankContext.close();

const titleContext = await browser.newContext(phone);
await titleContext.addInitScript(countFrames);
const titlePage = await titleContext.newPage();
await titlePage.goto(server.url + '?nosw&noads');
await titlePage.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0);
await titlePage.waitForTimeout(8000);  // the intro, then the snowy title
rows.push(['title (snow)', await idle(titlePage)]);
await titleContext.close();

console.log(`idle, real clock: animation-frame callbacks a second and ms each, beside an empty page's empty loop ` +
            `(${empty.perSecond.toFixed(0)} a second, ${empty.msPerCall.toFixed(3)} ms each)`);
for (const [name, r] of rows)
  console.log(`  ${name.padEnd(18)} ${r.perSecond.toFixed(1).padStart(5)} a second, ${r.msPerCall.toFixed(3)} ms each ` +
              `(${x(r.msPerCall, empty.msPerCall)} the empty page's), ${r.msPerSecond.toFixed(2)} ms a second ` +
              `(${x(r.msPerSecond, empty.msPerSecond)})`);
blankServer.kill();
await browser.close();
server.stop();
