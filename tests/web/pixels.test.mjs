// The canvas painter draws what the desktop's cairo painter draws: the same
// screens, reached by the same clock and taps, rendered by the headless
// program and by the page at the stage's own size, compared pixel by pixel.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { frames, launch, openGame, probe, site, startServer } from './harness.mjs';

const native = process.env.KESTRIN_NATIVE;
const art = process.env.KESTRIN_ART;
const out = join(site, '..', 'screens');

// Each screen: the driver's lines that lead to it; the page does the same.
// `text`: the share of pixels that may differ, where glyphs are smoothed
// differently by the two font rasterisers; everything else must match.
const screens = [
  { name: 'title', text: 0.005, steps: [['wait', 5000], ['frames', 251]] },
  { name: 'instructions', text: 0.015, steps: [['tap', 'play_btn'], ['frames', 2]] },
  { name: 'hall', text: 0.005, steps: [['wait', 800], ['tap', 'next_btn'], ['frames', 2]] },
  { name: 'room', text: 0.005, steps: [['tap', 'Left_btn'], ['frames', 24]] },
];

let server, browser;
before(async () => {
  mkdirSync(out, { recursive: true });
  rmSync(join(out, 'data'), { recursive: true, force: true });  // a fresh install: no continue
  let script = '';
  for (const s of screens) {
    for (const [verb, arg] of s.steps) script += verb + ' ' + arg + '\n';
    script += `screenshot ${join(out, s.name + '.cairo.png')} 800 480\n`;
  }
  writeFileSync(join(out, 'screens.txt'), script);
  execFileSync(native, ['--headless', '--no-ads', '--art', art, '--data', join(out, 'data'), '--script', join(out, 'screens.txt')],
               { stdio: 'inherit' });
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

test('the page draws the title, the instructions and the rooms as the desktop does', async () => {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 }, deviceScaleFactor: 1, hasTouch: true });
  const page = await openGame(context, server.url);
  const results = {};
  for (const s of screens) {
    for (const [verb, arg] of s.steps) {
      if (verb === 'wait') await frames(page, Math.round(arg * 24 / 1000));
      else if (verb === 'frames') await frames(page, arg);
      else {
        const o = await probe(page, arg);
        await page.touchscreen.tap(o.tap[0], o.tap[1]);
      }
    }
    const cairo = 'data:image/png;base64,' + readFileSync(join(out, s.name + '.cairo.png')).toString('base64');
    const r = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const read = (source) => {
        const c = document.createElement('canvas');
        c.width = 800; c.height = 480;
        const ctx = c.getContext('2d');
        ctx.drawImage(source, 0, 0);
        return ctx.getImageData(0, 0, 800, 480).data;
      };
      const a = read(img), b = read(document.getElementById('stage'));
      // A pixel is off when no pixel within one of its place in the other
      // picture is near it: text may land a pixel apart, nothing else.
      const near = (i, j) => Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
      let sum = 0, off = 0, worst = 0;
      for (let y = 0; y < 480; ++y) {
        for (let x = 0; x < 800; ++x) {
          const i = (y * 800 + x) * 4;
          sum += near(i, i);
          let best = 255;
          for (let dy = -1; dy <= 1; ++dy)
            for (let dx = -1; dx <= 1; ++dx) {
              const xx = x + dx, yy = y + dy;
              if (xx >= 0 && yy >= 0 && xx < 800 && yy < 480) best = Math.min(best, near(i, (yy * 800 + xx) * 4));
            }
          if (best > 32) ++off;
          worst = Math.max(worst, best);
        }
      }
      return { mean: sum / (a.length / 4), off: off / (a.length / 4), worst };
    }, cairo);
    await page.screenshot({ path: join(out, s.name + '.canvas.png') });
    results[s.name] = r;
  }
  console.log(JSON.stringify(results));
  for (const s of screens) {
    const r = results[s.name];
    assert.ok(r.mean < 5, `${s.name}: mean difference ${r.mean.toFixed(2)} of 255`);
    assert.ok(r.off < s.text, `${s.name}: ${(r.off * 100).toFixed(2)}% of the pixels differ clearly`);
  }
  await context.close();
});
