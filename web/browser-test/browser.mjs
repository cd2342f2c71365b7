// Debian's chromium, headless, with WebGL 2 on its software rasteriser (SwiftShader through
// ANGLE), a fresh profile and nothing reaching out to the network; and the page served on
// 127.0.0.1. Shared by the browser test and the figures script.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = join(here, '..', '..');
export const pageDir = process.env.GS_WEB_PAGE_DIR || join(sourceDir, 'build', 'web', 'web');
export const chromiumPath = process.env.GS_CHROMIUM || '/usr/bin/chromium';

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// `dir`: the folder served (the built page's by default).
export async function openBrowser({ dir = pageDir } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'gridsiege-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--no-default-browser-check', '--mute-audio'];
  // Chromium's sandbox refuses to start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const server = await startServer(dir, { host: '127.0.0.1', port: 0 });
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromiumPath, headless: true, userDataDir: profile,
                                       args, protocolTimeout: 120000 });
  } catch (error) {
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const url = `http://127.0.0.1:${server.address().port}/`;
  // The network gone: nothing answers on the page's address any more.
  const stopServer = () => new Promise((done) => {
    server.close(() => done());
    server.closeAllConnections();
  });
  const close = async () => {
    await browser.close().catch(() => {});
    if (server.listening) await stopServer();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, url, close, stopServer };
}

// A page with the game's console lines kept (and shown when asked), at the phone's size.
export async function openPage(browser, { viewport = phone, echo = false } = {}) {
  const page = await browser.newPage();
  const log = [];
  page.on('console', (message) => {
    log.push(message.text());
    if (echo) console.log(`page: ${message.text()}`);
  });
  page.on('pageerror', (error) => log.push(`page error: ${error.message}`));
  await page.setViewport(viewport);
  return { page, log };
}

// Navigates and waits for the game's first frame; its time after the navigation began, in ms.
export async function loadGame(page, url, { timeoutMs = 60000 } = {}) {
  await page.goto(url, { waitUntil: 'load', timeout: timeoutMs });
  const firstFrame = await page.evaluate((limit) => Promise.race([
    gridsiege.ready.then(() => gridsiege.firstFrameAt),
    new Promise((resolve) => setTimeout(() => resolve(null), limit)),
  ]), timeoutMs);
  const problem = await page.evaluate(() => gridsiege.problem);
  if (problem) throw new Error(`the page reports: ${problem}`);
  if (firstFrame === null) throw new Error(`no first frame within ${timeoutMs} ms`);
  return firstFrame;
}
