// Debian's Chromium under playwright-core, in a phone's shape: 844 x 390 CSS pixels at a device
// pixel ratio of 3, touch, landscape.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {chromium} from 'playwright-core';

export const PHONE = {
  viewport: {width: 844, height: 390},
  deviceScaleFactor: 3,
  hasTouch: true,
  isMobile: true,
};

// Without the background-networking flags Chromium keeps calling out of a closed network.
const FLAGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
  } catch {
    throw new Error('no chromium on PATH: install Debian\'s chromium (scripts/setup-web) or set CHROMIUM');
  }
}

/**
 * A persistent phone-shaped context (its own profile folder, so service workers and IndexedDB live
 * across reloads) that records every page error and console error.
 * @returns {Promise<{context, page, problems: string[], console: string[], close: () => Promise<void>}>}
 */
export async function openPhone({headless = true} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hopland-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless,
    args: FLAGS,
    ...PHONE,
  });
  const problems = [];
  const lines = [];
  const watch = (page) => {
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      lines.push(message.text());
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('crash', () => problems.push('the page crashed'));
    return page;
  };
  const phone = {
    context,
    page: watch(context.pages()[0] || (await context.newPage())),
    problems,
    console: lines,
    /** Closes every page of the game and opens a new one, as a player quits and starts again. */
    reopen: async () => {
      for (const page of context.pages()) await page.close();
      phone.page = watch(await context.newPage());
      return phone.page;
    },
    close: async () => {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
  return phone;
}
