// The browser test of the preference store in IndexedDB, each case in a browser context of its
// own (a fresh origin's storage): a page without IndexedDB, one whose opening is refused, one
// whose every write is refused, a database of another version and shape, one without the
// timestamp index, entries with bad timestamps, and two tabs of the game, one winning while the
// other, stale, is hidden. The page must always start; a store it cannot use is said so once
// on screen; nothing stored is wiped; the latest progress wins.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, loadGame, sourceDir } from './browser.mjs';
import { expectEventually, sleep } from './play.mjs';

const kNotice = 'Progress will not be kept in this browser.';
const tutorial = JSON.parse(readFileSync(join(sourceDir, 'scripts', 'automation', 'tutorial1.json'), 'utf8'));
let failures = 0, passes = 0;
function check(ok, what, detail = '') {
  if (ok) passes++; else failures++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${!ok && detail ? `: ${detail}` : ''}`);
  return ok;
}

const notices = (page) => page.evaluate(() => [...document.querySelectorAll('#store-notice')].map((n) => n.textContent));
// The game saves on each flip of the vibration switch.
async function flipVibration(page, times) {
  for (let i = 0; i < times; i++) await page.evaluate(() => gridsiege.step({ tap: 'ui:HapticsToggle' }));
  await sleep(300);  // the hand-over to IndexedDB
}

// Runs `prepare` on a page of the game's origin that is not the game, so that nothing of the
// game's touches the database meanwhile; resolves to what it resolved to.
async function onTheOrigin(page, url, prepare, arg) {
  await page.goto(`${url}not-the-game.html`);
  return page.evaluate(prepare, arg);
}

// In the page: the database /data as it stands, {version, stores: {name: {indexes, entries}}},
// each entry's contents as text.
function describeDatabase() {
  return new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onupgradeneeded = () => { open.transaction.abort(); };
    open.onerror = () => resolve({ missing: true });
    open.onsuccess = () => {
      const db = open.result;
      const names = [...db.objectStoreNames];
      const out = { version: db.version, stores: {} };
      if (!names.length) { db.close(); resolve(out); return; }
      const transaction = db.transaction(names);
      for (const name of names) {
        const store = transaction.objectStore(name);
        const keys = store.getAllKeys(), values = store.getAll();
        values.onsuccess = () => {
          out.stores[name] = { indexes: [...store.indexNames], entries: {} };
          keys.result.forEach((key, i) => {
            const v = values.result[i];
            out.stores[name].entries[key] = v && v.contents ? new TextDecoder().decode(v.contents) : JSON.stringify(v);
          });
        };
      }
      transaction.oncomplete = () => { db.close(); resolve(out); };
    };
  });
}

// In the page: creates /data at `version` with the given stores, indexes and entries.
function createDatabase({ version, stores }) {
  return new Promise((resolve) => {
    const open = indexedDB.open('/data', version);
    open.onupgradeneeded = () => {
      for (const { name, index, entries } of stores) {
        const store = open.result.createObjectStore(name);
        if (index) store.createIndex('timestamp', 'timestamp', { unique: false });
        for (const { key, value } of entries) {
          const stored = { ...value };
          if (typeof stored.contents === 'string') stored.contents = new TextEncoder().encode(stored.contents);
          if (stored.timestamp === 'now') stored.timestamp = new Date();
          if (stored.timestamp === 'invalid date') stored.timestamp = new Date(NaN);
          store.put(stored, key);
        }
      }
    };
    open.onsuccess = () => { open.result.close(); resolve(''); };
    open.onerror = () => resolve(String(open.error));
  });
}

const prefsAt = (level) => JSON.stringify({ version: 1, ints: { CurrentLevel: level, IsSoundOn: 1, IsVibrationOn: 1 } });
const fileEntry = (timestamp, level) => ({ key: '/data/prefs.json', value: { timestamp, mode: 33188, contents: prefsAt(level) } });

// A case: what is done to the page or its origin before the game loads, and what it must find.
const cases = [
  { name: 'no window.indexedDB',
    beforeScripts: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }),
    level: 0, told: true },
  { name: 'opening IndexedDB refused',
    beforeScripts: () => {
      IDBFactory.prototype.open = function () { throw new DOMException('The operation is insecure.', 'SecurityError'); };
    },
    level: 0, told: true },
  { name: 'every write over the quota',
    beforeScripts: () => {
      const refuse = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      IDBObjectStore.prototype.put = refuse;
      IDBObjectStore.prototype.add = refuse;
    },
    level: 0, told: true, saves: 3 },
  { name: 'a database of another version and shape',
    database: { version: 7, stores: [{ name: 'Other', index: false, entries: [{ key: 'k', value: { contents: 'theirs' } }] }] },
    level: 0, told: true, kept: true },
  { name: 'an entry of a newer version of the game',
    database: { version: 21, stores: [{ name: 'FILE_DATA', index: true, entries: [{ key: '/data/prefs.json',
      value: { timestamp: 'now', mode: 33188, contents: '{"version": 4, "ints": {"CurrentLevel": 9}}' } }] }] },
    level: 0, told: true, saves: 2, kept: true },
  { name: 'a database without the timestamp index',
    database: { version: 30, stores: [{ name: 'FILE_DATA', index: false, entries: [fileEntry('now', 2)] }] },
    level: 2, told: false, saves: 1, kept: 'version' },
  ...[['a missing timestamp', undefined], ['a timestamp that is no date', 'invalid date'],
      ['a text for a timestamp', 'yesterday'], ['a number for a timestamp', 12345]].map(([what, timestamp]) => ({
    name: `an entry with ${what}`,
    database: { version: 21, stores: [{ name: 'FILE_DATA', index: true, entries: [fileEntry(timestamp, 3)] }] },
    level: 3, told: false, saves: 1 })),
];

async function runCase(browser, url, c) {
  const context = await browser.createBrowserContext();
  try {
    const { page, log } = await openPage(context);
    if (c.database) {
      const made = await onTheOrigin(page, url, createDatabase, c.database);
      if (!check(!made, `${c.name}: the database is made`, made)) return;
    }
    const before = c.database ? await page.evaluate(describeDatabase) : null;
    if (c.beforeScripts) await page.evaluateOnNewDocument(c.beforeScripts);
    try {
      await loadGame(page, url);
    } catch (error) {
      check(false, `${c.name}: the page starts`, `${error.message} | ${log.join(' | ')}`);
      return;
    }
    const level = await expectEventually(page, { path: 'level.index', equals: c.level });
    check(level.ok, `${c.name}: the game plays level ${c.level + 1}`, level.error);
    if (c.saves) await flipVibration(page, c.saves);
    const shown = await notices(page);
    check(c.told ? shown.length === 1 && shown[0] === kNotice : shown.length === 0,
          `${c.name}: ${c.told ? 'the player is told once that progress will not be kept' : 'no notice'}`,
          JSON.stringify(shown));
    const errors = log.filter((line) => /page error|abort/i.test(line));
    check(errors.length === 0, `${c.name}: no error in the page`, errors.join(' | '));
    if (c.database) {
      const after = await onTheOrigin(page, url, describeDatabase);
      if (c.kept === true) {
        check(JSON.stringify(after) === JSON.stringify(before), `${c.name}: the database is left as it was`,
              `${JSON.stringify(before)} -> ${JSON.stringify(after)}`);
      } else {
        const file = after.stores && after.stores.FILE_DATA && after.stores.FILE_DATA.entries['/data/prefs.json'];
        check(after.version === before.version && JSON.stringify(after.stores.FILE_DATA.indexes) ===
              JSON.stringify(before.stores.FILE_DATA.indexes) && /"IsVibrationOn": 0/.test(file || '') &&
              /"CurrentLevel": 3|"CurrentLevel": 2/.test(file || ''),
              `${c.name}: the game's saves are kept in the database as it stands`, JSON.stringify(after));
      }
    }
  } finally {
    await context.close();
  }
}

// Plays the first tutorial through the automation's own steps, in game time.
async function winTheTutorial(page) {
  for (const step of tutorial.steps) {
    if ('expect' in step) continue;  // the purse runs with the page's clock
    const answer = await page.evaluate((s) => gridsiege.step(s), step);
    if (!answer.ok && answer.error) return `${JSON.stringify(step)}: ${answer.error}`;
  }
  return (await expectEventually(page, { path: 'prefs.CurrentLevel', equals: 1 })).ok ? '' : 'no win stored';
}

// Tab A wins; tab B, open since before the win, is shown and hidden again (it saves then); A is
// reloaded: the win is still there.
async function twoTabs(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    // A page draws only while it is in front.
    const a = await openPage(context);
    await loadGame(a.page, url);
    const b = await openPage(context);
    await loadGame(b.page, url);
    await a.page.bringToFront();
    const won = await winTheTutorial(a.page);
    if (!check(!won, 'two tabs: tab A wins the first tutorial', won)) return;
    await sleep(500);
    await b.page.bringToFront();
    await b.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(500);
    await a.page.bringToFront();
    await a.page.reload({ waitUntil: 'load' });
    await a.page.evaluate(() => gridsiege.ready);
    const kept = await expectEventually(a.page, { path: 'prefs.CurrentLevel', equals: 1 });
    check(kept.ok, 'two tabs: the win survives the stale tab\'s save and a reload', kept.error);
  } finally {
    await context.close();
  }
}

const { browser, url, close } = await openBrowser();
try {
  for (const c of cases) await runCase(browser, url, c);
  await twoTabs(browser, url);
} catch (error) {
  check(false, 'the store test ran to its end', error.stack || String(error));
} finally {
  await close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
