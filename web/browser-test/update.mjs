// The browser test of a rebuild: a page kept by its service worker, then built anew (here a copy
// of the built page whose index.html changed, and its worker generated again by the build's own
// web/tools/service-worker.mjs), shows the new build at the first load after the rebuild, by
// reloading itself once, and then stays; and the game starts in it.
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, openPage, loadGame, pageDir, sourceDir } from './browser.mjs';
import { Checks, sleep } from './play.mjs';

const checks = new Checks();
const check = checks.check.bind(checks);
const dir = mkdtempSync(join(tmpdir(), 'gridsiege-page-'));
cpSync(pageDir, dir, { recursive: true, filter: (path) => !path.includes('CMakeFiles') });
const { browser, url, close } = await openBrowser({ dir });

// Which build the page shows: the mark a rebuild leaves in index.html, or none; null while the
// page is between two documents.
const shownBuild = (page) => page.evaluate(
  () => document.querySelector('meta[name="gridsiege-build"]')?.content ?? 'first').catch(() => null);

try {
  const { page, log } = await openPage(browser);
  await loadGame(page, `${url}?level=0&seed=7&mute`);
  const kept = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ? true
      : new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true)))),
    new Promise((resolve) => setTimeout(() => resolve(false), 30000)),
  ]));
  check(kept, 'the first build is kept by its service worker');

  const html = join(dir, 'index.html');
  writeFileSync(html, readFileSync(html, 'utf8').replace('<head>', '<head>\n<meta name="gridsiege-build" content="second">'));
  const tool = spawnSync(process.execPath, [join(sourceDir, 'web', 'tools', 'service-worker.mjs'), dir], { encoding: 'utf8' });
  check(tool.status === 0, 'the rebuilt page gets its own service worker', tool.stderr);

  let loads = 0;
  page.on('load', () => loads++);
  await page.reload({ waitUntil: 'load' });
  let shown = null;
  for (const until = Date.now() + 30000; Date.now() < until && shown !== 'second';) {
    shown = await shownBuild(page);
    if (shown !== 'second') await sleep(200);
  }
  check(shown === 'second', 'the first load after the rebuild ends in the rebuilt page', `it shows the ${shown} build`);
  const reloads = loads;
  await sleep(3000);
  check(loads === reloads && loads <= 2, 'the page reloads itself once, not again', `${loads} loads`);
  const started = await page.evaluate(() => Promise.race([gridsiege.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 30000))])).catch(() => false);
  check(started, 'the game starts in the rebuilt page');
  if (checks.failures) console.log(log.map((line) => `page: ${line}`).join('\n'));
} catch (error) {
  check(false, 'the update test ran to its end', error.stack || String(error));
} finally {
  await close();
  rmSync(dir, { recursive: true, force: true });
}
process.exit(checks.summary());
