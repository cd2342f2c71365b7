// Figures of the web build (a measurement, not a test): the page's download, compressed as the
// server sends it; the first frame after navigation in headless chromium, over fresh loads; a
// steady frame of the first authored level at the desktop window's size (540 x 960, pixel
// ratio 1) in chromium's software WebGL, beside the desktop window's own figure
// (bench_game_window, run under xvfb-run when it is built); and a phone-sized screenshot.
//
//   node web/browser-test/figures.mjs [LOADS]     after scripts/build-web.sh
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, openPage, loadGame, pageDir, sourceDir } from './browser.mjs';

const loads = Number(process.argv[2] || 7);
const outDir = join(sourceDir, 'build', 'web', 'figures');
mkdirSync(outDir, { recursive: true });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

console.log('download (gzip -9, as web/serve.mjs sends it):');
let total = 0;
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const raw = readFileSync(join(pageDir, name));
  const packed = gzipSync(raw, { level: 9 }).length;
  total += packed;
  console.log(`  ${name.padEnd(11)} ${kb(raw.length).padStart(9)} -> ${kb(packed).padStart(9)}`);
}
console.log(`  total       ${kb(total).padStart(22)}  (${(total / 1e6).toFixed(2)} MB)`);

const { browser, url, close } = await openBrowser();
try {
  // What the browser actually received on one load, from the DevTools protocol.
  {
    const { page } = await openPage(browser);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    let received = 0;
    cdp.on('Network.loadingFinished', (event) => { received += event.encodedDataLength; });
    await loadGame(page, url);
    await page.close();
    console.log(`received over the wire on one load: ${kb(received)}`);
  }

  const firsts = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.createBrowserContext();
    const { page } = await openPage(context);
    firsts.push(await loadGame(page, url));
    await context.close();
  }
  console.log(`first frame after navigation, ${loads} fresh loads: median ${median(firsts).toFixed(0)} ms, ` +
              `min ${Math.min(...firsts).toFixed(0)} ms, max ${Math.max(...firsts).toFixed(0)} ms`);

  {
    const { page } = await openPage(browser, { viewport: { width: 540, height: 960, deviceScaleFactor: 1 } });
    await loadGame(page, `${url}?level=2&mute`);
    const frames = await page.evaluate(async () => {
      const wait = (n) => new Promise((resolve) => {
        let left = n;
        const tick = () => (--left > 0 ? requestAnimationFrame(tick) : resolve());
        requestAnimationFrame(tick);
      });
      await wait(120);  // the cells' pop-in and the first payouts
      gridsiege.frameWork();
      const intervals = [];
      let last = performance.now();
      await new Promise((resolve) => {
        const tick = (now) => {
          intervals.push(now - last);
          last = now;
          if (intervals.length < 600) requestAnimationFrame(tick); else resolve();
        };
        requestAnimationFrame(tick);
      });
      intervals.sort((a, b) => a - b);
      return { median: intervals[300], p95: intervals[570], work: gridsiege.frameWork() };
    });
    console.log(`steady frame in chromium's software WebGL (540x960, level 2, 600 frames): ` +
                `${frames.median.toFixed(1)} ms between frames (median; p95 ${frames.p95.toFixed(1)} ms, ` +
                `the browser paces at 60 Hz), main thread ${frames.work.meanMs.toFixed(2)} ms per frame`);
    await page.close();
  }

  {
    const { page } = await openPage(browser);
    await loadGame(page, url);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const file = join(outDir, 'phone-390x844@3.png');
    writeFileSync(file, await page.screenshot());
    console.log(`phone screenshot: ${file}`);
  }
} finally {
  await close();
}

const desktop = join(sourceDir, 'build', 'default', 'bench', 'bench_game_window');
if (existsSync(desktop)) {
  const out = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', desktop, '600'], { encoding: 'utf8' });
  console.log(`the desktop window (bench_game_window under xvfb-run, llvmpipe, unpaced): ${out.trim()}`);
} else {
  console.log('(build bench_game_window in build/default for the desktop window\'s figure)');
}
