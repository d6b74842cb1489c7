// Screenshots of the game at phone (390×844) and desktop (1280×800) size, into docs/screenshots/.
// Run on demand after a wasm build:  node tests/e2e/screenshots.mjs [output-folder]
//
// Each size is taken twice: on the first frames, and after a Scrap Run finished with its floating
// gains on screen. A fixed seed keeps the pictures stable between runs.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import {
  DESKTOP,
  launchBrowser,
  openGame,
  PHONE,
  REPO,
  startSite,
  tapScrapRun,
  waitForFloat,
} from './harness.mjs';

const outDir = path.resolve(process.argv[2] ?? path.join(REPO, 'docs/screenshots'));
await mkdir(outDir, { recursive: true });

const site = await startSite();
const browser = await launchBrowser();
try {
  for (const [label, viewport] of [
    ['phone', PHONE],
    ['desktop', DESKTOP],
  ]) {
    const { page, context, errors } = await openGame(browser, site.url, {
      viewport,
      scale: viewport === PHONE ? 2 : 1,
      query: '?seed=7',
    });
    await page.waitForTimeout(400);
    await page.screenshot({ path: path.join(outDir, `${label}-start.png`) });
    // Sixty taps end the countdown; the gains float up from the stock labels.
    await tapScrapRun(page, 60);
    await waitForFloat(page, 'float-gain');
    await page.screenshot({ path: path.join(outDir, `${label}-run.png`) });
    if (errors.length) console.error(`${label}: console errors:\n  ${errors.join('\n  ')}`);
    await context.close();
    console.log(`${path.relative(REPO, outDir)}/${label}-start.png, ${label}-run.png`);
  }
} finally {
  await browser.close();
  await site.close();
}
