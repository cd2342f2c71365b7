// The preference file's keeping in the browser's IndexedDB, for Html5PreferenceStore.cpp.
//
// The file lives in the database the page always used ("/data", object store "FILE_DATA", one
// entry {timestamp, mode, contents} per file, keyed by its path), so a returning player finds
// his progress. The page reads the entry once at its start and writes it after each save.
//
// Tabs: every tab of the game writes the one entry, and a tab that has not seen another's win
// must not undo it. So a write merges, in one transaction: the keys this tab changed since it
// last read or wrote take this tab's values, every other key keeps the stored one.
//
// Failures: without IndexedDB, with a database that cannot be opened or is of a shape this page
// does not know, or when a write is refused (a quota, say), the game still starts and plays
// from what it has; the player is told once, on screen, that progress will not be kept. Nothing
// stored is ever deleted or rewritten in another shape: a database of another version is used
// as it is, a damaged entry is kept beside the new one, a newer game's entry is left alone.
Module.gsStore = (function () {
  const kDatabase = '/data', kFiles = 'FILE_DATA', kFileVersion = 1;
  const kFileMode = 0o100644;
  const state = { db: null, folder: '', base: null, busy: false, again: false, told: false };

  function tell(reason) {
    console.warn('preferences: progress will not be kept in this browser (' + reason + ')');
    if (state.told || typeof document === 'undefined') return;
    state.told = true;
    const notice = document.createElement('div');
    notice.id = 'store-notice';
    notice.setAttribute('role', 'status');
    notice.textContent = 'Progress will not be kept in this browser.';
    // Over the sky, clear of the interface's top row, inside the game's column; it lets every
    // touch through to the game and goes by itself.
    notice.style.cssText = 'position:fixed;top:22%;left:50%;transform:translateX(-50%);' +
      'width:min(86vw, calc(100dvh * 9 / 16 * 0.86));box-sizing:border-box;padding:0.8em;' +
      'border-radius:0.4em;background:rgba(20,24,32,0.85);color:#fff;font:16px sans-serif;' +
      'text-align:center;pointer-events:none;z-index:10;';
    document.body.appendChild(notice);
    setTimeout(() => notice.remove(), 12000);
  }

  function text(entry) {
    if (!entry || typeof entry !== 'object' || !ArrayBuffer.isView(entry.contents)) return null;
    return new TextDecoder().decode(entry.contents);
  }
  function entry(contents) {
    const bytes = typeof contents === 'string' ? new TextEncoder().encode(contents) : contents;
    return { timestamp: new Date(), mode: kFileMode, contents: bytes };
  }

  // The keys of a stored file with their sections, or null when it is not such a file.
  function parse(fileText) {
    if (typeof fileText !== 'string') return null;
    let file;
    try { file = JSON.parse(fileText); } catch (e) { return null; }
    if (!file || typeof file !== 'object' || Array.isArray(file)) return null;
    const keys = new Map();
    for (const section of ['ints', 'floats', 'strings']) {
      const values = file[section];
      if (values === undefined) continue;
      if (!values || typeof values !== 'object' || Array.isArray(values)) return null;
      for (const key of Object.keys(values)) keys.set(key, [section, values[key]]);
    }
    const version = file.version === undefined ? 1 : file.version;
    return { version, keys };
  }
  function write(keys) {
    const file = { version: kFileVersion, ints: {}, floats: {}, strings: {} };
    // (No destructuring in these loops: the build's JavaScript optimizer does not read it.)
    for (const key of [...keys.keys()].sort()) {
      const held = keys.get(key);
      file[held[0]][key] = held[1];
    }
    return JSON.stringify(file, null, 2) + '\n';
  }
  const same = (a, b) => (a === undefined || b === undefined ? a === b : a[0] === b[0] && a[1] === b[1]);

  // What to store, given what this tab read (base), has now (mine) and finds stored (theirs);
  // null to leave the stored entry as it is.
  function merge(base, mine, theirs) {
    const stored = parse(theirs), now = parse(mine);
    if (theirs === null || !stored || !now) return mine;
    if (typeof stored.version !== 'number' || stored.version > kFileVersion) return null;
    const before = parse(base) || { keys: new Map() };
    const merged = new Map(stored.keys);
    for (const key of new Set([...before.keys.keys(), ...now.keys.keys()])) {
      if (same(now.keys.get(key), before.keys.get(key))) continue;
      if (now.keys.has(key)) merged.set(key, now.keys.get(key));
      else merged.delete(key);
    }
    return write(merged);
  }

  function open(done) {
    let factory;
    try { factory = globalThis.indexedDB; } catch (e) { factory = null; }
    if (!factory) { tell('this browser offers no IndexedDB'); done(); return; }
    let request;
    try { request = factory.open(kDatabase); } catch (e) { tell(String(e)); done(); return; }
    // Asked for no version, the browser upgrades only a database that does not exist yet.
    request.onupgradeneeded = () => {
      request.result.createObjectStore(kFiles).createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(kFiles)) {
        db.close();
        tell('the stored database has another shape (version ' + db.version + ')');
      } else {
        state.db = db;
        db.onversionchange = () => { db.close(); state.db = null; tell('another page changed the stored database'); };
      }
      done();
    };
    request.onerror = (event) => { event.preventDefault(); tell(String(request.error)); done(); };
  }

  // In a page the database is opened as soon as this script runs, while the page's WebAssembly
  // still compiles; `load` goes on once it is open.
  let started = false, waiting = null;
  function start() {
    started = true;
    waiting = [];
    open(() => {
      const callbacks = waiting;
      waiting = null;
      for (const callback of callbacks) callback();
    });
  }
  function whenOpen(callback) {
    if (!started) start();
    if (waiting) waiting.push(callback); else callback();
  }
  if (typeof window === 'object') start();

  // Reads the stored file into `folder` of the page's file system, then calls ready().
  function load(folder, ready) {
    state.folder = folder;
    try { FS.mkdirTree(folder); } catch (e) {}
    let called = false;
    const finish = () => { if (!called) { called = true; ready(); } };
    whenOpen(() => {
      if (!state.db) { finish(); return; }
      try {
        const transaction = state.db.transaction(kFiles, 'readonly');
        const get = transaction.objectStore(kFiles).get(folder + '/prefs.json');
        get.onsuccess = () => {
          const stored = text(get.result);
          if (stored !== null) {
            FS.writeFile(folder + '/prefs.json', stored);
            state.base = stored;
          }
        };
        transaction.oncomplete = finish;
        transaction.onabort = () => { tell(String(transaction.error)); state.db = null; finish(); };
      } catch (e) {
        tell(String(e));
        state.db = null;
        finish();
      }
    });
  }

  function readFolder() {
    let mine = null;
    try { mine = FS.readFile(state.folder + '/prefs.json', { encoding: 'utf8' }); } catch (e) {}
    const asides = [];
    try {
      for (const name of FS.readdir(state.folder))
        if (name.startsWith('prefs.json.damaged-')) asides.push([name, FS.readFile(state.folder + '/' + name)]);
    } catch (e) {}
    return { mine, asides };
  }

  // One write at a time; a save during one marks another to follow, which carries every change
  // made meanwhile.
  function persist() {
    if (!state.db) return;
    if (state.busy) { state.again = true; return; }
    state.busy = true;
    const { mine, asides } = readFolder();
    const path = state.folder + '/prefs.json';
    const done = () => {
      state.busy = false;
      if (state.again) { state.again = false; persist(); }
    };
    let transaction;
    try {
      transaction = state.db.transaction(kFiles, 'readwrite');
      const files = transaction.objectStore(kFiles);
      // A set-aside file already kept stays as it was.
      const keep = (name, contents) => {
        files.add(entry(contents), name).onerror = (event) => { event.preventDefault(); event.stopPropagation(); };
      };
      for (const aside of asides) keep(state.folder + '/' + aside[0], aside[1]);
      const get = files.get(path);
      get.onsuccess = () => {
        if (mine === null) return;
        try {
          const theirs = text(get.result);
          if (theirs !== null && theirs !== state.base && !parse(theirs)) keep(path + '.damaged-' + Date.now(), theirs);
          const merged = merge(state.base, mine, theirs);
          if (merged !== null) files.put(entry(merged), path);
        } catch (e) {
          tell(String(e));
          transaction.abort();
        }
      };
    } catch (e) {
      tell(String(e));
      done();
      return;
    }
    transaction.oncomplete = () => { state.base = mine; done(); };
    transaction.onabort = () => { tell(String(transaction.error || 'the write was refused')); done(); };
  }

  return { load, persist, tell };
})();
