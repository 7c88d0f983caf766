// The browser build's figures, each beside its baseline measured in the same
// run: node bench/web/figures.mjs SITE_DIR (after scripts/web.sh --build-only)
//  - download: what the page fetches, gzipped (-9), against the 3 MB goal;
//  - start: navigation to the game's first frame on loopback, against the
//    same browser loading a page with one canvas and nothing else;
//  - frame: drawing the busiest room whole in Chromium, against one plain
//    drawImage of a full frame onto the same canvas.
import { readFileSync, readdirSync, statSync, writeFileSync, mkdtempSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, relative } from 'node:path';
import { tmpdir } from 'node:os';
import { spawn } from 'node:child_process';
import { launch, phone, startServer } from '../../tests/web/harness.mjs';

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
blankServer.kill();

// Frame time: every room in turn, drawn whole 60 times, against 60 blits.
const context = await browser.newContext(phone);
const page = await context.newPage();
await page.goto(server.url + '?nosw&noads&manualclock');
await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0);
const tapAt = async (path) => {
  const o = await page.evaluate((p) => window.kestrin.probe(p), path);
  const view = page.viewportSize();
  await page.touchscreen.tap(o.tap[0] * view.width / o.stage[0], o.tap[1] * view.height / o.stage[1]);
};
await page.evaluate(() => window.kestrin.advanceFrames(400));
await tapAt('play_btn');
await page.evaluate(() => window.kestrin.advanceFrames(24));
await tapAt('next_btn');
// Every room once: the Hall, left to the room beside it, back and left again, then right along the others.
const rooms = [];
const arrows = ['Left_btn', 'Left_btn', 'Left_btn', 'Right_btn', 'Right_btn', 'Right_btn', null];
for (const arrow of arrows) {
  await page.evaluate(() => window.kestrin.advanceFrames(24));
  const label = await page.evaluate(() => window.kestrin.probe('.').label);
  if (!rooms.some((r) => r.label === label)) {
    const r = await page.evaluate(() => {
      const canvas = document.getElementById('stage');
      const ctx = canvas.getContext('2d');
      const copy = document.createElement('canvas');
      copy.width = canvas.width; copy.height = canvas.height;
      copy.getContext('2d').drawImage(canvas, 0, 0);
      const sync = () => ctx.getImageData(0, 0, 1, 1);
      window.Module._kestrin_redraw(5);  // warm: rasters made, fonts cached
      sync();
      const runs = { game: [], blit: [] };
      for (let k = 0; k < 7; ++k) {
        let t = performance.now();
        window.Module._kestrin_redraw(20);
        sync();
        runs.game.push((performance.now() - t) / 20);
        t = performance.now();
        for (let j = 0; j < 20; ++j) ctx.drawImage(copy, 0, 0);
        sync();
        runs.blit.push((performance.now() - t) / 20);
      }
      const m = (xs) => xs.sort((a, b) => a - b)[3];
      return { game: m(runs.game), blit: m(runs.blit) };
    });
    rooms.push({ label, ...r });
  }
  if (arrow) await tapAt(arrow);
}
const busiest = rooms.reduce((a, b) => (b.game > a.game ? b : a));
console.log(`frame: ${busiest.game.toFixed(2)} ms for the busiest room ("${busiest.label}", ${phone.viewport.width * 3} x ${phone.viewport.height * 3}) ` +
            `against ${busiest.blit.toFixed(2)} ms for one drawImage of a full frame: ${(busiest.game / busiest.blit).toFixed(1)}x`);
for (const r of rooms) console.log(`  ${r.label}: ${r.game.toFixed(2)} ms, blit ${r.blit.toFixed(2)} ms`);
await browser.close();
server.stop();
