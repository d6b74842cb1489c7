// Shared set-up of the browser tests and scripts: the page's server on a free port and Debian's
// Chromium driven by playwright-core (no browser is ever downloaded).
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../hosts/web/serve.mjs';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const WEB_DIR = path.join(REPO, 'hosts/web');
export const WASM_DIR = process.env.SCRAPSMITH_WASM_DIR ?? path.join(REPO, 'build/wasm/hosts/web');

export const PHONE = { width: 390, height: 844 };
export const DESKTOP = { width: 1280, height: 800 };

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // Not on PATH under this name.
    }
  }
  throw new Error('chromium is not on PATH (Debian package "chromium")');
}

export async function launchBrowser() {
  const args = [
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
  ];
  // Chromium's sandbox cannot start as root; only then is it switched off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// Serves the page with the built module on 127.0.0.1 at a free port.
export async function startSite() {
  const server = await startServer({ roots: [WEB_DIR, WASM_DIR], port: 0 });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// A page of the game with its console errors and page errors collected in `errors`.
export async function openGame(browser, siteUrl, { viewport = PHONE, query = '', scale } = {}) {
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor: scale ?? (viewport === PHONE ? 3 : 1),
    isMobile: viewport === PHONE,
    hasTouch: viewport === PHONE,
    serviceWorkers: 'block',
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(siteUrl + query);
  await page.waitForSelector('body[data-state="playing"]');
  return { page, context, errors };
}

// The text of the element's node, as the player sees it.
export function textOf(page, name) {
  return page.locator(`[data-el="${name}"]`).first().innerText();
}
