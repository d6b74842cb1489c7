// A small static server for the web host:
// `node hosts/web/serve.mjs [--host ADDRESS] --port 8080 --root DIR ...` (ADDRESS 127.0.0.1 unless
// told; 0.0.0.0 or a machine's own address serves other devices too).
//
// Each request is looked up in the roots in order (`./scrapsmith play` serves one: the page as the
// wasm build writes it). Only files with a known web type are served, and a path is resolved and
// checked to stay inside its root, so nothing else on the machine can be read.
//
// A browser that accepts brotli or gzip gets the file's precompressed copy (<file>.br or .gz,
// written by precompress.mjs into any of the roots) when there is one at least as new as the file.
// Every response carries an ETag of the bytes sent (their size and time), and a request naming it
// gets 304 without a body.
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.wasm': 'application/wasm',
  '.dat': 'application/octet-stream',
};

// The file a URL path names inside root, or null when it would leave root or has no web type.
export function resolveInRoot(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  if (decoded.endsWith('/')) decoded += 'index.html';
  const base = path.resolve(root);
  const file = path.resolve(base, '.' + path.posix.normalize('/' + decoded));
  if (file !== base && !file.startsWith(base + path.sep)) return null;
  const relative = path.relative(base, file);
  if (relative.split(path.sep).some((part) => part.startsWith('.'))) return null;
  if (!Object.hasOwn(MIME_TYPES, path.extname(file).toLowerCase())) return null;
  return file;
}

async function fileInfo(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

async function findFile(roots, urlPath) {
  for (const root of roots) {
    const file = resolveInRoot(root, urlPath);
    if (file === null) return null;
    const info = await fileInfo(file);
    if (info) return { file, size: info.size, mtimeMs: info.mtimeMs, root };
  }
  return null;
}

// The encodings the request accepts, in the order we prefer them ("br;q=0" refuses brotli).
export function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of String(header ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (q && Number(q.slice(2)) === 0) continue;
    accepted.add(name);
  }
  return ['br', 'gzip'].filter((name) => accepted.has(name));
}

const SUFFIX = { br: '.br', gzip: '.gz' };

// The precompressed copy to send instead of `found`, or null: the first accepted encoding with a
// copy in some root, at the same path, no older than the file itself.
async function findCompressed(roots, found, encodings) {
  const relative = path.relative(found.root, found.file);
  for (const encoding of encodings) {
    for (const root of roots) {
      const copy = path.join(path.resolve(root), relative) + SUFFIX[encoding];
      const info = await fileInfo(copy);
      if (info && info.mtimeMs >= found.mtimeMs) {
        return { file: copy, size: info.size, mtimeMs: info.mtimeMs, encoding };
      }
    }
  }
  return null;
}

// Whether an If-None-Match header names the tag (a list of tags, or "*").
function ifNoneMatch(header, etag) {
  if (!header) return false;
  return header
    .split(',')
    .map((tag) => tag.trim().replace(/^W\//, ''))
    .some((tag) => tag === '*' || tag === etag);
}

// Starts serving; resolves to the listening server once the port is bound.
export function startServer({ roots, port = 8080, host = '127.0.0.1', quiet = true }) {
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://localhost');
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const found = await findFile(roots, url.pathname);
    if (!quiet) console.log(`${req.method} ${url.pathname} ${found ? 200 : 404}`);
    if (!found) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
      return;
    }
    const compressed = await findCompressed(
      roots,
      found,
      acceptedEncodings(req.headers['accept-encoding']),
    );
    const sent = compressed ?? found;
    // A validator, so that a browser holding this very copy revalidates it for the cost of the
    // headers alone (Cache-Control: no-cache makes it ask every time).
    const etag = `"${sent.size.toString(36)}-${Math.floor(sent.mtimeMs).toString(36)}"`;
    if (ifNoneMatch(req.headers['if-none-match'], etag)) {
      res
        .writeHead(304, { ETag: etag, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' })
        .end();
      return;
    }
    const headers = {
      ETag: etag,
      'Content-Type': MIME_TYPES[path.extname(found.file).toLowerCase()],
      'Content-Length': sent.size,
      // Always revalidate: the service worker keeps the offline copy, not the HTTP cache.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      Vary: 'Accept-Encoding',
    };
    if (compressed) headers['Content-Encoding'] = compressed.encoding;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    createReadStream(sent.file)
      .on('error', () => res.destroy())
      .pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function pageUrl(host, port) {
  return `http://${host.includes(':') ? `[${host}]` : host}:${port}/`;
}

function parseArgs(argv) {
  const options = { roots: [], port: 8080, host: '127.0.0.1', quiet: true };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '--port') options.port = Number(argv[++i]);
    else if (arg === '--host') options.host = argv[++i] ?? '';
    else if (arg === '--root') options.roots.push(argv[++i]);
    else if (arg === '--verbose') options.quiet = false;
    else throw new Error(`unknown argument: ${arg}`);
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
    throw new Error('--port takes a number from 0 to 65535');
  }
  if (!options.host) throw new Error('--host takes an address, such as 0.0.0.0');
  if (options.roots.length === 0) options.roots.push(path.dirname(fileURLToPath(import.meta.url)));
  return options;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (error) {
    console.error(`serve.mjs: ${error.message}`);
    process.exit(2);
  }
  startServer(options).then(
    (server) => {
      const { port } = server.address();
      const local = ['127.0.0.1', 'localhost', '::1'].includes(options.host);
      console.log(`Scrapsmith is running at ${pageUrl(local ? '127.0.0.1' : options.host, port)}`);
      // Only a page from localhost (or https) is a secure context, which the offline copy and the
      // one-tab guard need; README.md, "Play on a phone", says how to give a phone one.
      if (!local) {
        console.log(
          'Another device gets no offline copy from a plain http address: forward the port to its own localhost (README.md, "Play on a phone")',
        );
      }
    },
    (error) => {
      console.error(
        `serve.mjs: cannot listen on ${options.host}:${options.port}: ${error.message}`,
      );
      process.exit(1);
    },
  );
}
