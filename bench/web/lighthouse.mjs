// A standard audit of the page as the project's server sends it:
//   KESTRIN_SITE=build-web/site node bench/web/lighthouse.mjs
// Lighthouse (pinned in tests/web's lock file) in its mobile setting: a
// simulated slow 4G link and a 4x slower CPU, on Debian's chromium. Prints
// each figure beside the one measured before the download was cut down and
// the goal. A benchmark, not a test: the times move with the machine.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { startServer } from '../../tests/web/harness.mjs';

// Lighthouse and its browser launcher live in tests/web/node_modules.
const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { default: lighthouse } = await import(require.resolve('lighthouse'));
const chromeLauncher = await import(require.resolve('chrome-launcher'));

const chromePath = ['chromium', 'chromium-browser'].map((n) => {
  try {
    return execFileSync('which', [n]).toString().trim();
  } catch {
    return '';
  }
}).find(Boolean);
if (!chromePath) throw new Error('no chromium on PATH (scripts/setup.sh installs it)');

const server = await startServer();
const flags = ['--headless=new', '--disable-gpu'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
const chrome = await chromeLauncher.launch({ chromePath, chromeFlags: flags });
let result;
try {
  result = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error',
                                          onlyCategories: ['performance', 'accessibility', 'seo'] });
} finally {
  await chrome.kill();
  server.stop();
}
const { audits, categories } = result.lhr;
const ms = (id) => audits[id].numericValue;
const seconds = (id) => (ms(id) / 1000).toFixed(1) + ' s';
const score = (id) => categories[id].score.toFixed(2);
const kib = Math.round(audits['total-byte-weight'].numericValue / 1024).toLocaleString('en');

console.log(`Lighthouse ${result.lhr.lighthouseVersion}, ${result.lhr.configSettings.formFactor}, ` +
            `${result.lhr.configSettings.throttlingMethod} throttling, on ${result.lhr.environment.hostUserAgent}\n`);
console.log('| Figure | Before (the page of old, a quiet machine) | Now | Goal |');
console.log('|---|---|---|---|');
console.log(`| Lighthouse performance | 0.80 | ${score('performance')} | ≥ 0.95 |`);
console.log(`| Total blocking time | 850 ms | ${ms('total-blocking-time').toFixed(0)} ms | ≤ 150 ms |`);
console.log(`| Time to interactive | 6.2 s | ${seconds('interactive')} | ≤ 3.0 s |`);
console.log(`| Largest contentful paint | 1.2 s | ${seconds('largest-contentful-paint')} | ≤ 1.5 s |`);
console.log(`| Bytes transferred on a first visit | 5,671 KiB | ${kib} KiB | ≤ 1,000 KiB |`);
console.log(`| Lighthouse accessibility / SEO | 0.79 / 0.90 | ${score('accessibility')} / ${score('seo')} | ≥ 0.90 / 1.0 |`);
const notes = Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative' &&
                                                a.scoreDisplayMode !== 'manual' && a.scoreDisplayMode !== 'notApplicable');
if (notes.length) console.log('\nAudits below 0.9: ' + notes.map((a) => `${a.id} (${a.score})`).join(', '));
// KESTRIN_LONG_TASKS=1: the main thread's long tasks as the audit counted them
// (their times as it simulates them, the slower CPU included).
if (process.env.KESTRIN_LONG_TASKS) {
  console.log('\nLong tasks (start, duration, script):');
  for (const t of audits['long-tasks'].details?.items || [])
    console.log(`  ${t.startTime.toFixed(0).padStart(6)} ms ${t.duration.toFixed(0).padStart(5)} ms  ${t.url}`);
}
