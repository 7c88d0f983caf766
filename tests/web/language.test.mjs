// The page opens in the browser's language (navigator.languages, the first we
// have), and the player's choice, kept in local storage, wins over it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { check, openGame, phone, run, serverAndBrowser } from './harness.mjs';

const shared = serverAndBrowser();

const intoThePause = 'wait 5000\nframes 251\ntap play_btn\nwait 800\ntap next_btn\nsettle\ntap mute_btn\nsettle\n';

test("a browser asking for Austrian German opens in German", async () => {
  const context = await shared.browser.newContext({ ...phone, locale: 'de-AT' });
  const page = await openGame(context, shared.server.url);
  assert.deepEqual(await page.evaluate(() => navigator.languages), ['de-AT']);
  await check(page, 'expect lang de\n' + intoThePause + 'expect mute_bg.lang_txt text Deutsch');
  // The page around the game speaks it too: its language, the canvas's name, the turn notice.
  assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
    document.getElementById('stage').getAttribute('aria-label'), document.querySelector('#turn [data-text]').textContent]),
  ['de', 'Kestrin, das Spiel: Tippe, um zu spielen', 'Dreh dein Handy quer, um zu spielen']);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the first of the browser's languages that the game has in full wins", async () => {
  const context = await shared.browser.newContext({ ...phone, locale: 'zh-TW' });
  await context.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['zh-TW', 'ko', 'pt-PT', 'en'] });
  });
  const page = await openGame(context, shared.server.url);
  assert.equal((await run(page, 'print lang')).output, 'pt-BR\n');
  await context.close();
});

test('the player\'s choice is kept in the page\'s storage and wins over the browser\'s language', async () => {
  const context = await shared.browser.newContext({ ...phone, locale: 'fr-CA' });
  const first = await openGame(context, shared.server.url);
  await check(first, 'expect lang fr\n' + intoThePause + 'tap mute_bg.lang_btn\ntap mute_bg.lang_menu.lang_ru\nexpect lang ru');
  // The page follows once the game shows the language (its table fetched, a frame drawn in it).
  const pageSays = () => first.evaluate(() => [document.documentElement.lang, document.querySelector('#turn [data-text]').textContent]);
  for (let i = 0; i < 100 && (await pageSays())[0] !== 'ru'; ++i) await run(first, 'wait 100');
  assert.deepEqual(await pageSays(), ['ru', 'Поверни телефон горизонтально, чтобы играть']);
  const kept = JSON.parse(await first.evaluate(() => localStorage.getItem('kestrin.kestrin-settings')));
  assert.deepEqual(kept.values.language, { text: 'ru' });
  await first.close();
  const again = await openGame(context, shared.server.url);
  await check(again, 'expect lang ru\n' + intoThePause + 'expect mute_bg.lang_txt text Русский');
  await context.close();
});
