// What the page shows, against what the desktop build draws of the same state: the canvas as
// the browser composited it (a screenshot of the page, so a frame that the browser blanked or
// never showed counts), the desktop's headless picture of the same level, seed and steps at the
// canvas's size (gridsiege --headless --size), and the share of pixels that differ between the
// two by pixelmatch's measure. The pictures are kept in build/web/pictures/ to be looked at.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import pixelmatch from 'pixelmatch';
import { PNG } from 'pngjs';
import { sourceDir } from './browser.mjs';

export const desktopGame = process.env.GS_DESKTOP_GAME || join(sourceDir, 'build', 'default', 'app', 'gridsiege');
export const pictureDir = join(sourceDir, 'build', 'web', 'pictures');
mkdirSync(pictureDir, { recursive: true });

// The game time of the page's last frame, in seconds.
export const gameTime = (page) => page.evaluate(() => gridsiege.step({ dump: '-' }).time);

// The canvas's part of a screenshot of the page, taken at the canvas's own pixel size (the
// browser scales a canvas of fewer pixels than the screen's up to it), and that size.
export async function canvasShot(page) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height,
             scale: Module.canvas.width / (r.width * devicePixelRatio),
             pixels: [Module.canvas.width, Module.canvas.height] };
  });
  const { pixels, ...clip } = box;
  return { image: PNG.sync.read(await page.screenshot({ clip })), width: pixels[0], height: pixels[1] };
}

// Runs the desktop build headless with `args` at width x height: `steps`, then `last` given the
// path of a file to write; answers that file's content.
function runDesktop({ args = [], steps, width = 540, height = 960 }, last) {
  const dir = mkdtempSync(join(tmpdir(), 'gridsiege-desktop-'));
  try {
    const file = join(dir, 'out');
    writeFileSync(join(dir, 'script.json'), JSON.stringify({ steps: [...steps, last(file)] }));
    execFileSync(desktopGame, ['--headless', '--mute', '--data-dir', join(dir, 'data'), '--size', `${width}x${height}`,
                               '--script', join(dir, 'script.json'), ...args], { stdio: ['ignore', 'ignore', 'pipe'] });
    return readFileSync(file);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The desktop build's headless picture after `steps`, run with `args` at width x height.
export const desktopShot = (run) => PNG.sync.read(runDesktop(run, (file) => ({ screenshot: file })));
// The desktop build's state dump after `steps`.
export const desktopDump = (run) => JSON.parse(runDesktop(run, (file) => ({ dump: file })));

// The share (0..1) of the pixels of `web` and `desktop` that differ, over the part both cover
// (the page's screenshot may round the canvas's box by a pixel or two); writes NAME-web.png,
// NAME-desktop.png and NAME-diff.png.
export function differingShare(name, web, desktop) {
  const width = Math.min(web.width, desktop.width), height = Math.min(web.height, desktop.height);
  const crop = (image) => {
    const out = new PNG({ width, height });
    PNG.bitblt(image, out, 0, 0, width, height, 0, 0);
    return out;
  };
  const a = crop(web), b = crop(desktop), diff = new PNG({ width, height });
  const differing = pixelmatch(a.data, b.data, diff.data, width, height);
  writeFileSync(join(pictureDir, `${name}-web.png`), PNG.sync.write(a));
  writeFileSync(join(pictureDir, `${name}-desktop.png`), PNG.sync.write(b));
  writeFileSync(join(pictureDir, `${name}-diff.png`), PNG.sync.write(diff));
  return differing / (width * height);
}

// At most this share of pixels may differ: a page in real time is a few frames off the desktop's
// fixed steps (a coin's pop, a payout's number), and chromium's software rasteriser rounds
// shading differently; a page that lost its scenery differs in most of its pixels.
export const kMostDiffering = 0.15;

// Checks what the page shows now against the desktop's picture of `desktop` ({args, steps}).
export async function checkPicture(checks, page, name, desktop) {
  const shot = await canvasShot(page);
  const reference = desktopShot({ ...desktop, width: shot.width, height: shot.height });
  const share = differingShare(name, shot.image, reference);
  const sized = Math.abs(shot.image.width - shot.width) <= 2 && Math.abs(shot.image.height - shot.height) <= 2;
  return checks.check(share <= kMostDiffering && sized,
                      `${name}: ${(share * 100).toFixed(1)}% of the ${shot.width}x${shot.height} pixels differ from the desktop's`,
                      sized ? `more than ${kMostDiffering * 100}% (build/web/pictures/${name}-*.png)`
                            : `the page showed ${shot.image.width}x${shot.image.height}`);
}
