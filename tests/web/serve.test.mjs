// The page's HTTP server (web/serve.mjs) on a real socket: what it serves and refuses, that it
// keeps serving after a bad request, where it binds, its validators, and its one-line refusal
// of a busy port.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, symlinkSync, writeFileSync, utimesSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../web/serve.mjs';

const serveScript = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web', 'serve.mjs');

// A served folder "site" beside a folder whose name starts like it, with a link leading out.
function makeSite() {
  const top = mkdtempSync(join(tmpdir(), 'gridsiege-serve-'));
  const site = join(top, 'site');
  mkdirSync(join(site, 'sub'), { recursive: true });
  mkdirSync(join(top, 'site-private'));
  writeFileSync(join(site, 'index.html'), '<!doctype html><p>the page');
  writeFileSync(join(site, 'index.js'), 'console.log("game");');
  writeFileSync(join(site, 'sub', 'deep.js'), 'deep');
  writeFileSync(join(top, 'site-private', 'secret.js'), 'secret');
  writeFileSync(join(top, 'outside.js'), 'outside');
  symlinkSync(join(top, 'outside.js'), join(site, 'link-out.js'));
  symlinkSync(join(site, 'index.js'), join(site, 'link-in.js'));
  return { top, site };
}

// One request with the target exactly as written (no normalisation on the way).
function get(port, target, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, fail) => {
    const req = request({ host: '127.0.0.1', port, path: target, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers,
                                      body: Buffer.concat(chunks).toString() }));
    });
    req.on('error', fail);
    req.end();
  });
}

async function withServer(options, body) {
  const { top, site } = makeSite();
  const server = await startServer(site, options);
  try {
    await body({ server, port: server.address().port, site });
  } finally {
    server.close();
    rmSync(top, { recursive: true, force: true });
  }
}

test('serves the folder\'s files and nothing outside it; bad targets get a 400 and the server goes on', async () => {
  const cases = [
    ['/', 200, 'the page'],
    ['/index.js?v=2#x', 200, 'game'],
    ['/sub/deep.js', 200, 'deep'],
    ['/link-in.js', 200, 'game'],
    ['/%69ndex.js', 200, 'game'],
    ['/..%2fsite-private%2fsecret.js', 400],
    ['/%2e%2e%2fsite-private%2fsecret.js', 400],
    ['/%2E%2E/site-private/secret.js', 400],
    ['/sub/..%2f..%2foutside.js', 400],
    ['/./index.js', 400],
    ['/link-out.js', 404],
    ['/sub', 404],
    ['/missing.js', 404],
    ['/index.txt', 404],
    ['/%', 400],
    ['/%zz', 400],
    ['/%C0%AE%C0%AE%2foutside.js', 400],  // overlong "."
    ['/%E2%82', 400],  // a cut three-byte sequence
    ['/index.js%00.html', 400],
    ['/..%5coutside.js', 400],
    ['//', 400],
    ['//index.js', 400],
    ['/sub//deep.js', 400],
  ];
  await withServer({}, async ({ port }) => {
    for (const [target, status, text] of cases) {
      const answer = await get(port, target);
      assert.equal(answer.status, status, target);
      if (text) assert.match(answer.body, new RegExp(text), target);
      else assert.doesNotMatch(answer.body, /secret|outside/, target);
    }
    assert.equal((await get(port, '/')).status, 200, 'still serving after the bad targets');
  });
});

test('GET and HEAD only', async () => {
  await withServer({}, async ({ port }) => {
    const head = await get(port, '/index.js', { method: 'HEAD' });
    assert.equal(head.status, 200);
    assert.equal(head.body, '');
    assert.equal(head.headers['content-length'], String('console.log("game");'.length));
    const post = await get(port, '/index.js', { method: 'POST' });
    assert.equal(post.status, 405);
    assert.equal(post.headers.allow, 'GET, HEAD');
  });
});

test('an empty or missing host binds to this machine only', async () => {
  for (const host of ['', undefined, '127.0.0.1']) {
    await withServer(host === undefined ? {} : { host }, async ({ server }) => {
      assert.equal(server.address().address, '127.0.0.1', JSON.stringify(host));
    });
  }
});

test('validators: an unchanged file is a 304 for either encoding, a rebuilt one is served fresh', async () => {
  await withServer({}, async ({ port, site }) => {
    for (const encoding of ['identity', 'gzip']) {
      const headers = { 'Accept-Encoding': encoding };
      const first = await get(port, '/index.js', { headers });
      assert.equal(first.status, 200);
      assert.ok(first.headers.etag, 'an ETag');
      assert.ok(first.headers['last-modified'], 'a Last-Modified');
      assert.equal(first.headers['cache-control'], 'no-cache');
      assert.equal(first.headers['content-encoding'], encoding === 'gzip' ? 'gzip' : undefined);
      const again = await get(port, '/index.js', { headers: { ...headers, 'If-None-Match': first.headers.etag } });
      assert.equal(again.status, 304, encoding);
      const since = await get(port, '/index.js', { headers: { ...headers, 'If-Modified-Since': first.headers['last-modified'] } });
      assert.equal(since.status, 304, `${encoding}, If-Modified-Since`);
    }
    const before = await get(port, '/index.js');
    writeFileSync(join(site, 'index.js'), 'console.log("rebuilt");');
    const later = new Date(Date.now() + 5000);
    utimesSync(join(site, 'index.js'), later, later);
    const after = await get(port, '/index.js', { headers: { 'If-None-Match': before.headers.etag } });
    assert.equal(after.status, 200);
    assert.match(after.body, /rebuilt/);
    assert.notEqual(after.headers.etag, before.headers.etag);
  });
});

test('the program: a busy port is refused in one line that names it and the way out; a bad port too', async () => {
  await withServer({}, async ({ port, site }) => {
    const busy = spawnSync(process.execPath, [serveScript, site, '--port', String(port)], { encoding: 'utf8' });
    assert.equal(busy.status, 1);
    assert.equal(busy.stderr.trim().split('\n').length, 1, busy.stderr);
    assert.match(busy.stderr, new RegExp(`port ${port} on 127\\.0\\.0\\.1 is in use.*--web-port`));
    const bad = spawnSync(process.execPath, [serveScript, site, '--port', 'eighty'], { encoding: 'utf8' });
    assert.equal(bad.status, 2);
    assert.match(bad.stderr, /--port takes a number/);
  });
});
