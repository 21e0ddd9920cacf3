import {openPhone} from './lib/browser.mjs';
import {startServer} from './lib/server.mjs';
import {siteFor} from './lib/site.mjs';
import {BUTTONS, Fingers, installProbes, screensShown, waitForFrames, waitForScreen, watchHero} from './lib/game.mjs';
const site = siteFor('/work/main/build-web', {withPage: true});
const server = await startServer(site.dir);
const phone = await openPhone();
await installProbes(phone.context);
const fingers = await Fingers.on(phone.context, phone.page);
const {page} = phone;
await page.goto(server.url);
await waitForFrames(page, 1);
await waitForScreen(page, 'cookies');
await fingers.tap(BUTTONS.cookiesOk);
await waitForScreen(page, 'menu');
await fingers.tap(BUTTONS.play);
await waitForScreen(page, 'levels');
await fingers.tap(BUTTONS.level1);
for (let i = 0; i < 12; i++) {
  const r = await watchHero(page, 0);
  console.log(Date.now() % 100000, JSON.stringify(r), await page.evaluate(() => hopland.frames));
  if (i % 3 == 0) await page.screenshot({path: `/tmp/wp-h${i}.png`});
  await page.waitForTimeout(400);
}
await phone.close(); await server.stop(); site.dispose();
