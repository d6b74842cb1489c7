// The browser killed by its process id in the middle of play: the next start finds the game of
// the last autosave, never less and never a new game. Game time runs on Playwright's fake clock.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { chromiumPath, startSite, storedWires, tapScrapRun, textOf } from './harness.mjs';

let site;
let profile;

before(async () => {
  site = await startSite();
  profile = await mkdtemp(path.join(os.tmpdir(), 'scrapsmith-profile-'));
});

after(async () => {
  await site?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

// Chromium on the profile folder as a process of our own (so that its id is ours to kill),
// driven over the DevTools protocol.
async function startChromium() {
  const args = [
    '--headless=new',
    '--remote-debugging-port=0',
    `--user-data-dir=${profile}`,
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    'about:blank',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const child = spawn(chromiumPath(), args, {
    detached: true,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) resolve(found[1]);
    });
    child.on('exit', () => reject(new Error(`chromium ended early: ${text}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  return { child, browser, context: browser.contexts()[0] };
}

// The browser and every process it started, at once, as a crash or a power cut would.
async function killChromium({ child }) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once('exit', resolve));
  process.kill(-child.pid, 'SIGKILL');
  await ended;
}

const wires = async (page) => Number(await textOf(page, 'electricalWiresText'));

describe('killing the browser mid-play', () => {
  test('the next start loses at most the play since the last autosave', async () => {
    let first = await startChromium();
    let saved;
    try {
      const page = await first.context.newPage();
      await page.clock.install();
      await page.goto(site.url);
      await page.waitForSelector('body[data-state="playing"]');
      await page.clock.runFor(2000);
      // A Scrap Run ended by taps, then a minute of play, so an autosave has stored it.
      await tapScrapRun(page, 60);
      await page.clock.runFor(1000);
      const played = await wires(page);
      assert.ok(played > 0);
      await page.clock.runFor(61_000);
      saved = await storedWires(page);
      assert.ok(saved >= played, `the autosave holds ${saved} wires of ${played}`);
      // More play that no save has seen yet.
      await tapScrapRun(page, 60);
      await page.clock.runFor(1000);
      assert.ok((await wires(page)) > saved, 'played on after the autosave');
    } finally {
      await killChromium(first);
    }

    first = await startChromium();
    try {
      const page = await first.context.newPage();
      await page.goto(site.url);
      await page.waitForSelector('body[data-state="playing"]');
      assert.equal(await wires(page), saved, 'the game of the last autosave');
      assert.equal(await textOf(page, 'debugText'), 'Normal Save');
    } finally {
      await first.browser.close();
      await killChromium(first);
    }
  });
});
