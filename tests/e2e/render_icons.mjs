// Renders the app icon (hosts/web/icons/icon.svg) to the PNG sizes the manifest lists, with
// Chromium, whose SVG renderer draws the gradients and patterns faithfully. Run on demand:
//   node tests/e2e/render_icons.mjs
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { launchBrowser, WEB_DIR } from './harness.mjs';

const svg = await readFile(path.join(WEB_DIR, 'icons/icon.svg'));
const svgUrl = `data:image/svg+xml;base64,${svg.toString('base64')}`;
const outputs = [
  { file: 'icon-192.png', size: 192, padding: 0 },
  { file: 'icon-512.png', size: 512, padding: 0 },
  // Maskable icons keep their picture inside the central 80 % safe zone.
  { file: 'icon-maskable-512.png', size: 512, padding: 0.1, background: '#231a15' },
];

const browser = await launchBrowser();
try {
  for (const { file, size, padding, background = 'transparent' } of outputs) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    const inset = Math.round(size * padding);
    await page.setContent(
      `<body style="margin:0;background:${background}">` +
        `<img style="display:block;margin:${inset}px;width:${size - 2 * inset}px;` +
        `height:${size - 2 * inset}px" src="${svgUrl}">`,
    );
    await page.screenshot({ path: path.join(WEB_DIR, 'icons', file), omitBackground: true });
    await page.close();
    console.log(`icons/${file}`);
  }
} finally {
  await browser.close();
}
