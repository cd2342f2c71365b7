// Serves the built page (index.html, .js, .wasm, .data, the manifest, icons and service worker)
// over HTTP, gzip-compressed when the browser accepts it. As a program:
//   node web/serve.mjs DIR [--host ADDR] [--port N]
// prints the page's address and serves until stopped. The browser test imports startServer.
//
// Only regular files inside DIR are served: a path is decoded once and then taken apart into
// names, and one that cannot be decoded, or names "." or "..", or has an empty name ("//"), is a
// 400; the file it names is then resolved with its symlinks, and one that lands outside DIR is a
// 404, as is anything of a type not listed below. Every answer carries an ETag (the content's
// hash, per encoding) and Last-Modified, and the browser is asked to revalidate each time, so a
// rebuilt page is served fresh without a restart; a file is read again whenever its size or
// time changes.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
export const defaultHost = '127.0.0.1';

const page = (response, status, title) => response
  .writeHead(status, { 'Content-Type': 'text/html; charset=utf-8' })
  .end(`<!doctype html><title>${title}</title><p>${title}.</p>`);

// The names of the file a request's target asks for (["index.html"] for "/"), or null when the
// target is malformed or climbs out.
export function requestNames(target) {
  if (typeof target !== 'string' || !target.startsWith('/')) return null;
  const end = target.search(/[?#]/);
  let path;
  try {
    path = decodeURIComponent(end < 0 ? target : target.slice(0, end));
  } catch {
    return null;  // "%", "%zz", an overlong or cut UTF-8 sequence
  }
  if (path === '/') return ['index.html'];
  const names = path.slice(1).split('/');
  const bad = (name) => name === '' || name === '.' || name === '..' || /[\0\\]/.test(name);
  return names.some(bad) ? null : names;
}

// The file's content, raw and gzipped, with their validators; read again when it changed.
async function load(cache, file) {
  const info = await stat(file);
  if (!info.isFile()) return null;
  const known = cache.get(file);
  if (known && known.size === info.size && known.mtimeMs === info.mtimeMs) return known;
  const raw = await readFile(file);
  const hash = createHash('sha256').update(raw).digest('base64url').slice(0, 22);
  const entry = {
    size: info.size, mtimeMs: info.mtimeMs, modified: info.mtime.toUTCString(),
    raw, gzip: gzipSync(raw, { level: 9 }), etag: `"${hash}"`, gzipEtag: `"${hash}-gz"`,
  };
  cache.set(file, entry);
  return entry;
}

function notModified(request, etag, entry) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) return match.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag);
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return Number.isFinite(since) && Math.floor(entry.mtimeMs / 1000) * 1000 <= since;
}

async function answer(base, cache, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain' }).end('Method not allowed\n');
    return;
  }
  const names = requestNames(request.url);
  if (!names) {
    page(response, 400, 'Bad request');
    return;
  }
  let entry = null, file = '';
  try {
    file = await realpath(join(base, ...names));
    if (file.startsWith(base + sep) && types[extname(file)]) entry = await load(cache, file);
  } catch {
    entry = null;  // missing, unreadable, a dangling link
  }
  if (!entry) {
    page(response, 404, 'Not found');
    return;
  }
  const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  const etag = gzip ? entry.gzipEtag : entry.etag;
  const headers = {
    ETag: etag, 'Last-Modified': entry.modified, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding',
  };
  if (notModified(request, etag, entry)) {
    response.writeHead(304, headers).end();
    return;
  }
  const body = gzip ? entry.gzip : entry.raw;
  response.writeHead(200, {
    ...headers, 'Content-Type': types[extname(file)], 'Content-Length': body.length,
    ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
  });
  response.end(request.method === 'HEAD' ? undefined : body);
}

// Serves `root` on host:port (port 0: any free one); resolves to the listening server. An
// empty or missing host is this machine only.
export async function startServer(root, { host = defaultHost, port = 0 } = {}) {
  const base = await realpath(resolve(root));
  const cache = new Map();  // real path -> entry of load()
  const server = createServer((request, response) => {
    answer(base, cache, request, response).catch(() => {
      if (!response.headersSent) page(response, 500, 'Server error');
      else response.destroy();
    });
  });
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, host || defaultHost, () => {
      server.off('error', fail);
      ready(server);
    });
  });
}

// One line for a server that could not start.
export function startProblem(error, host, port) {
  if (error.code === 'EADDRINUSE')
    return `serve: port ${port} on ${host} is in use; choose another port (./play --web --web-port N)`;
  if (error.code === 'EACCES') return `serve: no permission to listen on port ${port} of ${host}`;
  if (error.code === 'EADDRNOTAVAIL' || error.code === 'ENOTFOUND')
    return `serve: ${host} is not an address of this machine`;
  if (error.code === 'ENOENT') return `serve: no such folder ${error.path || ''}`.trimEnd();
  return `serve: ${error.message}`;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
  const portText = option('--port', '8080');
  const port = /^\d+$/.test(portText || '') ? Number(portText) : NaN;
  if (!root || !(port >= 0 && port <= 65535)) {
    console.error(root ? `serve: --port takes a number from 0 to 65535, not "${portText}"`
      : 'usage: node web/serve.mjs DIR [--host ADDR] [--port N]');
    process.exit(2);
  }
  const host = option('--host', '') || defaultHost;
  let server;
  try {
    server = await startServer(root, { host, port });
  } catch (error) {
    console.error(startProblem(error, host, port));
    process.exit(1);
  }
  const shown = host.includes(':') ? `[${host}]` : host;
  const at = `http://${shown}:${server.address().port}/`;
  console.log(`Grid Siege in the browser: ${at}   (the kit gallery: ${at}?gallery)`);
  console.log('Stop with Ctrl+C.');
}
