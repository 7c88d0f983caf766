// The page in a second engine: WebKit (Debian's WebKitWebDriver and its
// MiniBrowser under a private Xvfb), driven by selenium-webdriver. It loads,
// reaches the title, and pointer actions go New game -> instructions -> the
// Hall -> a room; its stage then matches Chromium's at the same tick.
//   node webkit.test.mjs   (KESTRIN_SITE: the built site)
// Exits 77 (a skipped test for CTest) where the driver cannot run at all.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { canvasDifference, frames, launch, openGame, probe, startServer, tapObject, untilLabel } from './harness.mjs';

const SKIP = 77;

function onPath(name) {
  try {
    return execFileSync('which', [name]).toString().trim();
  } catch {
    return '';
  }
}

function miniBrowser() {
  for (const lib of ['/usr/lib', ...readdirSync('/usr/lib').filter((d) => d.includes('-linux-')).map((d) => '/usr/lib/' + d)]) {
    if (!existsSync(lib)) continue;
    for (const dir of readdirSync(lib).filter((d) => d.startsWith('webkit2gtk-')).sort().reverse())
      if (existsSync(`${lib}/${dir}/MiniBrowser`)) return `${lib}/${dir}/MiniBrowser`;
  }
  return '';
}

const tools = { WebKitWebDriver: onPath('WebKitWebDriver'), Xvfb: onPath('Xvfb'), MiniBrowser: miniBrowser() };
const lacking = Object.keys(tools).filter((k) => !tools[k]);
if (lacking.length) {
  console.log(`skipped: no ${lacking.join(', ')} (scripts/setup.sh installs webkit2gtk-driver and xvfb)`);
  process.exit(SKIP);
}
const { Builder, Origin } = await import('selenium-webdriver');

// A port for the driver among the ones this project's tests use.
async function freePort() {
  for (let port = 18150; port < 18200; ++port) {
    const free = await new Promise((resolve) => {
      const s = createServer().once('error', () => resolve(false)).listen(port, '127.0.0.1', () => s.close(() => resolve(true)));
    });
    if (free) return port;
  }
  throw new Error('no free port in 18150..18199 for the WebKit driver');
}

const view = { width: 800, height: 480 };
let server, display, driver, webkit, chromium;

before(async () => {
  server = await startServer();
  display = spawn(tools.Xvfb, ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
                  { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    display.stdio[3].on('data', (d) => resolve(d.toString().trim()));
    display.on('exit', (code) => reject(new Error('Xvfb ended: ' + code)));
  });
  const port = await freePort();
  driver = spawn(tools.WebKitWebDriver, ['--port=' + port], { stdio: ['ignore', 'ignore', 'inherit'],
                                                               env: { ...process.env, DISPLAY: ':' + number } });
  for (let tries = 0; ; ++tries) {
    try {
      await fetch(`http://127.0.0.1:${port}/status`);
      break;
    } catch (e) {
      if (tries > 100) throw e;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  webkit = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: tools.MiniBrowser, args: ['--automation'] },
  }).build();
  // The window's outer size such that the page sees `view`.
  await webkit.manage().window().setRect({ x: 0, y: 0, ...view });
  const inner = await webkit.executeScript('return [innerWidth, innerHeight]');
  await webkit.manage().window().setRect({ x: 0, y: 0, width: 2 * view.width - inner[0], height: 2 * view.height - inner[1] });
});
after(async () => {
  await webkit?.quit().catch(() => {});
  await chromium?.close();
  driver?.kill();
  display?.kill();
  server?.stop();
});

// The page's calls in WebKit: kestrin.probe, kestrin.run and the held clock.
const wk = {
  probe: (path) => webkit.executeScript('return window.kestrin.probe(arguments[0])', path),
  run: (script) => webkit.executeAsyncScript('window.kestrin.run(arguments[0]).then(arguments[arguments.length - 1])', script),
  frames: (n) => webkit.executeAsyncScript('window.kestrin.advanceFrames(arguments[0]).then(() => arguments[arguments.length - 1]())', n),
  async untilLabel(label) {
    for (let i = 0; i < 600; i += 12) {
      if ((await wk.probe('.')).label === label) return;
      await wk.frames(12);
    }
    throw new Error(`WebKit: the root never reached "${label}" (it shows "${(await wk.probe('.')).label}")`);
  },
  // A pointer press and release at the middle of an object, in the page's CSS pixels.
  async tap(path) {
    const o = await wk.probe(path);
    if (!o.found || !o.tap) throw new Error(`WebKit: ${path} cannot be tapped: ${JSON.stringify(o)}`);
    const [x, y] = await webkit.executeScript(
      'const r = document.getElementById("stage").getBoundingClientRect();' +
      'return [r.left + arguments[0] * r.width / arguments[2], r.top + arguments[1] * r.height / arguments[3]]',
      o.tap[0], o.tap[1], o.stage[0], o.stage[1]);
    await webkit.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press().release().perform();
  },
  async expect(script) {
    const r = await wk.run(script);
    assert.ok(r.passed && r.output === '', `WebKit's page says:\n${r.output}(status ${r.status})`);
  },
};

// The same way through the game in either engine: the title, New game, the instructions, the Hall, a room.
const steps = [
  ['label', 'playpage'], ['tap', 'play_btn'], ['expect', 'expect . label instrcutionpage'], ['frames', 20],
  ['tap', 'next_btn'], ['expect', 'expect . label main'], ['tap', 'Left_btn'], ['frames', 24],
];

test('WebKit loads the page, and pointer taps go from the title through the Hall into a room as in Chromium', async () => {
  await webkit.get(server.url + '?manualclock&nosw&noads');
  await webkit.wait(() => webkit.executeScript('return !!(window.kestrin && window.kestrin.firstFrameAt > 0)'), 60000);
  for (const [verb, arg] of steps) {
    if (verb === 'label') await wk.untilLabel(arg);
    else if (verb === 'tap') await wk.tap(arg);
    else if (verb === 'expect') await wk.expect(arg);
    else await wk.frames(arg);
  }
  const room = (await wk.probe('.')).label;
  assert.notEqual(room, 'main', 'the left arrow leaves the Hall');
  const tick = (await wk.probe('.')).frame;
  const picture = await webkit.executeScript('return document.getElementById("stage").toDataURL("image/png")');

  chromium = await launch();
  const context = await chromium.newContext({ viewport: view, deviceScaleFactor: 1, hasTouch: true });
  const page = await openGame(context, server.url);
  for (const [verb, arg] of steps) {
    if (verb === 'label') await untilLabel(page, arg);
    else if (verb === 'tap') await tapObject(page, arg);
    else if (verb === 'frames') await frames(page, arg);
  }
  assert.deepEqual([(await probe(page, '.')).label, (await probe(page, '.')).frame], [room, tick], 'both engines at the same tick');
  const d = await canvasDifference(page, picture);
  assert.ok(d.mean < 5, `WebKit against Chromium: mean difference ${d.mean.toFixed(2)} of 255`);
  assert.ok(d.off < 0.005, `WebKit against Chromium: ${(d.off * 100).toFixed(2)}% of the pixels differ clearly`);
});
