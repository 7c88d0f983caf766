// The page keeps a journal of the session in local storage, and the headless
// program plays it to the same end: a session played by touch in the page, its
// journal read out of local storage, replayed by the native program (every
// `expect state` line holds), and the replay's screenshots at the marked ticks
// drawn as the page drew its stage there (the two painters' allowance of the
// pixel test). The page keeps the last three sessions' journals.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { canvasDifference, frames, hide, openGame, probe, screen, serverAndBrowser, show, site, tapObject, untilLabel } from './harness.mjs';

const native = process.env.KESTRIN_NATIVE;
const art = process.env.KESTRIN_ART;
const out = join(site, '..', 'journal');
const shared = serverAndBrowser();

const mark = (page, name) =>
  page.evaluate((n) => window.Module.ccall('kestrin_journal_screenshot', null, ['string', 'number', 'number'], [n, 800, 480]), name);
const journal = (page, age = 0) => page.evaluate((key) => localStorage.getItem(key), 'kestrin.journal' + (age ? '.' + age : ''));

function replay(dir, text) {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  writeFileSync(join(dir, 'journal.ks'), text);
  return spawnSync(native, ['--headless', '--art', art, '--data', join(dir, 'data'), '--script', 'journal.ks'],
                   { cwd: dir, encoding: 'utf8' });
}

test('a session in the page replays headless to the same state and pictures', async () => {
  const context = await shared.browser.newContext(screen);
  const page = await openGame(context, shared.server.url);
  const seen = {};
  const look = async (name) => {
    await mark(page, name);
    seen[name] = await page.evaluate(() => document.getElementById('stage').toDataURL());
  };
  await untilLabel(page, 'playpage');
  await look('title');
  await tapObject(page, 'play_btn');
  await frames(page, 20);
  await tapObject(page, 'next_btn');
  await frames(page, 24);
  await look('hall');
  await tapObject(page, 'Left_btn');
  await frames(page, 30);
  await page.keyboard.press('Tab');
  await frames(page, 3);
  await look('room');
  await hide(page);  // a save point: the journal is in local storage now
  const text = await journal(page);
  await show(page);
  assert.ok(text, 'no journal in local storage');
  assert.match(text.split('\n')[0], /^journal 1 build=\S+ platform=web arch=ARM ads=off network=on lang=en$/);
  assert.match(text, /^down [\d.]+ [\d.]+$/m);
  assert.match(text, /^key tab$/m);
  assert.match(text, /^deactivate$/m);
  const dir = join(out, 'replay');
  const r = replay(dir, text);
  assert.equal(r.status, 0, 'the replay says:\n' + r.stdout + r.stderr);
  assert.doesNotMatch(r.stdout, /expect failed/);
  for (const name of Object.keys(seen)) {
    const cairo = 'data:image/png;base64,' + readFileSync(join(dir, name + '.png')).toString('base64');
    // The page's stage as it was then, drawn back onto the canvas, against the replay's.
    await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      document.getElementById('stage').getContext('2d').drawImage(img, 0, 0);
    }, seen[name]);
    const d = await canvasDifference(page, cairo);
    assert.ok(d.mean < 5 && d.off < 0.015, `${name}: ${JSON.stringify(d)}`);
  }
  await context.close();
});

test('"Report a problem" in the page downloads a bundle the desktop program reads and replays', async () => {
  const context = await shared.browser.newContext({ ...screen, acceptDownloads: true });
  const page = await openGame(context, shared.server.url);
  await untilLabel(page, 'playpage');
  await tapObject(page, 'play_btn');
  await frames(page, 20);
  await tapObject(page, 'next_btn');
  await frames(page, 24);
  await tapObject(page, 'mute_btn');
  await frames(page, 2);
  const download = page.waitForEvent('download');
  await tapObject(page, 'mute_bg.report_btn');
  const file = await download;
  assert.match(file.suggestedFilename(), /^kestrin-report-\d{4}-\d\d-\d\d-\d{6}\.zip$/);
  assert.match((await probe(page, 'mute_bg.report_txt')).text, /^Your browser downloads kestrin-report-/);
  const dir = join(out, 'report');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const bundle = join(dir, 'report.zip');
  await file.saveAs(bundle);
  const r = spawnSync(native, ['--headless', '--art', art, '--report', bundle], { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stdout + r.stderr);
  assert.match(r.stdout, /^report: kestrin 1\.0 build \S+/m);
  await context.close();
});

test('the page keeps the journals of its last three sessions', async () => {
  const context = await shared.browser.newContext(screen);
  const page = await openGame(context, shared.server.url);
  await page.evaluate(() => localStorage.clear());
  for (let i = 0; i < 4; ++i) {
    await page.reload();
    await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0);
    await frames(page, 2 + i);
    await hide(page);
  }
  const heads = [];
  for (const age of [0, 1, 2, 3]) heads.push(await journal(page, age));
  assert.ok(heads[0] && heads[1] && heads[2], 'three journals kept');
  assert.equal(heads[3], null);
  assert.notEqual(heads[0], heads[1]);
  await context.close();
});
