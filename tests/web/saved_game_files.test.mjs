// A saved game moves between the desktop program and the page, both ways: the
// page's "Move my game" downloads it and a new page brings it in through its
// file picker (a file that is no saved game is refused, the game kept), and a
// file the desktop program wrote continues in the page and back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { frames, hide, openGame, probe, screen, serverAndBrowser, site, tapObject, untilLabel } from './harness.mjs';

const native = process.env.KESTRIN_NATIVE;
const art = process.env.KESTRIN_ART;
const out = join(site, '..', 'saved_game_files');
const shared = serverAndBrowser();

test('"Move my game" downloads the saved game and a new page brings it in through its file picker', async () => {
  mkdirSync(out, { recursive: true });
  const from = await shared.browser.newContext({ ...screen, acceptDownloads: true });
  let page = await openGame(from, shared.server.url);
  await untilLabel(page, 'playpage');
  await tapObject(page, 'play_btn');
  await frames(page, 20);
  await tapObject(page, 'next_btn');
  await tapObject(page, 'Left_btn');
  await frames(page, 24);
  const room = (await probe(page, '.')).label;
  await hide(page);  // the game saves when sent away
  await page.close();
  page = await openGame(from, shared.server.url);
  await untilLabel(page, 'playpage');
  await tapObject(page, 'movebtn');
  await frames(page, 2);
  const download = page.waitForEvent('download');
  await tapObject(page, 'move_mc.export_btn');
  const file = await download;
  assert.equal(file.suggestedFilename(), 'kestrin-saved-game.json');
  const moved = join(out, 'kestrin-saved-game.json');
  await file.saveAs(moved);
  const game = JSON.parse(readFileSync(moved, 'utf8'));
  assert.equal(game.game, 'kestrin');
  assert.equal(game['saved game'].format, 1);
  await from.close();

  const to = await shared.browser.newContext(screen);
  page = await openGame(to, shared.server.url);
  await untilLabel(page, 'playpage');
  const choose = async (path) => {
    await tapObject(page, 'movebtn');
    await frames(page, 2);
    const chooser = page.waitForEvent('filechooser');
    await tapObject(page, 'move_mc.import_btn');
    await (await chooser).setFiles(path);
    await page.waitForFunction(() => !/^Choose/.test(window.kestrin.probe('move_mc.move_txt').text));
    await frames(page, 1);
    return (await probe(page, 'move_mc.move_txt')).text;
  };
  const foreign = join(out, 'not-a-game.json');
  writeFileSync(foreign, '{"something": "else"}');
  assert.equal(await choose(foreign), 'That file is not a Kestrin saved game');
  assert.equal(await page.evaluate(() => window.kestrin.store()), null, 'a foreign file changes nothing');
  assert.equal(await choose(moved), 'Your game is here: tap Continue');
  await tapObject(page, 'move_mc.close_btn');
  await frames(page, 2);
  await tapObject(page, 'loadbtn');
  await frames(page, 2);
  assert.equal((await probe(page, '.')).label, room);
  await to.close();
});

// The desktop program in a window of its own Xvfb, clicked by xdotool at stage points.
async function desktopWindow(dataDir) {
  const display = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                        { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    display.stdio[3].on('data', (d) => resolve(d.toString().trim()));
    display.on('exit', (code) => reject(new Error('Xvfb ended: ' + code)));
  });
  const env = { ...process.env, DISPLAY: ':' + number, SDL_VIDEODRIVER: 'x11', SDL_AUDIODRIVER: 'dummy' };
  const game = spawn(native, ['--art', art, '--data', dataDir, '--no-ads'], { stdio: ['ignore', 'ignore', 'inherit'], env });
  const ended = new Promise((resolve) => game.on('exit', resolve));
  const xdo = (...args) => execFileSync('xdotool', args, { env, timeout: 20000 }).toString().trim();
  const window = xdo('search', '--sync', '--onlyvisible', '--name', '^Kestrin$').split('\n')[0];
  const size = Object.fromEntries(xdo('getwindowgeometry', '--shell', window).split('\n').map((l) => l.split('=')));
  const click = async ([sx, sy]) => {
    const W = Number(size.WIDTH), H = Number(size.HEIGHT), scale = Math.min(W / 800, H / 480);
    const x = Math.floor((W - 800 * scale) / 2 + sx * scale), y = Math.floor((H - 480 * scale) / 2 + sy * scale);
    xdo('mousemove', '--window', window, String(x), String(y));
    await sleep(200);
    xdo('click', '--window', window, '1');
    await sleep(800);
  };
  const close = async () => {
    game.kill('SIGTERM');  // SDL's quit: the program ends as when its window is closed
    const code = await ended;
    display.kill();
    return code;
  };
  return { click, close };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, check, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(200)) if (check()) return;
  throw new Error('waited in vain for ' + what);
}

test('a game saved to a file by the desktop continues in the page, and one from the page on the desktop', async () => {
  const dir = join(out, 'cross');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  // A saved game on the desktop: played headless to a room, saved when the phone sends it away.
  const desk = join(dir, 'desktop');
  writeFileSync(join(dir, 'play.txt'),
                'wait 5000\nframes 251\ntap play_btn\nwait 800\ntap next_btn\ntap Left_btn\nframes 24\n' +
                'deactivate\nprint . label\n');
  const room = execFileSync(native, ['--headless', '--no-ads', '--arch', 'ARM', '--art', art, '--data', desk, '--script',
                                     join(dir, 'play.txt')]).toString().trim().split('\n').pop();
  // Where the title's buttons are, from a page of its own (the same art).
  const at = {};
  {
    const look = await shared.browser.newContext(screen);
    const page = await openGame(look, shared.server.url);
    await untilLabel(page, 'playpage');
    await tapObject(page, 'movebtn');
    await frames(page, 2);
    for (const p of ['movebtn', 'move_mc.export_btn', 'move_mc.import_btn', 'move_mc.close_btn', 'loadbtn'])
      at[p] = (await probe(page, p)).tap;
    await look.close();
  }
  // Two visits of the page, so its rating prompt (which asks after more launches) stays away.
  const context = await shared.browser.newContext({ ...screen, acceptDownloads: true });

  // The desktop writes it to a file...
  let window = await desktopWindow(desk);
  await sleep(20000);  // the intro plays to the title in real time
  await window.click(at.movebtn);
  await window.click(at['move_mc.export_btn']);
  const file = join(desk, 'kestrin-saved-game.json');
  await until('the desktop\'s kestrin-saved-game.json', () => existsSync(file), 10000);
  assert.equal(await window.close(), 0);

  // ...which the page brings in and continues.
  let page = await openGame(context, shared.server.url);
  await untilLabel(page, 'playpage');
  await tapObject(page, 'movebtn');
  await frames(page, 2);
  const chooser = page.waitForEvent('filechooser');
  await tapObject(page, 'move_mc.import_btn');
  await (await chooser).setFiles(file);
  await page.waitForFunction(() => /tap Continue/.test(window.kestrin.probe('move_mc.move_txt').text));
  await tapObject(page, 'move_mc.close_btn');
  await frames(page, 2);
  await tapObject(page, 'loadbtn');
  await frames(page, 2);
  assert.equal((await probe(page, '.')).label, room);

  // The page's game, a room further on, saved to a file...
  await tapObject(page, 'Left_btn');
  await frames(page, 24);
  const further = (await probe(page, '.')).label;
  await hide(page);
  await page.close();
  page = await openGame(context, shared.server.url);
  await untilLabel(page, 'playpage');
  await tapObject(page, 'movebtn');
  await frames(page, 2);
  const download = page.waitForEvent('download');
  await tapObject(page, 'move_mc.export_btn');
  const other = join(dir, 'other');
  mkdirSync(other, { recursive: true });
  await (await download).saveAs(join(other, 'kestrin-saved-game.json'));
  await context.close();

  // ...continues on a desktop that had no game: its journal ends in that room.
  window = await desktopWindow(other);
  await sleep(20000);
  await window.click(at.movebtn);
  await window.click(at['move_mc.import_btn']);
  await window.click(at['move_mc.close_btn']);
  await window.click(at.loadbtn);
  await sleep(1500);
  assert.equal(await window.close(), 0);
  const journalText = readFileSync(join(other, 'journal.ks'), 'utf8');
  assert.match(journalText, /^files import \{"key":"move.done"\}$/m);
  assert.match(journalText, new RegExp('^expect \\. label ' + further + '$', 'm'));
});
