// Builds the page as it is served (`./scrapsmith play`, the browser tests, `cmake --install`):
// `node hosts/web/build_site.mjs --out DIR SOURCE_DIR`.
//
// The page is one file: index.html carries its stylesheet, its script and its icon, so that
// loading it costs one request besides the module (a request costs about as much as the icon
// itself). esbuild bundles and minifies js/paint_worker.js (the drawing worker) first; the page's
// script, js/main.js, is bundled with the worker's code as a string (PAINT_WORKER_SOURCE), which
// it starts from a blob. The stylesheets page.css imports are bundled into one, minified, and the
// icon goes into the stylesheet and the favicon link as a data URL. page.css and js/renderer.js
// (the renderer alone) are written too, for the browser tests; the page loads neither. The
// service worker is minified, with the build's name written into it (BUILD: a hash of the shell it
// keeps and of its own code, so that each build is a new worker with its own cache); the other
// files (the manifest, the icons) are copied. The page carries its Content-Security-Policy in a
// meta tag (contentSecurityPolicy below).
// Every file the service worker keeps for offline play must be among them, or the build fails.
// A file is written only when its bytes change (precompressed copies stay fresh), and page files
// left in DIR by earlier builds are removed; the module (*.wasm) is the linker's.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { MIME_TYPES } from './serve.mjs';

const PAGE_SCRIPT = 'js/main.js';
const WORKER_SCRIPT = 'js/paint_worker.js';
const TEST_SCRIPTS = ['js/renderer.js'];
const STYLESHEET = 'page.css';
const ICON = 'icons/icon.svg';
// The tags of index.html the build replaces with what they name.
const STYLESHEET_TAG = '<link rel="stylesheet" href="page.css" />';
const SCRIPT_TAG = '<script type="module" src="js/main.js"></script>';
const ICON_LINK = 'href="icons/icon.svg"';
// The policy goes right after this tag: before anything it governs.
const CHARSET_TAG = '<meta charset="utf-8" />';
const ICON_URL = /url\((["']?)icons\/icon\.svg\1\)/g;
const MODULE = 'scrapsmith.wasm';
// The line of sw.js that names the build.
const BUILD_LINE = /^const BUILD = '[^']*';$/m;

async function loadEsbuild() {
  try {
    return await import('esbuild');
  } catch {
    throw new Error('esbuild is not installed: run `npm ci` (./scrapsmith does it by itself)');
  }
}

function* filesUnder(dir, relative = '') {
  for (const entry of readdirSync(path.join(dir, relative), { withFileTypes: true })) {
    if (entry.name.startsWith('.')) continue;
    const child = path.join(relative, entry.name);
    if (entry.isDirectory()) yield* filesUnder(dir, child);
    else if (entry.isFile()) yield child;
  }
}

const isPageFile = (file) => Object.hasOwn(MIME_TYPES, path.extname(file).toLowerCase());
const posix = (file) => file.split(path.sep).join('/');

// The files the service worker caches: the quoted names in its SHELL list.
export function offlineFiles(workerSource) {
  const list = /const SHELL = \[([^\]]*)\]/.exec(workerSource);
  if (!list) throw new Error('sw.js has no SHELL list');
  return [...list[1].matchAll(/'([^']*)'/g)].map((m) => m[1]);
}

// The icon as a data URL: its markup on one line, with the characters a URL gives a meaning to
// escaped and its quotes made single, so that it fits in a double-quoted attribute or url().
export function svgDataUrl(svg) {
  const markup = svg.replace(/>\s+</g, '><').replace(/\s+/g, ' ').trim().replaceAll('"', "'");
  return `data:image/svg+xml,${markup.replace(/[%#&]/g, encodeURIComponent)}`;
}

// Text to put inside a <style> or <script> element, which ends at the first "</style" or
// "</script" in it.
function inlineText(text, element) {
  if (text.toLowerCase().includes(`</${element}`)) {
    throw new Error(`the page's ${element} holds "</${element}" and cannot be put in index.html`);
  }
  return text;
}

function replaceOnce(page, tag, replacement) {
  const at = page.indexOf(tag);
  if (at < 0 || page.indexOf(tag, at + 1) >= 0) {
    throw new Error(`index.html must hold ${tag} once`);
  }
  return page.slice(0, at) + replacement + page.slice(at + tag.length);
}

// The page's Content-Security-Policy: its one script and its one stylesheet, named by their
// hashes, and otherwise nothing but its own origin. The module is compiled from its own origin
// ('wasm-unsafe-eval' allows compiling, not eval); the drawing code runs from a blob: URL the page
// makes of its own bundled source, as a worker or, where a canvas cannot go to a worker, as a
// module imported into the page; the service worker comes from sw.js; the icon is a data: URL, in
// the stylesheet and the favicon link.
// Styles the scripts set through the CSSOM are not inline styles and need nothing.
export function contentSecurityPolicy({ script, stylesheet }) {
  const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
  return [
    "default-src 'self'",
    `script-src ${hash(script)} 'wasm-unsafe-eval' blob:`,
    `style-src ${hash(stylesheet)}`,
    "img-src 'self' data:",
    "worker-src 'self' blob:",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
}

// The build's name: the first 16 hex digits of a SHA-256 over the files the service worker keeps
// (in the order given), the module and the worker's own source.
export function buildName(shellFiles, workerSource) {
  const hash = createHash('sha256');
  for (const bytes of [...shellFiles, Buffer.from(workerSource)]) {
    hash.update(String(bytes.length)).update(':').update(bytes);
  }
  return hash.digest('hex').slice(0, 16);
}

// The page's files: a Map from each one's path (with '/') to its bytes. `module` is the module's
// bytes (the linker writes it beside the page), which the build's name covers too.
export async function buildSite(sourceDir, { module = Buffer.alloc(0) } = {}) {
  const esbuild = await loadEsbuild();
  const files = new Map();
  const common = {
    absWorkingDir: sourceDir,
    bundle: true,
    minify: true,
    charset: 'utf8',
    legalComments: 'none',
    write: false,
    logLevel: 'silent',
  };
  const painter = await esbuild.build({ ...common, entryPoints: [WORKER_SCRIPT], format: 'esm' });
  const scripts = await esbuild.build({
    ...common,
    entryPoints: [PAGE_SCRIPT, ...TEST_SCRIPTS],
    format: 'esm',
    outdir: 'js',
    entryNames: '[name]',
    define: { PAINT_WORKER_SOURCE: JSON.stringify(painter.outputFiles[0].text) },
  });
  const styles = await esbuild.build({
    ...common,
    entryPoints: [STYLESHEET],
    outdir: '.',
    external: ['icons/*'],
  });
  const icon = svgDataUrl(readFileSync(path.join(sourceDir, ICON), 'utf8'));
  const stylesheet = styles.outputFiles[0].text.replace(ICON_URL, () => `url("${icon}")`);
  let pageScript = '';
  for (const out of scripts.outputFiles) {
    const name = posix(path.relative(sourceDir, out.path));
    if (name === PAGE_SCRIPT) pageScript = out.text;
    else files.set(name, Buffer.from(out.contents));
  }
  files.set(STYLESHEET, Buffer.from(stylesheet));
  const policy = contentSecurityPolicy({ script: pageScript, stylesheet });
  const html = [
    [
      CHARSET_TAG,
      `${CHARSET_TAG}<meta http-equiv="Content-Security-Policy" content="${policy}" />`,
    ],
    [STYLESHEET_TAG, `<style>${inlineText(stylesheet, 'style')}</style>`],
    [SCRIPT_TAG, `<script type="module">${inlineText(pageScript, 'script')}</script>`],
    [ICON_LINK, `href="${icon}"`],
  ].reduce(
    (page, [tag, replacement]) => replaceOnce(page, tag, replacement),
    readFileSync(path.join(sourceDir, 'index.html'), 'utf8'),
  );
  files.set('index.html', Buffer.from(html));
  for (const relative of filesUnder(sourceDir)) {
    const name = posix(relative);
    if (!isPageFile(name) || name.startsWith('js/') || name.endsWith('.css') || files.has(name)) {
      continue;
    }
    if (name !== 'sw.js') files.set(name, readFileSync(path.join(sourceDir, relative)));
  }
  const worker = readFileSync(path.join(sourceDir, 'sw.js'), 'utf8');
  const shell = offlineFiles(worker);
  const missing = shell.filter((name) => name !== './' && name !== MODULE && !files.has(name));
  if (missing.length > 0) {
    throw new Error(`sw.js caches files the page does not have: ${missing.join(', ')}`);
  }
  if (!BUILD_LINE.test(worker)) throw new Error("sw.js has no line `const BUILD = '...';`");
  const shellBytes = shell.map((name) =>
    name === './' ? files.get('index.html') : name === MODULE ? module : files.get(name),
  );
  const named = worker.replace(BUILD_LINE, `const BUILD = '${buildName(shellBytes, worker)}';`);
  const { code } = await esbuild.transform(named, {
    minify: true,
    charset: 'utf8',
    legalComments: 'none',
  });
  files.set('sw.js', Buffer.from(code));
  return files;
}

// Writes the files into outDir; returns the number written.
export function writeSite(outDir, files) {
  let written = 0;
  for (const [name, bytes] of files) {
    const target = path.join(outDir, name);
    let current = null;
    try {
      current = readFileSync(target);
    } catch {
      // Not there yet.
    }
    if (current && current.equals(bytes)) continue;
    mkdirSync(path.dirname(target), { recursive: true });
    writeFileSync(target, bytes);
    written++;
  }
  // Page files of earlier builds, and their precompressed copies.
  for (const relative of filesUnder(outDir)) {
    const name = posix(relative);
    const base = name.replace(/\.(br|gz)$/, '');
    if (!isPageFile(base) || base.endsWith('.wasm') || files.has(base)) continue;
    rmSync(path.join(outDir, relative));
  }
  return written;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--out');
  if (at < 0 || at + 1 >= args.length || args.length !== 3) {
    console.error('usage: node build_site.mjs --out DIR SOURCE_DIR');
    process.exit(2);
  }
  const outDir = args[at + 1];
  const [sourceDir] = args.filter((_, i) => i !== at && i !== at + 1);
  try {
    mkdirSync(outDir, { recursive: true });
    const modulePath = path.join(outDir, MODULE);
    const module = existsSync(modulePath) ? readFileSync(modulePath) : undefined;
    writeSite(outDir, await buildSite(path.resolve(sourceDir), { module }));
  } catch (error) {
    console.error(`build_site.mjs: ${error.message}`);
    process.exit(1);
  }
}
