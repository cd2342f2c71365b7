// The browser test of what the page shows: in each state (a level in play, the tab hidden and
// shown again, the WebGL context lost and restored, the pause panel, a resize, a turn to landscape, the game-over panel, the kit
// gallery's list and each of its stages, a level on a desktop-sized page; the level-up panel is
// play-tutorial.mjs's) the page is left alone for a few seconds of
// real time, then its screenshot is compared with the desktop build's headless picture of the
// same level, seed, steps and game time (pictures.mjs). Touches go through the DevTools
// protocol as a finger's would.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, loadGame, phone, sourceDir } from './browser.mjs';
import { Checks, Finger, expectEventually, playSteps, sleep } from './play.mjs';
import { checkPicture, desktopDump, gameTime } from './pictures.mjs';

const kAloneMs = 3500;
// The page's pause panel offers Full screen, no Quit (a page cannot close itself): so does the
// desktop's here.
const kLevel = ['--level', '2', '--seed', '7', '--no-quit'];
const checks = new Checks();
const check = checks.check.bind(checks);

async function leftAlone(page) {
  await sleep(kAloneMs);
  return gameTime(page);
}

// The pause panel's "Full screen" button: a tap fills the screen with the canvas's container,
// whose layout of the canvas holds there; a second tap leaves full screen.
async function fullScreen(page, finger, pauseSteps) {
  const filling = () => page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
  await finger.tap('ui:FullScreenButton');
  const entered = await expectFullScreen(page, filling, 'stage');
  check(entered === 'stage', 'a tap on Full screen fills the screen with the canvas\'s container', entered);
  await sleep(kAloneMs);
  await checkPicture(checks, page, 'pause-full-screen', { args: kLevel, steps: [...pauseSteps, { tap: 'ui:FullScreenButton' }, { wait: 3 }] });
  await finger.tap('ui:FullScreenButton');
  const left = await expectFullScreen(page, filling, null);
  check(left === null, 'a second tap leaves full screen', left);
}

// The browser changes full screen a little after the request: the element once it has.
async function expectFullScreen(page, filling, expected) {
  const deadline = Date.now() + 5000;
  let element = await filling();
  while (element !== expected && Date.now() < deadline) {
    await sleep(100);
    element = await filling();
  }
  return element;
}

// The browser takes the page's WebGL context away (as a phone does to a page in the background, or
// after a GPU reset) and, the page having asked to keep it, gives it back a second later, through
// the context's own WEBGL_lose_context. Answers the game time that passed while it was lost and
// whether the context came back.
async function loseContext(page) {
  return page.evaluate(async () => {
    const canvas = Module.canvas, context = canvas.getContext('webgl2');
    const lose = context.getExtension('WEBGL_lose_context');
    const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const event = (name) => Promise.race([
      new Promise((resolve) => canvas.addEventListener(name, () => resolve(true), { once: true })), wait(3000)]);
    const lost = event('webglcontextlost');
    lose.loseContext();
    await lost;
    const start = gridsiege.step({ dump: '-' }).time;
    await wait(1000);
    const restored = event('webglcontextrestored');
    lose.restoreContext();
    const back = (await restored) === true && !context.isContextLost();
    return { ran: gridsiege.step({ dump: '-' }).time - start, back };
  });
}

async function phoneStates(browser, url) {
  const { page } = await openPage(browser);
  const cdp = await page.createCDPSession();
  const finger = new Finger(page, cdp);
  await loadGame(page, `${url}?level=2&seed=7&mute`);
  let time = await leftAlone(page);
  await checkPicture(checks, page, 'play', { args: kLevel, steps: [{ wait: time }] });

  const other = await browser.newPage();
  await other.bringToFront();
  const hidden = await page.evaluate(() => document.visibilityState);
  check(hidden === 'hidden', 'the tab is hidden behind another', hidden);
  await sleep(1500);
  await page.bringToFront();
  await other.close();
  time = await leftAlone(page);
  await checkPicture(checks, page, 'hidden-and-shown', { args: kLevel, steps: [{ wait: time }] });

  const { ran, back } = await loseContext(page);
  check(ran >= 0.5, 'the game runs on while the WebGL context is lost', `${ran.toFixed(2)} s of game time in a second`);
  check(back, 'the browser gives the WebGL context back', 'no webglcontextrestored, or still lost');
  time = await leftAlone(page);
  await checkPicture(checks, page, 'context-lost-and-restored', { args: kLevel, steps: [{ wait: time }] });

  await finger.tap('ui:PauseButton');
  const paused = await gameTime(page);
  await sleep(kAloneMs);
  const pauseSteps = [{ wait: paused }, { tap: 'ui:PauseButton' }, { wait: 3 }];
  await checkPicture(checks, page, 'pause', { args: kLevel, steps: pauseSteps });
  await fullScreen(page, finger, pauseSteps);
  await finger.tap('ui:ResumeButton');

  await page.setViewport({ ...phone, width: 360, height: 800 });
  time = await leftAlone(page);
  await checkPicture(checks, page, 'resized-360x800', { args: kLevel, steps: [{ wait: time }] });

  await page.setViewport({ ...phone, width: 844, height: 390, isLandscape: true });
  time = await leftAlone(page);
  await checkPicture(checks, page, 'landscape-844x390', { args: kLevel, steps: [{ wait: time }] });
  await page.close();
}

// The first authored level lost: the sound script's first moves (a bomb bought and moved to
// the back row; its refused purchase at the start is left out, since the page's purse, paid in
// real time while the page loads and the touches travel, may afford it), then the opponent's
// timed shot ends the level; its game-over panel is left alone. The desktop plays the same
// moves and then runs on to the page's game time.
async function gameOver(browser, url) {
  const script = JSON.parse(readFileSync(join(sourceDir, 'scripts', 'automation', 'sound.json'), 'utf8'));
  const moved = script.steps.findIndex((step) => step.expect && step.expect.path === 'player.3.item.type');
  const steps = script.steps.slice(0, moved + 1).filter((step) => step.tap !== 'shop:Home');
  const { page } = await openPage(browser);
  await loadGame(page, `${url}?level=2&seed=7&mute`);
  let problem = await playSteps(page, await page.createCDPSession(), steps);
  if (!problem) {
    const over = await expectEventually(page, { path: 'hud.gameOver', equals: true }, 40000);  // the shot comes at 23-28 s
    problem = over.ok ? '' : over.error;
  }
  if (check(!problem, 'the first authored level is lost by touch', problem)) {
    const time = await leftAlone(page);
    const desktopMovedAt = desktopDump({ args: kLevel, steps }).time;
    await checkPicture(checks, page, 'game-over', { args: kLevel, steps: [...steps, { wait: time - desktopMovedAt }] });
  }
  await page.close();
}

async function desktopSizedStates(browser, url) {
  const { page } = await openPage(browser, { viewport: { width: 540, height: 960, deviceScaleFactor: 1 } });
  await loadGame(page, `${url}?level=2&seed=7&mute`);
  let time = await leftAlone(page);
  await checkPicture(checks, page, 'desktop-sized-play', { args: kLevel, steps: [{ wait: time }] });

  await loadGame(page, `${url}?gallery&seed=7&mute`);
  const stages = (await page.evaluate(() => gridsiege.step({ dump: '-' }))).gallery.stages;
  time = await leftAlone(page);
  await checkPicture(checks, page, 'gallery', { args: ['--gallery', '--seed', '7'], steps: [{ wait: time }] });
  for (const stage of stages) {
    await loadGame(page, `${url}?gallery=${encodeURIComponent(stage)}&seed=7&mute`);
    time = await leftAlone(page);
    await checkPicture(checks, page, `gallery-${stage.replace(/\W+/g, '-')}`,
                       { args: ['--gallery', stage, '--seed', '7'], steps: [{ wait: time }] });
  }
  await page.close();
}

const { browser, url, close } = await openBrowser();
try {
  await phoneStates(browser, url);
  await gameOver(browser, url);
  await desktopSizedStates(browser, url);
} catch (error) {
  check(false, 'the picture test ran to its end', error.stack || String(error));
} finally {
  await close();
}
process.exit(checks.summary());
