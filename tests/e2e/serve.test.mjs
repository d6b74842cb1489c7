// The local server: web types, and no way out of its folders.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { test } from 'node:test';
import { useSite } from './harness.mjs';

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
    ['/js/main.js', 'text/javascript; charset=utf-8'],
    ['/style.css', 'text/css; charset=utf-8'],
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
