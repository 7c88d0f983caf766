// The game in a phone's browser: loading, touch through the screens, the
// rooms, saving and continuing, the portrait notice.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { mkdirSync, readFileSync } from 'node:fs';
import { get } from 'node:http';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { join } from 'node:path';
import { check, frames, intoTheRooms, launch, openGame, phone, probe, run, site, startServer, tapObject, untilLabel } from './harness.mjs';

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

test('the stage keeps its shape on a landscape phone, sharp between dark bands, with fonts and no errors', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('stage');
    const r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, left: r.left, top: r.top, cssW: r.width, cssH: r.height,
             bands: getComputedStyle(document.body).backgroundColor, loading: getComputedStyle(document.getElementById('loading')).display,
             turn: getComputedStyle(document.getElementById('turn')).display,
             fonts: document.fonts.check('bold 16px "DejaVu Sans Mono"') && document.fonts.check('16px "DejaVu Serif"'),
             drawn: window.kestrin.framesDrawn() };
  });
  // 844 x 390 is 19.5:9: the 5:3 stage fills the height, 650 wide, 97 px of band on each side.
  assert.deepEqual({ w: canvas.w, h: canvas.h }, { w: 650 * 3, h: 390 * 3 });
  assert.deepEqual({ left: canvas.left, top: canvas.top, w: canvas.cssW, h: canvas.cssH }, { left: 97, top: 0, w: 650, h: 390 });
  assert.equal(canvas.bands, 'rgb(43, 33, 23)');
  assert.equal(canvas.loading, 'none');
  assert.equal(canvas.turn, 'none');
  assert.ok(canvas.fonts, 'the page loaded the desktop fonts');
  assert.ok(canvas.drawn >= 1);
  // The stage is drawn: the intro's night sky is not the black page behind it.
  const lit = await page.evaluate(() => {
    const c = document.getElementById('stage');
    const probeCanvas = document.createElement('canvas');
    probeCanvas.width = c.width; probeCanvas.height = c.height;
    const ctx = probeCanvas.getContext('2d');
    ctx.drawImage(c, 0, 0);
    const d = ctx.getImageData(0, 0, c.width, c.height).data;
    let bright = 0;
    for (let i = 0; i < d.length; i += 4 * 97) if (d[i] + d[i + 1] + d[i + 2] > 200) ++bright;
    return bright;
  });
  assert.ok(lit > 100, 'the first frame shows the intro');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('touch through the intro, the title and the instructions into the rooms, and leaving saves for continue', async () => {
  const context = await browser.newContext(phone);
  let page = await openGame(context, server.url);
  await untilLabel(page, 'playpage');
  await check(page, 'expect loadbtn frame 1');  // a fresh page offers no continue
  await tapObject(page, 'play_btn');
  await check(page, 'expect . label instrcutionpage');
  await frames(page, 20);
  await tapObject(page, 'next_btn');
  await check(page, 'expect . label main');

  // The arrows walk the rooms, by finger.
  await tapObject(page, 'Left_btn');
  const room = (await probe(page, '.')).label;
  assert.notEqual(room, 'main');
  await frames(page, 24 * 5);
  const clock = (await probe(page, 'tmt.timer_txt')).text;
  assert.notEqual(clock, '00:00', 'the game clock runs');

  // Sent to the background: the game saves (the page reports an ARM phone).
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const saved = JSON.parse(await page.evaluate(() => window.kestrin.store()));
  assert.equal(saved.format, 1);
  assert.ok(saved.values.lastFrame, 'the room is saved');

  // Back in a new page: continue is offered and brings back the room and the clock.
  await page.close();
  page = await openGame(context, server.url);
  await untilLabel(page, 'playpage');
  await check(page, 'expect loadbtn frame 2');  // continue is offered
  await tapObject(page, 'loadbtn');
  await check(page, `expect . label ${room}\nexpect tmt.timer_txt text ${clock}`);
  mkdirSync(join(site, '..', 'screens'), { recursive: true });
  await page.screenshot({ path: join(site, '..', 'screens', 'continued.png') });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a damaged saved game is kept aside and the game starts fresh', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('kestrin.kestrin', '{"format": 1, "values": {"lastFrame": {"int": ');
    }
  });
  const page = await openGame(context, server.url);
  await untilLabel(page, 'playpage');
  await check(page, 'expect loadbtn frame 1');
  const kept = await page.evaluate(() => [localStorage.getItem('kestrin.kestrin.damaged'), localStorage.getItem('kestrin.kestrin')]);
  assert.deepEqual(kept, ['{"format": 1, "values": {"lastFrame": {"int": ', null]);
  await context.close();
});

test('in portrait the page asks to turn the phone', async () => {
  const context = await browser.newContext({ ...phone, viewport: { width: 390, height: 844 } });
  const page = await openGame(context, server.url);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
  await page.setViewportSize({ width: 844, height: 390 });
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
  await context.close();
});

test('music and effects through Web Audio, and the mute switch silences them', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await intoTheRooms(page);
  await frames(page, 24);
  // The title's button click ends on the audio clock, which is real time.
  await page.waitForFunction(() => window.kestrin.probe('.').sounds.join() === 'bgSound', null, { timeout: 5000 });
  await tapObject(page, 'Left_btn');
  assert.deepEqual((await probe(page, '.')).sounds, ['bgSound', 'Button']);
  await tapObject(page, 'mute_btn');
  await check(page, 'expect mute_bg visible true');
  await tapObject(page, 'mute_bg.bg_snd');
  await check(page, 'expect mute_bg.bg_snd frame 2');
  assert.deepEqual((await probe(page, '.')).sounds, []);
  await context.close();
});

test('the server sends each file in the coding the client takes, and the body decodes to the file', async () => {
  const original = readFileSync(join(site, 'kestrin.wasm'));
  const cases = [
    { accept: 'gzip, deflate, br', coding: 'br' },
    { accept: 'br;q=0, gzip', coding: 'gzip' },
    { accept: 'identity', coding: undefined },
    { accept: undefined, coding: undefined },
  ];
  for (const { accept, coding } of cases) {
    const answer = await new Promise((resolve, reject) => {
      get(server.url + 'kestrin.wasm', { headers: accept ? { 'accept-encoding': accept } : {} }, (res) => {
        const parts = [];
        res.on('data', (d) => parts.push(d));
        res.on('end', () => resolve({ headers: res.headers, body: Buffer.concat(parts) }));
      }).on('error', reject);
    });
    assert.equal(answer.headers['content-encoding'], coding, `Accept-Encoding: ${accept}`);
    assert.equal(answer.headers.vary, 'Accept-Encoding');
    const body = coding === 'br' ? brotliDecompressSync(answer.body) : coding === 'gzip' ? gunzipSync(answer.body) : answer.body;
    assert.ok(body.equals(original), `Accept-Encoding: ${accept}: the body is not the file`);
  }
});

test('installable: a first visit within 1,000 KiB, a manifest with icons, and after it the game starts offline', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const firstSent = server.sent.length;
  await page.goto(server.url + '?noads');
  await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0, null, { timeout: 30000 });
  // Everything the server sent for the visit, the offline cache's filling included.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const visit = server.sent.slice(firstSent);
  const bytes = visit.reduce((sum, s) => sum + s.bytes, 0);
  assert.ok(bytes <= 1000 * 1024, `a first visit sent ${(bytes / 1024).toFixed(0)} KiB:\n` +
            visit.map((s) => `${s.status} ${s.path} ${s.bytes}`).join('\n'));
  const manifest = await page.evaluate(async () => {
    const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => (await fetch(i.src)).ok));
    return { display: m.display, orientation: m.orientation, icons };
  });
  assert.deepEqual(manifest, { display: 'fullscreen', orientation: 'landscape', icons: [true, true] });
  // In real time the page's driver reads the game, and says why it does not move the clock.
  const read = await run(page, 'print . frame');
  assert.equal(read.status, 0);
  assert.match(read.output, /^\d+\n$/);
  const moved = await run(page, 'frames 1');
  assert.deepEqual([moved.status, moved.output],
                   [2, 'error: line 1: the page runs in real time: open it with ?manualclock to move the clock by command\n']);
  // The worker has kept every file once it is active.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  // It starts; once play begins, the game's connectivity notice holds it until the phone is online again.
  const offline = await openGame(context, server.url, 'manualclock&noads');
  await intoTheRooms(offline);
  await frames(offline, 24 * 3);
  await check(offline, 'expect popUp visible true');
  await context.close();
});

test('leaving the page by reload saves through the same path as being sent away', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await intoTheRooms(page);
  await tapObject(page, 'Left_btn');
  await page.reload();
  await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0, null, { timeout: 30000 });
  await untilLabel(page, 'playpage');
  await check(page, 'expect loadbtn frame 2');  // continue is offered
  await context.close();
});

// Storage that fails: full, or switched off as in some private windows.
for (const [kind, error, line] of [
  ['full', 'QuotaExceededError', 'local storage is full'],
  ['switched off', 'SecurityError', 'local storage is switched off'],
]) {
  test(`storage ${kind}: one clear line and the game goes on`, async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript((name) => {
      Storage.prototype.setItem = function () { throw new DOMException('refused', name); };
    }, error);
    const page = await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.goto(server.url + '?manualclock&nosw&noads');
    await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0, null, { timeout: 30000 });
    await intoTheRooms(page);
    // Sent away twice: the game saves each time; the failure is told once.
    for (const hidden of [true, false, true, false]) {
      await page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { value: h, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
    }
    await tapObject(page, 'Left_btn');
    await check(page, 'expect . label f1');  // the game goes on
    // Told once for the saved game (the rating prompt keeps a store of its own, told apart by its key).
    assert.equal(lines.filter((l) => l.includes('"kestrin.kestrin"') && l.includes(line)).length, 1, JSON.stringify(lines));
    await context.close();
  });
}

test('offline in the rooms: the notice shows, and goes when the phone is back online', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await intoTheRooms(page);
  await frames(page, 24);
  await context.setOffline(true);
  await page.waitForFunction(() => !navigator.onLine);
  await frames(page, 24 * 2 + 1);  // the notice waits two seconds
  await check(page, 'expect popUp visible true');
  await context.setOffline(false);
  await page.waitForFunction(() => navigator.onLine);
  await frames(page, 1);
  await check(page, 'expect popUp visible false');
  await context.close();
});

test('a link opens in a new tab and the game stays where it was', async () => {
  const context = await browser.newContext(phone);
  // The tab goes nowhere: the test has no network beyond the page's server.
  await context.route('https://kestrin-games.example/**', (route) => route.fulfill({ body: 'home page' }));
  const page = await openGame(context, server.url);
  await untilLabel(page, 'playpage');
  const opened = context.waitForEvent('page');
  await tapObject(page, '@gamesite_458.more_btn');
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(tab.url(), 'https://kestrin-games.example/');
  await check(page, 'expect . label playpage');
  await context.close();
});

test('by finger: into the flower bed, take the axe, select it in the bar', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await intoTheRooms(page);
  await frames(page, 48);
  await tapObject(page, '@Symbol26_123.m1');
  await frames(page, 48);
  await tapObject(page, '@Symbol45_126.axe');
  await frames(page, 48);
  // The axe is gone from the bed and in the bar, then selected.
  await check(page, 'expect @Symbol45_126 frame 2\nexpect flag axe_taken true\nexpect inventory 1\nexpect pannals.content.md1 visible true');
  await tapObject(page, 'pannals.content.md1');
  await check(page, 'expect pannals.content.md1 frame 2\nexpect selected 1');
  await page.screenshot({ path: join(site, '..', 'screens', 'axe-selected.png') });
  await context.close();
});
