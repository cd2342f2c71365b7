// Serves the built page (index.html, .js, .wasm, .data) over HTTP, gzip-compressed when the
// browser accepts it. As a program: node web/serve.mjs DIR [--host ADDR] [--port N] prints the
// page's address and serves until stopped. The browser test imports startServer.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

const notFound = (response) => response.writeHead(404, { 'Content-Type': 'text/html; charset=utf-8' })
  .end('<!doctype html><title>Not found</title><p>Not found.</p>');

export function startServer(root, { host = '127.0.0.1', port = 0 } = {}) {
  const base = resolve(root);
  const cache = new Map();  // path -> { raw, gzip }
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const file = normalize(join(base, path === '/' ? 'index.html' : path));
    if (!file.startsWith(base) || !types[extname(file)]) {
      notFound(response);
      return;
    }
    let entry = cache.get(file);
    try {
      if (!entry) {
        const raw = await readFile(file);
        entry = { raw, gzip: gzipSync(raw, { level: 9 }) };
        cache.set(file, entry);
      }
    } catch {
      notFound(response);
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? entry.gzip : entry.raw;
    response.writeHead(200, {
      'Content-Type': types[extname(file)], 'Content-Length': body.length, 'Cache-Control': 'no-store',
      ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ready(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
  if (!root) {
    console.error('usage: node web/serve.mjs DIR [--host ADDR] [--port N]');
    process.exit(2);
  }
  const host = option('--host', '127.0.0.1');
  const server = await startServer(root, { host, port: Number(option('--port', '8080')) });
  const { port } = server.address();
  const shown = host.includes(':') ? `[${host}]` : host;
  console.log(`Grid Siege in the browser: http://${shown}:${port}/   (the kit gallery: http://${shown}:${port}/?gallery)`);
  console.log('Stop with Ctrl+C.');
}
