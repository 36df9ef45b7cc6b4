// Serves the built site on the loopback address only, nothing outside its folder, with the
// cross-origin isolation headers (so that the page uses the module with threads) and the page's
// Content-Security-Policy; compressed where the browser takes it.
//
//   node web/tools/serve.mjs [--root DIR] [--port N] [--no-isolation]

import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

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
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = String(body.length);
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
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
