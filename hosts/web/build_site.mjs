// Builds the page as it is served (`./scrapsmith play`, the browser tests, `cmake --install`):
// `node hosts/web/build_site.mjs --out DIR SOURCE_DIR`.
//
// esbuild bundles and minifies each script entry whole: js/main.js (the page), js/paint_worker.js
// (the drawing worker, which the page also loads as a module when it has no worker to hand a
// canvas to) and js/renderer.js (the renderer alone, for tests; the page does not load it). It
// bundles the stylesheets page.css imports into page.css, minified, and minifies the service
// worker. The other files of the page (index.html, the manifest, the icons) are copied.
// Every file the service worker keeps for offline play must be among them, or the build fails.
// A file is written only when its bytes change (precompressed copies stay fresh), and page files
// left in DIR by earlier builds are removed; the module (*.wasm) is the linker's.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { MIME_TYPES } from './serve.mjs';

const SCRIPT_ENTRIES = ['js/main.js', 'js/paint_worker.js', 'js/renderer.js'];
const STYLE_ENTRIES = ['page.css'];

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

// The page's files: a Map from each one's path (with '/') to its bytes.
export async function buildSite(sourceDir) {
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
  // Each entry is bundled whole: the page fetches one script and the drawing worker another.
  const scripts = await esbuild.build({
    ...common,
    entryPoints: SCRIPT_ENTRIES,
    format: 'esm',
    outdir: 'js',
    entryNames: '[name]',
  });
  // Pictures the stylesheets name stay files of their own, at the same paths.
  const styles = await esbuild.build({
    ...common,
    entryPoints: STYLE_ENTRIES,
    outdir: '.',
    external: ['icons/*'],
  });
  for (const out of [...scripts.outputFiles, ...styles.outputFiles]) {
    files.set(posix(path.relative(sourceDir, out.path)), Buffer.from(out.contents));
  }
  for (const relative of filesUnder(sourceDir)) {
    const name = posix(relative);
    if (!isPageFile(name) || name.startsWith('js/') || name.endsWith('.css')) continue;
    const source = readFileSync(path.join(sourceDir, relative));
    if (name === 'sw.js') {
      const { code } = await esbuild.transform(source.toString('utf8'), {
        minify: true,
        charset: 'utf8',
        legalComments: 'none',
      });
      files.set(name, Buffer.from(code));
    } else {
      files.set(name, source);
    }
  }
  const worker = readFileSync(path.join(sourceDir, 'sw.js'), 'utf8');
  const missing = offlineFiles(worker).filter(
    (name) => name !== './' && !name.endsWith('.wasm') && !files.has(name),
  );
  if (missing.length > 0) {
    throw new Error(`sw.js caches files the page does not have: ${missing.join(', ')}`);
  }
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
    writeSite(outDir, await buildSite(path.resolve(sourceDir)));
  } catch (error) {
    console.error(`build_site.mjs: ${error.message}`);
    process.exit(1);
  }
}
