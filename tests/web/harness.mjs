// Shared pieces of the browser tests: the page's server, Debian's chromium
// through playwright-core, a phone held in landscape, and taps by touch at
// stage points.
import { spawn } from 'node:child_process';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const site = process.env.KESTRIN_SITE;
if (!site) throw new Error('KESTRIN_SITE must name the built site folder (build-web/site)');

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup.sh installs it)');
}

export async function startServer() {
  const server = spawn(process.execPath, [fileURLToPath(new URL('serve.mjs', import.meta.url)), site, '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      const m = /serving (\S+)/.exec(d.toString());
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error('server ended: ' + code)));
  });
  return { url, stop: () => server.kill() };
}

export async function launch() {
  const root = process.getuid && process.getuid() === 0;
  return chromium.launch({ executablePath: chromiumPath(), args: root ? ['--no-sandbox'] : [] });
}

// A phone in landscape: 844 x 390 CSS pixels at device scale 3, touch on.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

export async function openGame(context, url, query = 'manualclock&nosw&noads') {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url + '?' + query);
  await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0, null, { timeout: 30000 });
  return page;
}

export const probe = (page, path) => page.evaluate((p) => window.kestrin.probe(p), path);
export const frames = (page, n) => page.evaluate((k) => window.kestrin.advanceFrames(k), n);

// Moves the clock a frame at a time until the root clip shows `label`.
export async function untilLabel(page, label, limit = 600) {
  for (let i = 0; i < limit; i += 12) {
    if ((await probe(page, '.')).label === label) return;
    await frames(page, 12);
  }
  throw new Error('the root never reached "' + label + '" (it shows "' + (await probe(page, '.')).label + '")');
}

// A real touch at the centre of the object at `path`.
export async function tapObject(page, path) {
  const o = await probe(page, path);
  if (!o.found || !o.tap) throw new Error(path + ' cannot be tapped: ' + JSON.stringify(o));
  const [sw, sh] = o.stage;
  const view = page.viewportSize();
  await page.touchscreen.tap(o.tap[0] * view.width / sw, o.tap[1] * view.height / sh);
}

// From the start through the title and the instructions into the Hall, by touch.
export async function intoTheRooms(page) {
  await untilLabel(page, 'playpage');
  await tapObject(page, 'play_btn');
  await frames(page, 20);  // the instructions' next button waits 800 ms
  await tapObject(page, 'next_btn');
}
