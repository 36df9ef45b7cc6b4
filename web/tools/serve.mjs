// Serves the built site on the loopback address only, nothing outside its folder, with the
// cross-origin isolation headers (so that the page uses the module with threads) and the page's
// Content-Security-Policy; compressed where the browser takes it, and each file with a tag of
// its contents, so that a browser that holds it already is only told that it is unchanged.
//
//   node web/tools/serve.mjs [--root DIR] [--port N] [--no-isolation]

import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { createHash } from 'node:crypto';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

export const Policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "img-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; font-src 'self'; " +
  "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// The file of a request's path inside the root, or null: a path that leads outside it (by "..",
// an encoded separator, or a link that points elsewhere) names no file of the site.
async function FileOf(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (path.includes('\0') || path.includes('\\')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(root, `.${path}`);
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    const real = await realpath(file);
    if (!real.startsWith(root + sep)) return null;
    const info = await stat(real);
    return info.isFile() ? real : null;
  } catch {
    return null;
  }
}

// Tells the server's 'sent' listeners (the tests, the page's figures) what went out for a file
// of the site: the path asked for, the status, and the bytes of the body as sent and of the
// headers (the server's own; node adds a few more).
function Sent(server, path, status, headers, body) {
  const head = Object.entries(headers).reduce(
    (sum, [name, value]) => sum + `${name}: ${value}\r\n`.length, `HTTP/1.1 ${status}\r\n\r\n`.length);
  server.emit('sent', { path, status, head, body });
}

export async function Serve({ root, port = 8000, isolation = true, host = '127.0.0.1' }) {
  const realRoot = await realpath(resolve(root));
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    const headers = {
      'Content-Security-Policy': Policy,
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cache-Control': 'no-cache',
      'Cross-Origin-Resource-Policy': 'same-origin',
    };
    if (isolation) {
      headers['Cross-Origin-Opener-Policy'] = 'same-origin';
      headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
      return;
    }
    const url = new URL(request.url ?? '/', 'http://localhost');
    const file = await FileOf(realRoot, url.pathname);
    if (!file) {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
      return;
    }
    let body = await readFile(file);
    headers['Content-Type'] = Types[extname(file)] ?? 'application/octet-stream';
    // The file's contents name it: a browser that holds it already (the service worker keeping
    // what the page has just fetched, a page loaded again) is told it is unchanged, not sent it
    // once more.
    headers.ETag = `W/"${createHash('sha256').update(body).digest('base64url').slice(0, 27)}"`;
    headers.Vary = 'Accept-Encoding';
    const held = String(request.headers['if-none-match'] ?? '').split(',').map((tag) => tag.trim());
    if (held.includes(headers.ETag) || held.includes('*')) {
      response.writeHead(304, headers).end();
      Sent(server, request.url, 304, headers, 0);
      return;
    }
    const accepted = String(request.headers['accept-encoding'] ?? '');
    const encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
    if (encoding && body.length > 512) {
      const key = `${encoding}:${file}`;
      let packed = compressed.get(key);
      if (!packed || packed.size !== body.length || !packed.source.equals(body)) {
        const data = encoding === 'br'
          ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 9 } })
          : gzipSync(body, { level: 9 });
        packed = { size: body.length, source: body, data };
        compressed.set(key, packed);
      }
      body = packed.data;
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = String(body.length);
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
    Sent(server, request.url, 200, headers, request.method === 'HEAD' ? 0 : body.length);
  });
  await new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, done);
  });
  return server;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const argv = process.argv.slice(2);
  let root = join(fileURLToPath(new URL('../..', import.meta.url)), 'build-web/site');
  let port = 8000;
  let isolation = true;
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--root' && i + 1 < argv.length) root = argv[++i];
    else if (argv[i] === '--port' && i + 1 < argv.length && /^[0-9]+$/.test(argv[i + 1])) port = Number(argv[++i]);
    else if (argv[i] === '--no-isolation') isolation = false;
    else {
      console.error('usage: serve.mjs [--root DIR] [--port N] [--no-isolation]');
      process.exit(2);
    }
  }
  try {
    const server = await Serve({ root, port, isolation });
    const { port: listening } = server.address();
    console.log(`Morvanel is at http://127.0.0.1:${listening}/ (Ctrl+C stops the server)`);
    process.on('SIGINT', () => server.close(() => process.exit(0)));
    process.on('SIGTERM', () => server.close(() => process.exit(0)));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  }
}
