// The browser test: the page loads in headless chromium; the first tutorial is played through
// touch events (the DevTools protocol's, as a finger would) aimed at the automation's named
// targets and won, and its level-up panel left alone looks like the desktop's (pictures.mjs);
// a screenshot is not blank and shows the HUD; a reload keeps "CurrentLevel";
// a store damaged in IndexedDB is set aside and the game starts from defaults; the game's
// pulses vibrate the phone, and a browser without vibration gets no vibration toggle; the page
// is kept by its service worker and, with the server stopped, starts and plays the tutorial.
// The script of the tutorial is the headless playthrough's own (scripts/automation/), so the
// two test the same moves. The page runs in real time, so its expectations are polled, each
// touch change waits for a frame of the game (a loaded machine draws slowly: a press and its
// release must still reach the game in frames of their own), and the purse, which the home
// keeps paying into while time runs, is not held to the headless run's exact sums.
import { readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, loadGame, sourceDir } from './browser.mjs';
import { Checks, Finger, expectEventually, locate, playSteps, sleep } from './play.mjs';
import { checkPicture } from './pictures.mjs';

const kFirstFrameBoundMs = 20000;  // a hang, not a figure: web/browser-test/figures.mjs measures it
const script = JSON.parse(readFileSync(join(sourceDir, 'scripts', 'automation', 'tutorial1.json'), 'utf8'));
const outDir = join(sourceDir, 'build', 'web', 'browser-test');
mkdirSync(outDir, { recursive: true });

const checks = new Checks();
const check = checks.check.bind(checks);

// Decodes the PNG in the page itself and measures it: its distinct colours, and those of a box
// 48 CSS pixels wide around `at` (a drawn button holds an icon and its edges; a blank or
// undrawn area is one or two colours).
async function measureScreenshot(page, png, at, scale) {
  return page.evaluate(async (base64, centre, ratio) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const all = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < all.length; i += 4 * 7) colours.add((all[i] >> 3) << 10 | (all[i + 1] >> 3) << 5 | (all[i + 2] >> 3));
    const half = Math.round(24 * ratio);
    const box = context.getImageData(Math.round(centre.x * ratio) - half, Math.round(centre.y * ratio) - half, 2 * half, 2 * half).data;
    const boxColours = new Set();
    for (let i = 0; i < box.length; i += 4) boxColours.add((box[i] >> 4) << 8 | (box[i + 1] >> 4) << 4 | (box[i + 2] >> 4));
    return { width: image.width, height: image.height, colours: colours.size, boxColours: boxColours.size };
  }, png, at, scale);
}

// The page keeps each file of its data folder as one entry of the database named after the
// folder: {timestamp, mode, contents} (engine/platform/Html5PreferenceStore.js). From a page of the same origin that is not the game
// (the server's 404 page), so nothing writes the folder back meanwhile.
async function damageStoredPreferences(page, url) {
  await page.goto(`${url}not-the-game.html`);
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onerror = () => resolve('cannot open the IndexedDB database /data');
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const get = store.get('/data/prefs.json');
      get.onsuccess = () => {
        if (!get.result) { resolve('no /data/prefs.json in IndexedDB'); return; }
        const entry = get.result;
        entry.contents = new TextEncoder().encode('{"CurrentLevel": 1, "Sou');
        entry.timestamp = new Date();
        store.put(entry, '/data/prefs.json').onsuccess = () => resolve('');
      };
    };
  }));
}

async function storedNames(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result);
    };
    open.onerror = () => resolve([]);
  }));
}

const { browser, url, close, stopServer } = await openBrowser();
try {
  const { page, log } = await openPage(browser);
  const cdp = await page.createCDPSession();
  const firstFrame = await loadGame(page, `${url}?seed=7`);
  check(firstFrame < kFirstFrameBoundMs, `first frame ${Math.round(firstFrame)} ms after navigation`);
  const renderer = await page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl2');
    return gl ? gl.getParameter(gl.VERSION) : 'none';
  });
  check(/WebGL 2/.test(renderer), `WebGL 2 in the page (${renderer})`);

  const hudShown = await expectEventually(page, { path: 'hud.buttons.Tools.shown', equals: true });
  const png = await page.screenshot({ encoding: 'base64' });
  writeFileSync(join(outDir, 'tutorial-start.png'), Buffer.from(png, 'base64'));
  const shot = await measureScreenshot(page, png, await locate(page, 'shop:Tools', 'tap'), 3);
  check(shot.width === 1170 && shot.height === 2532, `the screenshot is the phone's ${shot.width}x${shot.height}`);
  check(shot.colours > 64, `the screenshot is not blank (${shot.colours} colours)`);
  check(hudShown.ok && shot.boxColours >= 8, `the screenshot shows the HUD's shop button (${shot.boxColours} colours in it)`,
        hudShown.error);

  const problem = await playSteps(page, cdp, script.steps);
  if (check(!problem, 'the first tutorial, played by touch, is won', problem)) {
    await sleep(3500);  // the level-up panel, left alone
    await checkPicture(checks, page, 'level-up', { args: ['--seed', '7'], steps: [...script.steps, { wait: 3.5 }] });
  }

  await sleep(500);  // the save's hand-over to IndexedDB
  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => gridsiege.ready);
  const kept = await expectEventually(page, { path: 'prefs.CurrentLevel', equals: 1 });
  check(kept.ok, 'a reload keeps "CurrentLevel"', kept.error);
  const level = await expectEventually(page, { path: 'level.index', equals: 1 });
  check(level.ok, 'the reloaded page plays the next level', level.error);

  const errors = log.filter((line) => /error|abort/i.test(line));
  check(errors.length === 0, 'no errors in the page\'s console', errors.join(' | '));

  const damaged = await damageStoredPreferences(page, url);
  if (check(!damaged, 'the stored preferences damaged in IndexedDB', damaged)) {
    log.length = 0;
    await loadGame(page, url);
    const fresh = await expectEventually(page, { path: 'level.index', equals: 0 });
    check(fresh.ok, 'a damaged store: the game starts from defaults', fresh.error);
    check(log.some((line) => /prefs\.json is damaged/.test(line)), 'a damaged store: a warning names it',
          log.join(' | '));
    await sleep(500);  // the set-aside file's hand-over to IndexedDB
    const names = await storedNames(page);
    check(names.some((name) => /^\/data\/prefs\.json\.damaged-/.test(name)),
          'a damaged store: set aside in IndexedDB', names.join(', '));
  }
  {
    // The vibration switched off and on again: switching it on confirms with a medium pulse,
    // which the browser is asked to play (the page's calls are recorded and passed on).
    const { page: phonePage } = await openPage(browser);
    await phonePage.evaluateOnNewDocument(() => {
      const vibrate = navigator.vibrate.bind(navigator);
      window.gsVibrations = [];
      navigator.vibrate = (pattern) => { window.gsVibrations.push(pattern); return vibrate(pattern); };
    });
    await loadGame(phonePage, `${url}?level=2`);
    const finger = new Finger(phonePage, await phonePage.createCDPSession());
    await finger.tap('toggle:haptics');
    await finger.tap('toggle:haptics');
    const vibrations = await phonePage.evaluate(() => window.gsVibrations);
    check(JSON.stringify(vibrations) === '[50]', 'the vibration switched on again vibrates the phone (50 ms, as the rumble)',
          JSON.stringify(vibrations));
    await phonePage.close();
  }
  {
    // A browser that cannot vibrate (iOS, most desktop browsers): no vibration switch.
    const { page: still } = await openPage(browser);
    await still.evaluateOnNewDocument(() => { delete Navigator.prototype.vibrate; });
    await loadGame(still, url);
    const toggle = await still.evaluate(() => gridsiege.locate('ui:HapticsToggle'));
    check(Boolean(toggle.error), 'no vibration in the browser: the HUD offers no vibration toggle', JSON.stringify(toggle));
    await still.close();
  }
  {
    // Offline: the page, visited once, is kept by its service worker; with the server stopped
    // a reload starts it and the first tutorial is played and won.
    const { page: visited } = await openPage(browser);
    await loadGame(visited, `${url}?level=0&seed=7`);
    const kept = await visited.evaluate(() => Promise.race([
      navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ? true
        : new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true)))),
      new Promise((resolve) => setTimeout(() => resolve(false), 30000)),
    ]));
    check(kept, 'the page is kept by its service worker');
    await stopServer();
    const gone = await fetch(url).then(() => false, () => true);
    await visited.reload({ waitUntil: 'load' });
    const started = await visited.evaluate(() => Promise.race([gridsiege.ready.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 30000))]));
    check(gone && started, 'with the server stopped a reload starts the game', gone ? '' : 'the server still answers');
    if (started) {
      const offline = await playSteps(visited, await visited.createCDPSession(), script.steps);
      check(!offline, 'offline, the first tutorial is played and won', offline);
    }
    await visited.close();
  }
  if (checks.failures) console.log(log.map((line) => `page: ${line}`).join('\n'));
} catch (error) {
  check(false, 'the browser test ran to its end', error.stack || String(error));
} finally {
  await close();
}
process.exit(checks.summary());
