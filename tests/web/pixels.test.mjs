// The canvas painter draws what the desktop's cairo painter draws: the same
// screens, reached by the same clock and taps, rendered by the headless
// program and by the page at the stage's own size, compared pixel by pixel.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { canvasDifference, frames, launch, openGame, probe, site, startServer } from './harness.mjs';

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
    const r = await canvasDifference(page, cairo);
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
