// Headless scenario scripts in a phone's browser: their state checks through
// the page's driver, their taps as real touches. And the fixed-time rule for
// picture loads: a slideshow's first picture shows at the same game frame as
// headless, however long its files take to arrive.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { check, openGame, phone, playScenario, run, serverAndBrowser } from './harness.mjs';

const scenarios = new URL('../scenarios/game/', import.meta.url);
const scenario = (name) => readFileSync(new URL(name, scenarios), 'utf8');

const shared = serverAndBrowser();

test('the arrows scenario passes in the page, its taps by finger', async () => {
  const context = await shared.browser.newContext(phone);
  const page = await openGame(context, shared.server.url);
  assert.equal(await playScenario(page, scenario('arrows.txt')), '');
  // The driver's screenshot stays in the page.
  await check(page, 'screenshot end.png 160 96');
  const png = await page.evaluate(() => window.kestrin.file('end.png'));
  assert.match(png, /^data:image\/png;base64,iVBORw0KGgo/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a command of the headless program says what the page has instead', async () => {
  const context = await shared.browser.newContext(phone);
  const page = await openGame(context, shared.server.url);
  const said = await run(page, 'expect . frame 1\nnetwork off\nexpect . frame 1');
  assert.deepEqual([said.status, said.output],
                   [2, "error: line 2: network is a command of the headless program: the page has the browser's own\n"]);
  await context.close();
});

// The list and the picture from another server, answered at once or long after the
// game's 100 ms: the picture shows between the same two frames either way.
for (const delayMs of [0, 400]) {
  test(`a slideshow's first picture at the same frame as headless, its files ${delayMs} ms away`, async () => {
    const context = await shared.browser.newContext(phone);
    const asked = [];
    await context.route('https://pictures.example/**', async (route) => {
      const name = new URL(route.request().url()).pathname.split('/').pop();
      asked.push(name);
      await new Promise((resolve) => setTimeout(resolve, delayMs));
      await route.fulfill({ body: readFileSync(new URL('slideshow/' + name, scenarios)),
                            headers: { 'Access-Control-Allow-Origin': '*' } });
    });
    const page = await openGame(context, shared.server.url, 'manualclock&nosw&noads&fixedpictures');
    const script = scenario('slideshow_first_picture.txt')
      .replace(/^slideshow (\S+) slideshow\//m, 'slideshow $1 https://pictures.example/slideshow/');
    assert.match(script, /pictures\.example/);
    assert.equal(await playScenario(page, script), '');
    assert.deepEqual(asked, ['list.xml', 'dusk.png']);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

// A script of any length goes through the page's heap: up to the page's limit it runs, past it
// it is refused with an error, and the page's game lives on either way.
test('a long script runs whole and one past the limit is refused', async () => {
  const context = await shared.browser.newContext(phone);
  const page = await openGame(context, shared.server.url);
  const long = await page.evaluate(() => window.kestrin.run('expect . frame 1\n'.repeat(100000)));
  assert.deepEqual([long.status, long.output], [0, '']);
  const over = await page.evaluate(() => window.kestrin.run('#'.repeat(17 * 1024 * 1024)));
  assert.equal(over.status, 2);
  assert.match(over.output, /^error: line 1: the script is 17825792 bytes, more than the 16777216 a page takes\n$/);
  assert.deepEqual(await run(page, 'expect . frame 1'), { output: '', status: 0, passed: true });
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A picture server that never answers: the held clock waits for the fetch only as long as its
// bound, so the script ends; a second script asked for meanwhile runs after it, with its own output.
test('overlapping scripts run one after the other, and a picture that never comes fails in time', async () => {
  const context = await shared.browser.newContext(phone);
  await context.route('https://pictures.example/**', () => {});  // never answered
  const page = await openGame(context, shared.server.url, 'manualclock&nosw&noads&fixedpictures');
  const [first, second] = await page.evaluate(() => {
    const a = window.kestrin.run('wait 5000\nframes 252\nslideshow @SnowEffect https://pictures.example/list.xml\n' +
                                 'frames 10\nprint @SnowEffect.#0 children');
    const b = window.kestrin.run('print . label');
    return Promise.all([a, b]);
  });
  assert.deepEqual(first, { output: '1\n', status: 0, passed: true });
  assert.deepEqual(second, { output: 'playpage\n', status: 0, passed: true });
  assert.deepEqual(page.errors, []);
  await context.close();
});
