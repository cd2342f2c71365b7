// Figures of the web build (a measurement, not a test), each beside the bare page (bare.html: the
// same shell and WebGL 2 context, each frame only a clear that the browser shows), the pages
// loaded alternately in one run of headless chromium:
// - the download, compressed as web/serve.mjs sends it;
// - the first frame after navigation, over fresh loads;
// - steady play of the first authored level at a phone's size (390 x 844 CSS pixels at device
//   scale 3): the interval between animation frames (median, p95), the GPU process's and the
//   page's CPU time per second, the presented frames that are only a clear (a frame that drew
//   into the canvas but neither drew nor copied anything into it), the main thread's time per
//   frame; the game in its default drawing and with each measuring switch (?nopreserve,
//   ?nolayer, ?pixelratio=3, see web/WebMain.cpp);
// - the main thread's time per frame with the CPU throttled four times (a low-end phone);
// - a phone-sized screenshot after the page was left alone.
//
//   node web/browser-test/figures.mjs [ROUNDS]     after scripts/build-web.sh
import { readFileSync, readdirSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, openPage, loadGame, pageDir, phone, sourceDir } from './browser.mjs';
import { sleep } from './play.mjs';

const rounds = Number(process.argv[2] || 3);
const outDir = join(sourceDir, 'build', 'web', 'figures');
mkdirSync(outDir, { recursive: true });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const level = '?level=2&seed=7&mute';
const pages = [
  { name: 'bare page', path: 'bare.html' },
  { name: 'game', path: `index.html${level}` },
  { name: 'game ?nopreserve', path: `index.html${level}&nopreserve` },
  { name: 'game ?nolayer', path: `index.html${level}&nolayer` },
  { name: 'game ?pixelratio=3', path: `index.html${level}&pixelratio=3` },
];

function download(prefix) {
  let total = 0;
  for (const name of readdirSync(pageDir).filter((file) => file.startsWith(`${prefix}.`)).sort()) {
    const raw = readFileSync(join(pageDir, name));
    const packed = gzipSync(raw, { level: 9 }).length;
    total += packed;
    console.log(`  ${name.padEnd(11)} ${kb(raw.length).padStart(9)} -> ${kb(packed).padStart(9)}`);
  }
  return total;
}
console.log('download (gzip -9, as web/serve.mjs sends it):');
const game = download('index');
const bare = download('bare');
console.log(`  the game ${(game / 1e6).toFixed(2)} MB, the bare page ${(bare / 1e6).toFixed(2)} MB`);

// Counts, from before the page's own script runs, the animation frames that touched the
// canvas's drawing buffer (and so were presented) and those of them that only cleared it.
function countPresentedFrames() {
  const gl = WebGL2RenderingContext.prototype;
  const state = { presented: 0, clearOnly: 0, touched: false, drew: false, drawTarget: null };
  window.gsFrameCount = state;
  const wrap = (name, effect) => {
    const original = gl[name];
    gl[name] = function (...args) {
      effect(args);
      return original.apply(this, args);
    };
  };
  wrap('bindFramebuffer', ([target, framebuffer]) => {
    if (target === 0x8D40 || target === 0x8CA9) state.drawTarget = framebuffer;  // FRAMEBUFFER, DRAW_FRAMEBUFFER
  });
  wrap('clear', () => { if (state.drawTarget === null) state.touched = true; });
  for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced', 'blitFramebuffer'])
    wrap(name, () => { if (state.drawTarget === null) state.touched = state.drew = true; });
  const tick = () => {
    if (state.touched) {
      state.presented++;
      if (!state.drew) state.clearOnly++;
    }
    state.touched = state.drew = false;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// CPU seconds so far of the browser's own processes of a type ("gpu-process", "renderer"),
// from /proc: the descendants of the browser's process only, not another run's chromium.
function cpuSeconds(browserPid, type) {
  const stats = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      stats.set(Number(pid), { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });  // utime, stime
    } catch {
      // the process ended meanwhile
    }
  }
  const ours = (pid) => {
    for (let at = pid, hops = 0; at > 1 && hops < 16; at = stats.get(at)?.ppid ?? 0, hops++)
      if (at === browserPid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, stat] of stats) {
    if (!ours(pid)) continue;
    try {
      if (readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(`--type=${type}`)) ticks += stat.ticks;
    } catch {
      // the process ended meanwhile
    }
  }
  return ticks / 100;
}

async function steady(page, browserPid, frames) {
  const cpu = () => ({ gpu: cpuSeconds(browserPid, 'gpu-process'), renderer: cpuSeconds(browserPid, 'renderer'), at: Date.now() });
  await page.evaluate(() => new Promise((resolve) => {
    let left = 120;  // the cells' pop-in and the first payouts
    const tick = () => (--left > 0 ? requestAnimationFrame(tick) : resolve());
    requestAnimationFrame(tick);
  }));
  const before = cpu();
  const result = await page.evaluate(async (count) => {
    const work = typeof gridsiege.frameWork === 'function' && Module.ccall ? () => gridsiege.frameWork() : () => null;
    try { work(); } catch { /* the bare page has no game */ }
    const start = { ...window.gsFrameCount };
    const intervals = [];
    let last = performance.now();
    await new Promise((resolve) => {
      const tick = (now) => {
        intervals.push(now - last);
        last = now;
        if (intervals.length < count) requestAnimationFrame(tick); else resolve();
      };
      requestAnimationFrame(tick);
    });
    intervals.sort((a, b) => a - b);
    let mainMs = null;
    try { mainMs = work()?.meanMs ?? null; } catch { mainMs = null; }
    return { median: intervals[Math.floor(count / 2)], p95: intervals[Math.floor(count * 0.95)],
             presented: window.gsFrameCount.presented - start.presented,
             clearOnly: window.gsFrameCount.clearOnly - start.clearOnly, mainMs };
  }, frames);
  const after = cpu();
  const seconds = (after.at - before.at) / 1000;
  return { ...result, gpu: (after.gpu - before.gpu) / seconds, renderer: (after.renderer - before.renderer) / seconds };
}

const { browser, url, close } = await openBrowser();
const browserPid = browser.process().pid;
const results = new Map(pages.map((p) => [p.name, []]));
try {
  for (let round = 0; round < rounds; round++) {
    for (const entry of pages) {
      const context = await browser.createBrowserContext();
      const { page } = await openPage(context);
      await page.evaluateOnNewDocument(countPresentedFrames);
      const first = await loadGame(page, `${url}${entry.path}`);
      const run = await steady(page, browserPid, 600);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      const throttled = await steady(page, browserPid, 300);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      results.get(entry.name).push({ first, run, throttled });
      await context.close();
    }
  }
  const ms = (value) => (value === null ? '   -' : value.toFixed(1).padStart(5));
  console.log(`\nat 390x844, device scale 3, level 2 in steady play; medians of ${rounds} alternated rounds:`);
  console.log('page                 first frame  interval median/p95   GPU proc  page proc  presented  only-clear  main thread  main x4 CPU');
  for (const entry of pages) {
    const all = results.get(entry.name);
    const m = (pick) => median(all.map(pick));
    console.log(`${entry.name.padEnd(20)} ${m((r) => r.first).toFixed(0).padStart(8)} ms  ` +
                `${ms(m((r) => r.run.median))} /${ms(m((r) => r.run.p95))} ms      ` +
                `${m((r) => r.run.gpu).toFixed(2).padStart(5)} s/s  ${m((r) => r.run.renderer).toFixed(2).padStart(5)} s/s  ` +
                `${String(m((r) => r.run.presented)).padStart(5)}/600  ${String(m((r) => r.run.clearOnly)).padStart(6)}     ` +
                `${ms(m((r) => r.run.mainMs))} ms   ${ms(m((r) => r.throttled.mainMs))} ms`);
  }

  const { page } = await openPage(browser, { viewport: phone });
  await loadGame(page, `${url}${level}`);
  await sleep(3500);
  const file = join(outDir, 'phone-390x844@3.png');
  writeFileSync(file, await page.screenshot());
  console.log(`\nphone screenshot after 3.5 s left alone: ${file}`);
} finally {
  await close();
}
