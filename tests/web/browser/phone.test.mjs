// Hopland's web build on a phone: a player's first visit with two thumbs, the upright card, a reload
// that keeps the progress, installability, a start with no network and a new build arriving; then
// the query as command line and readable failures. Needs HOPLAND_WEB_BUILD (a web build folder;
// HOPLAND_WEB_WITH_PAGE=1 lays this worktree's page over its game files); run.sh sets both.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {openPhone} from '../lib/browser.mjs';
import {BUTTONS, Fingers, installProbes, screensShown, waitForFrames, waitForScreen, watchHero} from '../lib/game.mjs';
import {gamePrefs, storedPrefs} from '../lib/prefs.mjs';
import {REPO, startServer} from '../lib/server.mjs';
import {bumpBuild, siteFor} from '../lib/site.mjs';

const BUILD = process.env.HOPLAND_WEB_BUILD;
const skip = BUILD ? false : 'HOPLAND_WEB_BUILD names no web build (use tests/web/run.sh BUILD_WEB_DIR)';
const LEVEL_LOADED = /level01\.tmx: \d+ x \d+ tiles/;
const LEVEL_FINISHED = /level 1 finished with \d+ points/;

/** Resolves with the first console line matching `pattern` from now on. */
function nextLine(phone, pattern, timeout) {
  const start = phone.console.length;
  return new Promise((resolve, reject) => {
    const timer = setInterval(() => {
      const line = phone.console.slice(start).find((l) => pattern.test(l));
      if (line) {
        clearInterval(timer);
        clearTimeout(limit);
        resolve(line);
      }
    }, 50);
    const limit = setTimeout(() => {
      clearInterval(timer);
      reject(new Error(`no console line like ${pattern} in ${timeout} ms`));
    }, timeout);
  });
}

/** The canvas's CSS box and its backing store's size. */
function canvasLayout(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return {box: [box.left, box.top, box.width, box.height], backing: [c.width, c.height]};
  });
}

async function eventually(what, timeout, check) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    try {
      const value = await check();
      if (value) return value;
    } catch (error) {
      // A check that meets the page between two loads tries again.
      if (!/context was destroyed|navigat/i.test(error.message)) throw error;
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error(`${what} did not happen in ${timeout} ms`);
}

describe('a phone plays Hopland in the browser', {skip}, () => {
  let site;
  let server;
  let phone;
  let fingers;
  let stepFailed = false;
  const url = (query = '') => server.url + query;

  // Each step needs the ones before it: after a failure the rest are skipped, not failed again.
  function step(name, body) {
    test(name, async (t) => {
      if (stepFailed) return t.skip('an earlier step failed');
      try {
        await body(t);
      } catch (error) {
        stepFailed = true;
        throw error;
      }
    });
  }

  before(async () => {
    site = siteFor(BUILD, {withPage: process.env.HOPLAND_WEB_WITH_PAGE === '1'});
    server = await startServer(site.dir);
    phone = await openPhone();
    await installProbes(phone.context);
    fingers = await Fingers.on(phone.context, phone.page);
  });

  after(async () => {
    if (phone) await phone.close();
    if (server) await server.stop();
    if (site) site.dispose();
  });

  step('the page loads, letterboxes the game and shows the cookies notice', async () => {
    const {page} = phone;
    await page.goto(url());
    await waitForFrames(page, 1);
    const layout = await canvasLayout(page);
    assert.deepEqual(layout.box, [85, 0, 673, 390], 'fitted at 19:11 in the 844 x 390 view, bars on both sides');
    assert.ok(layout.backing[0] <= 1920 && layout.backing[0] >= 1900, `backing store ${layout.backing}`);
    assert.ok(await page.locator('#loading').isHidden(), 'the progress bar is gone once the game draws');
    await waitForScreen(page, 'cookies');
  });

  step('the cookies notice is tapped away', async () => {
    await fingers.tap(BUTTONS.cookiesOk);
    await waitForScreen(phone.page, 'menu');
    assert.ok(!(await screensShown(phone.page)).includes('cookies'));
  });

  step('PLAY and level 1 start the level', async () => {
    const loaded = nextLine(phone, LEVEL_LOADED, 30_000);
    await fingers.tap(BUTTONS.play);
    await waitForScreen(phone.page, 'levels');
    await fingers.tap(BUTTONS.level1);
    await loaded;
  });

  step('the hero walks by the pad and jumps by B while the pad is held', async (t) => {
    const {page} = phone;
    // The level opens with its "Get ready" banner; the hero stands still in view once it has gone.
    const rest = await eventually('the hero standing in view', 20_000, async () => {
      const seen = await watchHero(page, 500);
      return seen.every((b) => b && b.x0 === seen[0].x0 && b.y0 === seen[0].y0) && seen[0];
    });
    await fingers.press(1, BUTTONS.padRight);
    const walk = (await watchHero(page, 1000)).filter(Boolean);
    await fingers.press(2, BUTTONS.jump);
    const jump = watchHero(page, 900);
    await page.waitForTimeout(250);
    await fingers.release(2);
    const flight = (await jump).filter(Boolean);
    await fingers.release(1);
    const walked = Math.max(...walk.map((b) => b.x0)) - rest.x0;
    const rose = rest.y0 - Math.min(...flight.map((b) => b.y0));
    t.diagnostic(`hero at ${rest.x0},${rest.y0}; walked ${walked} px, rose ${rose} px (canvas pixels)`);
    assert.ok(walked >= 40, `the hero walked right ${walked} px in a second`);
    assert.ok(rose >= 40, `the hero rose ${rose} px`);
  });

  step('the pause button opens the pause screen', async () => {
    await fingers.tap(BUTTONS.pause);
    await waitForScreen(phone.page, 'pause');
  });

  step('held upright the game hides under the turn card and stops; turned back it goes on', async () => {
    const {page} = phone;
    await page.setViewportSize({width: 390, height: 844});
    await eventually('the turn card', 5000, () => page.locator('#turn').isVisible());
    assert.equal(await page.locator('#turn').innerText(), 'Turn your device');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).visibility), 'hidden');
    const frames = await page.evaluate(() => window.hopland.frames);
    await page.waitForTimeout(600);
    assert.equal(await page.evaluate(() => window.hopland.frames), frames, 'no frame runs while upright');
    await page.setViewportSize({width: 844, height: 390});
    await waitForFrames(page, frames + 10, 10_000);
    assert.ok(!(await page.locator('#turn').isVisible()));
    assert.deepEqual(await canvasLayout(page), {box: [85, 0, 673, 390], backing: [1919, 1112]}, 'SDL sized the canvas back');
    await waitForScreen(page, 'pause');
  });

  let coins = 0;
  step('the bot finishes level 1 and the coins it took reach IndexedDB', async () => {
    const {page} = phone;
    const finished = nextLine(phone, LEVEL_FINISHED, 90_000);
    await page.goto(url('?level=1&bot=1&seed=1'));
    await finished;
    const stored = await eventually('coins stored', 10_000, async () => {
      const prefs = await storedPrefs(page);
      return prefs && Number(prefs.COINS) > 0 && prefs;
    });
    coins = Number(stored.COINS);
    assert.equal(stored.COOKIES_DISPLAYED, 1, 'the cookies answer is stored');
  });

  step('after a reload the cookies notice stays away and the coins are kept', async () => {
    const {page} = phone;
    await page.goto(url());
    await waitForFrames(page, 1);
    await waitForScreen(page, 'menu');
    const end = Date.now() + 4000;
    while (Date.now() < end) assert.ok(!(await screensShown(page)).includes('cookies'), 'the cookies notice came back');
    const prefs = await gamePrefs(page);
    assert.equal(Number(prefs.COINS), coins);
    assert.equal(prefs.COOKIES_DISPLAYED, 1);
  });

  step('the browser finds the page installable: its manifest, icons and worker', async () => {
    const {page, context} = phone;
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await cdp.detach();
  });

  step('with the network cut the page starts from its service worker', async () => {
    const {page, context} = phone;
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the worker controls the page');
    await context.setOffline(true);
    try {
      const response = await page.reload();
      assert.ok(response.fromServiceWorker(), 'the page came from the worker');
      await waitForFrames(page, 1);
      await waitForScreen(page, 'menu');
      const fromNetwork = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => /hopland\.(js|wasm|data)$/.test(e.name) && e.transferSize > 0).map((e) => e.name));
      assert.deepEqual(fromNetwork, []);
    } finally {
      await context.setOffline(false);
    }
  });

  step('a new build waits while the game is open and replaces the old copy at the next start', async () => {
    let {page} = phone;
    const old = await page.evaluate(() => caches.keys());
    assert.equal(old.length, 1);
    bumpBuild(site.dir);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await eventually('the new worker waiting', 30_000, () => page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting));
    await page.reload();
    await waitForFrames(page, 1);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [old[0], `${old[0]}-next`].sort(), 'a reload keeps the old build');
    // The player quits: with no page of the game open, the new worker takes over.
    const blank = await phone.reopen();
    await eventually('the new build taking over', 30_000, async () => {
      for (const worker of phone.context.serviceWorkers()) {
        const active = await worker.evaluate(() => BUILD.endsWith('-next') && self.registration.active !== null && self.registration.waiting === null).catch(() => false);
        if (active) return true;
      }
      return false;
    });
    page = blank;
    await page.goto(url());
    await waitForFrames(page, 1);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`${old[0]}-next`]);
    await waitForScreen(page, 'menu');
  });

  test('no page error, uncaught exception or console error on the way', () => {
    assert.deepEqual(phone.problems, []);
  });
});

describe('the query runs the game as its command line does, and failures are told on the page', {skip}, () => {
  let site;
  let server;
  let phone;
  before(async () => {
    site = siteFor(BUILD, {withPage: process.env.HOPLAND_WEB_WITH_PAGE === '1'});
    server = await startServer(site.dir);
    phone = await openPhone();
  });
  after(async () => {
    if (phone) await phone.close();
    if (server) await server.stop();
    if (site) site.dispose();
  });

  test('level, seed and frames: the game quits after its frames and prints its result line as natively', async () => {
    const {page} = phone;
    const result = nextLine(phone, /^result /, 60_000);
    await page.goto(server.url + '?level=2&seed=5&frames=120');
    assert.match(await result, /^result level=2 outcome=quit score=\d+ coins=\d+ lifes=\d+ time=\d+ frames=120 x=-?\d+\.\d\d y=-?\d+\.\d\d$/);
  });

  test('a map served beside the page is played with the shipped tile sets', async () => {
    const {page} = phone;
    fs.mkdirSync(path.join(site.dir, 'designs'), {recursive: true});
    const level = fs.readFileSync(path.join(REPO, 'assets/maps/level01.tmx'), 'utf8');
    fs.writeFileSync(path.join(site.dir, 'designs/my-level.tmx'), level);
    const [, width, height] = level.match(/<map [^>]*width="(\d+)" height="(\d+)"/);
    const loaded = nextLine(phone, new RegExp(`/assets/maps/my-level\\.tmx: ${width} x ${height} tiles`), 60_000);
    await page.goto(server.url + '?map=designs/my-level.tmx&frames=600');
    await loaded;
    await waitForFrames(page, 10);
    assert.ok(await page.locator('#error').isHidden());
  });

  test('a build the worker cannot copy whole is not kept at all', async () => {
    const fresh = await openPhone();
    const {page} = fresh;
    const icon = path.join(site.dir, 'icons/icon-maskable-512.png');
    const saved = fs.readFileSync(icon);
    fs.rmSync(icon);
    try {
      await page.goto(server.url + '?frames=200');
      await waitForFrames(page, 1);
      await eventually('the worker giving up', 20_000, () => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !registration || (!registration.installing && !registration.active);
      }));
      assert.deepEqual(await page.evaluate(() => caches.keys()), []);
      assert.deepEqual(fresh.problems, [], 'the game itself runs on');
    } finally {
      fs.writeFileSync(icon, saved);
      await fresh.close();
    }
  });

  const cases = [
    ['a map that is not there', '?map=no-such-map.tmx', /no-such-map\.tmx could not be downloaded: HTTP 404/],
    ['a level the game does not have', '?level=999', /could not start:[\s\S]*--level/],
  ];
  for (const [name, query, message] of cases) {
    test(name, async () => {
      const {page} = phone;
      await page.goto(server.url + query);
      await page.locator('#error').waitFor({state: 'visible', timeout: 60_000});
      assert.match(await page.locator('#error-text').innerText(), message);
      assert.ok(phone.problems.some((p) => /console error: Hopland:/.test(p)), 'the page logs it as an error too');
      phone.problems.length = 0;
    });
  }

  test('a number that is not one is left out with a warning, and the game starts', async () => {
    const {page} = phone;
    const warnings = [];
    page.on('console', (m) => m.type() === 'warning' && warnings.push(m.text()));
    await page.goto(server.url + '?level=two&frames=100');
    await waitForFrames(page, 1);
    assert.ok(warnings.some((w) => /\?level=two ignored/.test(w)), warnings.join('\n'));
    assert.deepEqual(phone.problems.filter((p) => !/404/.test(p)), []);
  });
});
