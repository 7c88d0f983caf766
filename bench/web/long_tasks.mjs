// The main thread's long tasks on a first visit, at a 4x slower CPU:
//   KESTRIN_SITE=build-web/site node bench/web/long_tasks.mjs [RUNS]
// Debian's chromium as a phone (844 x 390 at scale 3), the CPU throttled 4x
// (Emulation.setCPUThrottlingRate) from before the navigation, a trace of the
// page's main thread until 3 s after the game's first frame. Prints, per run,
// the tasks over 50 ms (count, longest, their total, and the blocking time:
// what each has beyond 50 ms, as Lighthouse counts it) and the time to the
// first frame. With KESTRIN_PROFILE=1 it also prints where the time went (a
// sampled profile, functions by their time inclusive; build with
// -DKESTRIN_WEB_PROFILE=ON for the program's own names; KESTRIN_PROFILE_FILE=F
// keeps the profile in F, for chromium's performance panel). A benchmark, not a test.
import { writeFileSync } from 'node:fs';
import { launch, phone, startServer } from '../../tests/web/harness.mjs';

const runs = Number(process.argv[2] || 1);
const server = await startServer();
const browser = await launch();

async function visit() {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const events = [];
  cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const traced = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline',
                                    transferMode: 'ReportEvents' });
  const profiling = !!process.env.KESTRIN_PROFILE;
  if (profiling) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  await page.goto(server.url + '?nosw&noads');
  await page.waitForFunction(() => window.kestrin && window.kestrin.firstFrameAt > 0, null, { timeout: 120000 });
  await page.waitForTimeout(3000);
  const firstFrame = await page.evaluate(() => window.kestrin.firstFrameAt);
  const profile = profiling ? (await cdp.send('Profiler.stop')).profile : null;
  await cdp.send('Tracing.end');
  await traced;
  await context.close();

  // The page's main thread: the renderer's main thread that ran the page's loader.
  const loader = events.find((e) => /\/(loader|kestrin)\.js/.test(e.args?.data?.url || ''));
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain' &&
                                  loader && e.pid === loader.pid && e.tid === loader.tid);
  if (!main) throw new Error('no trace of the page\'s main thread');
  const tasks = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.name === 'RunTask' && e.ph === 'X');
  const longTasks = tasks.filter((t) => t.dur > 50000);
  const long = longTasks.map((t) => t.dur / 1000);
  // What each long task ran: its largest events inside (a script, a callback, a timer, a paint).
  const thread = longTasks.length ? events.filter((e) => e.pid === longTasks[0].pid && e.tid === longTasks[0].tid &&
                                                       e.ph === 'X' && e.name !== 'RunTask') : [];
  const inside = longTasks.map((t) => thread.filter((e) => e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur)
    .sort((a, b) => b.dur - a.dur).slice(0, 2)
    .map((e) => e.name + (e.args?.data?.functionName ? ' ' + e.args.data.functionName : '') +
                (e.args?.data?.url ? ' ' + e.args.data.url.replace(/^.*\//, '') : '') + ' ' + (e.dur / 1000).toFixed(0))
    .join(' > '));
  return {
    count: long.length,
    longest: long.length ? Math.max(...long) : 0,
    total: long.reduce((s, ms) => s + ms, 0),
    blocking: long.reduce((s, ms) => s + ms - 50, 0),
    firstFrame,
    long,
    inside,
    profile,
  };
}

// Inclusive time of each function in a sampled profile, the largest first.
function topFunctions(profile, n) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) for (const c of node.children || []) parent.set(c, node.id);
  const hits = new Map();
  profile.samples.forEach((id, i) => hits.set(id, (hits.get(id) || 0) + (profile.timeDeltas[i + 1] || 0)));
  const inclusive = new Map();
  for (const [id, us] of hits) {
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const name = byId.get(at).callFrame.functionName || '(anonymous)';
      if (seen.has(name)) continue;
      seen.add(name);
      inclusive.set(name, (inclusive.get(name) || 0) + us);
    }
  }
  return [...inclusive].filter(([name]) => !name.startsWith('(')).sort((a, b) => b[1] - a[1]).slice(0, n);
}

try {
  console.log('| run | tasks over 50 ms | longest | total of them | blocking (beyond 50 ms each) | first frame |');
  console.log('|---|---|---|---|---|---|');
  for (let i = 1; i <= runs; ++i) {
    const r = await visit();
    console.log(`| ${i} | ${r.count} | ${r.longest.toFixed(0)} ms | ${r.total.toFixed(0)} ms | ${r.blocking.toFixed(0)} ms | ` +
                `${r.firstFrame.toFixed(0)} ms |`);
    if (r.profile) {
      if (process.env.KESTRIN_PROFILE_FILE) writeFileSync(process.env.KESTRIN_PROFILE_FILE, JSON.stringify(r.profile));
      r.long.forEach((ms, k) => console.log(`  ${ms.toFixed(0).padStart(5)} ms: ${r.inside[k]}`));
      for (const [name, us] of topFunctions(r.profile, 40)) console.log(`  ${(us / 1000).toFixed(0).padStart(6)} ms  ${name}`);
    }
  }
} finally {
  await browser.close();
  server.stop();
}
