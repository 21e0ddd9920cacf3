// Figures of the web build on the phone-sized view (844 x 390 at a device pixel ratio of 3), printed
// as a table; nothing is asserted. HOPLAND_WEB_BUILD names the build (run.sh --measure sets it).
//
//   first load     bytes the page receives (gzip, as web-serve sends them) until the game draws
//   title screen   navigation to the game's first frame, which is its menu: first visit, then
//                  a reload served by the service worker
//   frame time     requestAnimationFrame deltas during level 5 played by the bot, after its first second
//   memory         the WebAssembly memory once the bot has finished level 1

import {openPhone} from './lib/browser.mjs';
import {waitForFrames} from './lib/game.mjs';
import {startServer} from './lib/server.mjs';
import {siteFor} from './lib/site.mjs';

const FRAME_SAMPLE_MS = 10_000;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

function nextLine(lines, pattern, timeout) {
  const start = lines.length;
  const end = Date.now() + timeout;
  return new Promise((resolve, reject) => {
    const timer = setInterval(() => {
      const line = lines.slice(start).find((l) => pattern.test(l));
      if (line || Date.now() > end) {
        clearInterval(timer);
        if (line) resolve(line);
        else reject(new Error(`no console line like ${pattern} in ${timeout} ms`));
      }
    }, 50);
  });
}

/** Bytes received per URL, from the DevTools protocol's own count (headers and compressed body). */
async function countBytes(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map();
  const received = new Map();
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => {
    const url = urls.get(e.requestId);
    if (url) received.set(url, (received.get(url) || 0) + e.encodedDataLength);
  });
  return received;
}

const titleTime = (page) => page.evaluate(() => window.hopland.firstFrameAt);

async function main() {
  const build = process.env.HOPLAND_WEB_BUILD;
  if (!build) throw new Error('HOPLAND_WEB_BUILD names no web build');
  const site = siteFor(build, {withPage: process.env.HOPLAND_WEB_WITH_PAGE === '1'});
  const server = await startServer(site.dir);
  const phone = await openPhone();
  const {page, context} = phone;
  const rows = [];
  try {
    const bytes = await countBytes(context, page);
    await page.goto(server.url);
    await waitForFrames(page, 1);
    const firstVisit = await titleTime(page);
    await page.waitForTimeout(1000);
    const total = [...bytes.values()].reduce((a, b) => a + b, 0);
    const of = (name) => [...bytes].filter(([url]) => url.endsWith(name)).reduce((a, [, b]) => a + b, 0);
    const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
    rows.push(['first load, everything', kb(total), `${bytes.size} files`]);
    for (const file of ['hopland.wasm', 'hopland.data', 'hopland.js']) rows.push([`  of which ${file}`, kb(of(file)), '']);
    rows.push(['  the page, manifest and icons', kb(total - of('hopland.wasm') - of('hopland.data') - of('hopland.js')), '']);
    rows.push(['title screen, first visit', `${firstVisit.toFixed(0)} ms`, 'navigation to the first frame']);

    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await waitForFrames(page, 1);
    rows.push(['title screen, again (service worker)', `${(await titleTime(page)).toFixed(0)} ms`, '']);

    const finished = nextLine(phone.console, /level 1 finished/, 120_000);
    await page.goto(`${server.url}?level=1&bot=1&seed=1`);
    await finished;
    const memory = await page.evaluate(() => window.Module.HEAPU8.length);
    rows.push(['WebAssembly memory after level 1', `${(memory / 1048576).toFixed(1)} MiB`, 'bot, seed 1']);

    const loaded = nextLine(phone.console, /level05\.tmx: /, 60_000);
    await page.goto(`${server.url}?level=5&bot=1&seed=1`);
    await loaded;
    await page.waitForTimeout(1000);
    const framesBefore = await page.evaluate(() => window.hopland.frames);
    const deltas = await page.evaluate((ms) => new Promise((resolve) => {
      const seen = [];
      let last = null;
      const end = performance.now() + ms;
      const tick = (now) => {
        if (last !== null) seen.push(now - last);
        last = now;
        if (now < end) requestAnimationFrame(tick);
        else resolve(seen);
      };
      requestAnimationFrame(tick);
    }), FRAME_SAMPLE_MS);
    const gameFrames = (await page.evaluate(() => window.hopland.frames)) - framesBefore;
    const ms = (v) => `${v.toFixed(1)} ms`;
    rows.push(['frame time, level 5 (bot), median', ms(percentile(deltas, 50)), `${deltas.length} frames in ${FRAME_SAMPLE_MS / 1000} s`]);
    rows.push(['frame time, level 5 (bot), 99th percentile', ms(percentile(deltas, 99)), `game frames: ${gameFrames}`]);
    const backing = await page.evaluate(() => `${canvas.width} x ${canvas.height}`);
    rows.push(['canvas backing store', backing, '844 x 390 CSS px at DPR 3']);
  } finally {
    await phone.close();
    await server.stop();
    site.dispose();
  }
  const width = Math.max(...rows.map((r) => r[0].length));
  const valueWidth = Math.max(...rows.map((r) => r[1].length));
  console.log(`${'figure'.padEnd(width)}  ${'value'.padStart(valueWidth)}  note`);
  for (const [name, value, note] of rows) console.log(`${name.padEnd(width)}  ${value.padStart(valueWidth)}  ${note}`);
  if (phone.problems.length) console.log(`\nproblems seen: ${phone.problems.join('; ')}`);
}

main().catch((error) => {
  console.error(`measure: ${error.message}`);
  process.exit(1);
});
