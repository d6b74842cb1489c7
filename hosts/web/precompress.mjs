// Writes precompressed copies (.br and .gz) of the page's files, which serve.mjs sends to browsers
// that accept them: `node hosts/web/precompress.mjs --out DIR SOURCE...`.
//
// Every file with a compressible web type under each source folder (or each source file named
// itself) gets DIR/<path>.br and DIR/<path>.gz (maximum brotli and gzip levels; brotli with the
// better of two block sizes). A copy newer than its file is left alone, so running it again after
// a build costs little. Pictures that are compressed already are skipped.
import { readdirSync, readFileSync, statSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const COMPRESSIBLE = new Set([
  '.html',
  '.css',
  '.js',
  '.json',
  '.webmanifest',
  '.svg',
  '.wasm',
]);

function* filesUnder(dir, relative = '') {
  for (const entry of readdirSync(path.join(dir, relative), { withFileTypes: true })) {
    if (entry.name.startsWith('.')) continue;
    const child = path.join(relative, entry.name);
    if (entry.isDirectory()) yield* filesUnder(dir, child);
    else if (entry.isFile() && COMPRESSIBLE.has(path.extname(entry.name).toLowerCase())) {
      yield child;
    }
  }
}

function isFresh(copy, sourceTime) {
  try {
    return statSync(copy).mtimeMs >= sourceTime;
  } catch {
    return false;
  }
}

// The encoder's own choice of input block size, and the smallest blocks: on the module the small
// blocks save a few hundred bytes, on the other files they rarely change a byte. Any brotli
// decoder reads both.
const BROTLI_BLOCK_SIZES = [0, constants.BROTLI_MIN_INPUT_BLOCK_BITS];

function smallestBrotli(bytes) {
  let smallest = null;
  for (const blockBits of BROTLI_BLOCK_SIZES) {
    const params = {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    };
    if (blockBits !== 0) params[constants.BROTLI_PARAM_LGBLOCK] = blockBits;
    const copy = brotliCompressSync(bytes, { params });
    if (smallest === null || copy.length < smallest.length) smallest = copy;
  }
  return smallest;
}

// Returns the number of copies written.
export function precompress(outDir, sourceDirs) {
  let written = 0;
  for (const source of sourceDirs) {
    const single = statSync(source).isFile();
    const dir = single ? path.dirname(source) : source;
    for (const relative of single ? [path.basename(source)] : filesUnder(dir)) {
      const file = path.join(dir, relative);
      const sourceTime = statSync(file).mtimeMs;
      const target = path.join(outDir, relative);
      const br = `${target}.br`;
      const gz = `${target}.gz`;
      if (isFresh(br, sourceTime) && isFresh(gz, sourceTime)) continue;
      const bytes = readFileSync(file);
      mkdirSync(path.dirname(target), { recursive: true });
      writeFileSync(br, smallestBrotli(bytes));
      writeFileSync(gz, gzipSync(bytes, { level: 9 }));
      written += 2;
    }
  }
  return written;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--out');
  if (at < 0 || at + 1 >= args.length || args.length < 3) {
    console.error('usage: node precompress.mjs --out DIR SOURCE...');
    process.exit(2);
  }
  const outDir = args[at + 1];
  const sources = args.filter((_, i) => i !== at && i !== at + 1);
  precompress(outDir, sources);
}
