// Where the page's time to its first frame goes (a measurement, not a test): fresh loads of the
// game's page and of the bare page, alternated, each with the moments the browser and the page
// pass on the way recorded from before the page's own script runs: the downloads (resource
// timing), the WebAssembly compile and instantiation, the runtime's start (main), the WebGL
// context, the shaders' compiles and links, the first animation frame and the first frame
// announced (gridsiege.ready, the figure figures.mjs reports).
//
//   node web/browser-test/startup.mjs [ROUNDS] [PAGE]     after scripts/build-web.sh
//
// PAGE "bare" or "game" measures that page alone. To set a change against the build before it,
// serve a folder that holds both builds' page folders and name the pages in it, alternated in
// that order (a game's page plays the same level as the game's row):
//
//   GS_WEB_PAGE_DIR=DIR node web/browser-test/startup.mjs 9 before/bare.html before/index.html after/index.html
//
// GS_STARTUP_TRACE=FILE also writes a DevTools trace of the last page's last load, with the
// JavaScript and WebAssembly profiler's samples (a build linked with --profiling-funcs names its
// functions), for chrome://tracing or the DevTools' performance panel.
import { openBrowser, openPage, loadGame } from './browser.mjs';

const rounds = Number(process.argv[2] || 5);
const named = process.argv.slice(3);
const level = '?level=2&seed=7&mute';
const pages = named.some((name) => name.endsWith('.html'))
  ? named.map((path) => ({ name: path, path: /(^|\/)bare\.html$/.test(path) ? path : `${path}${level}` }))
  : [
    { name: 'bare page', path: 'bare.html' },
    { name: 'game', path: `index.html${level}` },
  ].filter((entry) => !named.length || entry.name.startsWith(named[0]));

// Runs in the page before its scripts: wraps what start-up calls and notes when (ms after the
// navigation began).
function recordStartup() {
  const marks = [];
  const spans = new Map();
  window.gsStartup = { marks, spans };
  const mark = (name) => marks.push([name, performance.now()]);
  const span = (name, start) => {
    const entry = spans.get(name) || { count: 0, ms: 0, first: start, last: 0 };
    entry.count++;
    entry.ms += performance.now() - start;
    entry.last = performance.now();
    spans.set(name, entry);
  };
  const wrapSync = (owner, name, label) => {
    const original = owner[name];
    if (!original) return;
    owner[name] = function (...args) {
      const start = performance.now();
      try { return original.apply(this, args); } finally { span(label, start); }
    };
  };
  const wrapAsync = (owner, name, label) => {
    const original = owner[name];
    if (!original) return;
    owner[name] = function (...args) {
      const start = performance.now();
      mark(`${label} called`);
      return original.apply(this, args).then((value) => { span(label, start); mark(`${label} done`); return value; });
    };
  };
  wrapAsync(WebAssembly, 'instantiateStreaming', 'WebAssembly.instantiateStreaming');
  wrapAsync(WebAssembly, 'instantiate', 'WebAssembly.instantiate');
  wrapAsync(WebAssembly, 'compileStreaming', 'WebAssembly.compileStreaming');
  const gl = WebGL2RenderingContext.prototype;
  for (const name of ['compileShader', 'linkProgram', 'getShaderParameter', 'getProgramParameter',
                      'getShaderInfoLog', 'getProgramInfoLog', 'texImage2D', 'texSubImage2D', 'bufferData',
                      'getExtension', 'getSupportedExtensions', 'drawElements', 'drawArrays', 'clear'])
    wrapSync(gl, name, `gl.${name}`);
  wrapSync(HTMLCanvasElement.prototype, 'getContext', 'canvas.getContext');
  const openDb = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    mark('indexedDB.open called');
    const request = openDb.apply(this, args);
    request.addEventListener('success', () => mark('indexedDB.open done'));
    return request;
  };
  const raf = window.requestAnimationFrame;
  let first = true;
  window.requestAnimationFrame = function (callback) {
    return raf.call(window, (now) => {
      if (first) { first = false; mark('first animation frame'); }
      callback(now);
    });
  };
}

const { browser, url, close } = await openBrowser();
const results = new Map(pages.map((entry) => [entry.name, []]));
try {
  for (let round = 0; round < rounds; round++) {
    for (const entry of pages) {
      const context = await browser.createBrowserContext();
      const { page } = await openPage(context);
      await page.evaluateOnNewDocument(recordStartup);
      const traced = process.env.GS_STARTUP_TRACE && round === rounds - 1 && entry === pages[pages.length - 1];
      if (traced) {
        await page.tracing.start({ path: process.env.GS_STARTUP_TRACE, categories: [
          'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute', 'v8', 'v8.wasm', 'blink',
          'gpu', 'toplevel', 'loading', 'blink.user_timing', 'disabled-by-default-v8.cpu_profiler'] });
      }
      const firstFrame = await loadGame(page, `${url}${entry.path}`);
      if (traced) await page.tracing.stop();
      const record = await page.evaluate(() => {
        const resources = performance.getEntriesByType('resource').map((r) => ({
          name: r.name.replace(/^.*\//, '').replace(/\?.*$/, ''), start: r.startTime, end: r.responseEnd }));
        const nav = performance.getEntriesByType('navigation')[0];
        return {
          marks: window.gsStartup.marks, spans: [...window.gsStartup.spans.entries()], resources,
          html: nav.responseEnd, domContentLoaded: nav.domContentLoadedEventEnd, load: nav.loadEventEnd,
        };
      });
      results.get(entry.name).push({ firstFrame, ...record });
      await context.close();
    }
  }
} finally {
  await close();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const f = (value) => (value === undefined ? '     -' : value.toFixed(1).padStart(6));
for (const entry of pages) {
  const runs = results.get(entry.name);
  console.log(`\n${entry.name}: medians of ${runs.length} fresh loads (ms after the navigation began)`);
  const row = (label, pick) => {
    const values = runs.map(pick).filter((v) => v !== undefined);
    if (values.length) console.log(`  ${label.padEnd(44)} ${f(median(values))}`);
  };
  row('page (html) received', (r) => r.html);
  for (const name of [...new Set(runs.flatMap((r) => r.resources.map((x) => x.name)))]) {
    row(`${name} requested`, (r) => r.resources.find((x) => x.name === name)?.start);
    row(`${name} received`, (r) => r.resources.find((x) => x.name === name)?.end);
  }
  row('DOMContentLoaded', (r) => r.domContentLoaded);
  for (const name of [...new Set(runs.flatMap((r) => r.marks.map((m) => m[0])))])
    row(name, (r) => r.marks.find((m) => m[0] === name)?.[1]);
  row('load event', (r) => r.load);
  row('first frame announced', (r) => r.firstFrame);
  console.log('  calls: count, total ms, first call at .. last return at');
  for (const name of [...new Set(runs.flatMap((r) => r.spans.map((s) => s[0])))]) {
    const picked = runs.map((r) => r.spans.find((s) => s[0] === name)?.[1]).filter(Boolean);
    console.log(`  ${name.padEnd(36)} ${String(median(picked.map((s) => s.count))).padStart(5)} ` +
                `${f(median(picked.map((s) => s.ms)))} ms   ${f(median(picked.map((s) => s.first)))} .. ${f(median(picked.map((s) => s.last)))}`);
  }
}
