// The local server: web types, and no way out of its folders.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { spawn, spawnSync } from 'node:child_process';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { precompress } from '../../hosts/web/precompress.mjs';
import { startServer } from '../../hosts/web/serve.mjs';
import { REPO, useSite, WASM_DIR } from './harness.mjs';

const web = useSite({ browser: false });

// A GET with the path sent exactly as written (fetch would normalise "..").
function get(rawPath) {
  const { port } = new URL(web.site.url);
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: rawPath }, (res) => {
      let body = '';
      res.setEncoding('latin1');
      res.on('data', (chunk) => (body += chunk));
      res.on('end', () =>
        resolve({ status: res.statusCode, type: res.headers['content-type'], body }),
      );
    });
    req.on('error', reject);
    req.end();
  });
}

test('serves the page, its scripts and the module with their web types', async () => {
  const cases = [
    ['/', 'text/html; charset=utf-8'],
    ['/index.html', 'text/html; charset=utf-8'],
    ['/js/renderer.js', 'text/javascript; charset=utf-8'],
    ['/page.css', 'text/css; charset=utf-8'],
    ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
    ['/scrapsmith.wasm', 'application/wasm'],
  ];
  for (const [path, type] of cases) {
    const res = await get(path);
    assert.equal(res.status, 200, path);
    assert.equal(res.type, type, path);
  }
  assert.equal((await get('/scrapsmith.wasm')).body.slice(0, 4), '\0asm');
});

test('refuses paths out of its folders, hidden files and files that are not for the web', async () => {
  const refused = [
    '/../../../../etc/passwd',
    '/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/passwd',
    '/js/..%2f..%2f..%2f..%2fetc%2fpasswd',
    '/%2e%2e%5c%2e%2e%5cetc%5cpasswd',
    '/..%00/index.html',
    '/serve.mjs',
    '/CMakeLists.txt',
    '/wasm_main.cpp',
    '/.git/config',
    '/%',
    '/no-such-file.html',
  ];
  for (const path of refused) {
    const res = await get(path);
    assert.equal(res.status, 404, path);
    assert.doesNotMatch(res.body, /root:|\[core\]/, path);
  }
});

// Precompressed copies: sent to a browser that accepts them, never when stale or refused.
test('sends precompressed copies by Accept-Encoding, and never a stale one', async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'scrapsmith-serve-'));
  const page = '<!doctype html><p>' + 'compressible '.repeat(200) + '</p>';
  writeFileSync(path.join(dir, 'index.html'), page);
  precompress(dir, [dir]);
  const server = await startServer({ roots: [dir], port: 0 });
  const { port } = server.address();
  const fetchWith = (encoding) =>
    new Promise((resolve, reject) => {
      const headers = encoding === null ? {} : { 'Accept-Encoding': encoding };
      const req = request({ host: '127.0.0.1', port, path: '/', headers }, (res) => {
        const chunks = [];
        res.on('data', (chunk) => chunks.push(chunk));
        res.on('end', () => resolve({ headers: res.headers, body: Buffer.concat(chunks) }));
      });
      req.on('error', reject);
      req.end();
    });
  try {
    const br = await fetchWith('gzip, deflate, br');
    assert.equal(br.headers['content-encoding'], 'br');
    assert.equal(br.headers.vary, 'Accept-Encoding');
    assert.equal(brotliDecompressSync(br.body).toString(), page);
    assert.ok(br.body.length < page.length / 4);

    const gz = await fetchWith('gzip, br;q=0');
    assert.equal(gz.headers['content-encoding'], 'gzip');
    assert.equal(gunzipSync(gz.body).toString(), page);

    for (const encoding of [null, 'identity', 'deflate']) {
      const plain = await fetchWith(encoding);
      assert.equal(plain.headers['content-encoding'], undefined, String(encoding));
      assert.equal(plain.body.toString(), page);
    }

    // An edited page is newer than its copies: it goes out as it is.
    const later = new Date(Date.now() + 5000);
    writeFileSync(path.join(dir, 'index.html'), 'edited');
    utimesSync(path.join(dir, 'index.html'), later, later);
    const fresh = await fetchWith('br');
    assert.equal(fresh.headers['content-encoding'], undefined);
    assert.equal(fresh.body.toString(), 'edited');
  } finally {
    await new Promise((resolve) => server.close(resolve));
    rmSync(dir, { recursive: true, force: true });
  }
});

// Revalidation: a browser holding the copy it was sent gets 304 and no body; a changed file or the
// other encoding's copy goes out in full.
test('answers a request for the copy the browser holds with 304', async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'scrapsmith-serve-'));
  writeFileSync(path.join(dir, 'style.css'), 'p { color: red; } '.repeat(50));
  precompress(dir, [dir]);
  const server = await startServer({ roots: [dir], port: 0 });
  const { port } = server.address();
  const fetchWith = (headers) =>
    new Promise((resolve, reject) => {
      const req = request({ host: '127.0.0.1', port, path: '/style.css', headers }, (res) => {
        let length = 0;
        res.on('data', (chunk) => (length += chunk.length));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, length }));
      });
      req.on('error', reject);
      req.end();
    });
  try {
    const first = await fetchWith({ 'Accept-Encoding': 'br' });
    assert.equal(first.status, 200);
    const tag = first.headers.etag;
    assert.ok(tag, 'an ETag is sent');
    const again = await fetchWith({ 'Accept-Encoding': 'br', 'If-None-Match': tag });
    assert.equal(again.status, 304);
    assert.equal(again.length, 0);
    assert.equal(again.headers.etag, tag);
    const otherEncoding = await fetchWith({ 'Accept-Encoding': 'gzip', 'If-None-Match': tag });
    assert.equal(otherEncoding.status, 200, 'the gzip copy is another representation');

    const later = new Date(Date.now() + 5000);
    writeFileSync(path.join(dir, 'style.css'), 'p { color: blue; }');
    utimesSync(path.join(dir, 'style.css'), later, later);
    const edited = await fetchWith({ 'Accept-Encoding': 'br', 'If-None-Match': tag });
    assert.equal(edited.status, 200);
    assert.equal(edited.length, 'p { color: blue; }'.length);
  } finally {
    await new Promise((resolve) => server.close(resolve));
    rmSync(dir, { recursive: true, force: true });
  }
});

// The command line: the address it listens on (127.0.0.1 unless --host says another) is the one
// it prints, and the page is served there; on an address other devices reach it says how to give
// them a secure context. A bad argument is refused with its reason.
test('serves on the address --host names and prints it', async () => {
  const serve = path.join(REPO, 'hosts/web/serve.mjs');
  const cases = [
    { args: [], host: '127.0.0.1', says: /^Scrapsmith is running at \S+\n$/ },
    { args: ['--host', '127.0.0.2'], host: '127.0.0.2', says: /running at \S+\n.*Play on a phone/ },
  ];
  for (const { args, host, says } of cases) {
    const child = spawn(process.execPath, [serve, ...args, '--port', '0', '--root', WASM_DIR]);
    try {
      const output = await new Promise((resolve, reject) => {
        let text = '';
        child.stdout.on('data', (chunk) => {
          text += chunk;
          if (says.test(text)) resolve(text);
        });
        child.once('exit', (code) => reject(new Error(`serve.mjs exited with ${code}: ${text}`)));
      });
      const url = /running at (\S+)/.exec(output)[1];
      assert.equal(new URL(url).hostname, host);
      assert.equal((await fetch(url)).status, 200);
    } finally {
      child.kill();
    }
  }
  for (const [args, message] of [
    [['--host'], /--host takes an address/],
    [['--port', 'x'], /--port takes a number/],
  ]) {
    const result = spawnSync(process.execPath, [serve, ...args], { encoding: 'utf8' });
    assert.equal(result.status, 2);
    assert.match(result.stderr, message);
  }
});
