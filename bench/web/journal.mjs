// The page's journal, measured in one run (KESTRIN_SITE=build-web/site node bench/web/journal.mjs):
//  - a frame's cost recording against not recording: one tick of the held clock and its drawing,
//    with a finger dragging all the time (a move every frame, down and up every half second),
//    in rounds of 240 frames, recording on and off by turns, medians of seven;
//  - the journal's size for a minute of game time of that dragging (the worst case), and of a
//    minute of taps (one every two seconds), read out of local storage after a save point.
import { frames, launch, openGame, startServer, tapObject, untilLabel } from '../../tests/web/harness.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const server = await startServer();
const browser = await launch();
const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true });
const page = await openGame(context, server.url);
await untilLabel(page, 'playpage');
await tapObject(page, 'play_btn');
await frames(page, 20);
await tapObject(page, 'next_btn');
await frames(page, 24);

// `frames` frames of dragging; ms each, measured in the page.
const drag = (n, recording) => page.evaluate(([n, recording]) => {
  const M = window.Module;
  M._kestrin_journal_recording(recording ? 1 : 0);
  const t0 = performance.now();
  for (let i = 0; i < n; ++i) {
    const phase = i % 12 === 0 ? 0 : i % 12 === 11 ? 2 : 1;
    M._kestrin_pointer(phase, 0.3 + 0.4 * ((i % 12) / 12), 0.5 + 0.1 * Math.sin(i / 5), 0);
    window.kestrin.advanceFrames(1);
  }
  const ms = (performance.now() - t0) / n;
  M._kestrin_journal_recording(1);
  return ms;
}, [n, recording]);

await drag(240, true);  // warm up
const on = [], off = [];
for (let r = 0; r < 7; ++r) {
  on.push(await drag(240, true));
  off.push(await drag(240, false));
}
const a = median(on), b = median(off);
console.log(`frame with a finger dragging: ${a.toFixed(3)} ms recording, ${b.toFixed(3)} ms not: ${(a / b).toFixed(2)}x`);

const size = async () => {
  await page.evaluate(() => { window.Module._kestrin_visible(0); window.Module._kestrin_visible(1); });
  return page.evaluate(() => (localStorage.getItem('kestrin.journal') || '').length);
};
let before = await size();
await drag(1440, true);
const dragged = (await size()) - before;
before = await size();
for (let s = 0; s < 30; ++s) {
  await page.evaluate(() => { window.Module._kestrin_pointer(0, 0.5, 0.9, 0); window.Module._kestrin_pointer(2, 0.5, 0.9, 0); });
  await frames(page, 48);
}
const tapped = (await size()) - before;
console.log(`journal a minute: ${(dragged / 1024).toFixed(1)} KiB dragging all the time, ${(tapped / 1024).toFixed(1)} KiB a tap every two seconds`);
await browser.close();
server.stop();
