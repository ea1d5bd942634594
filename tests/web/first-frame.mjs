// Opens the web build in headless Chromium as a phone would (touch, 3x pixels) and waits for the
// game's first frame; reloads and checks the player's folder came back from IndexedDB; reloads
// offline, which only the service worker's copy can serve.
//   node tests/web/first-frame.mjs BUILD_FOLDER SCREENSHOT_FOLDER (web-map.png, web-level-1.png)
import assert from "node:assert/strict";
import { launchChromium } from "../browser/chromium.mjs";
import { serve } from "../../web/serve.mjs";

const [folder = "build/web", shots = "build/web"] = process.argv.slice(2);
const { server, url } = await serve(folder);
const browser = await launchChromium();
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
  });
  const page = await context.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("page error: " + e.message));
  const firstFrame = async () => {
    try {
      await page.waitForFunction(() => document.documentElement.dataset.firstFrame, null, {
        timeout: 60000,
      });
    } catch (e) {
      throw new Error(`no first frame:\n${log.join("\n")}\n${e.message}`);
    }
    return Number(await page.evaluate(() => document.documentElement.dataset.firstFrame));
  };
  await page.goto(url);
  const first = await firstFrame();
  // A few frames more, so the screenshot shows the start screen drawn.
  await page.waitForTimeout(1500);
  await page.screenshot({ path: `${shots}/web-map.png` });
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, ratio: devicePixelRatio };
  });
  console.log(`first frame ${first} ms after navigation; canvas ${canvas.width}x${canvas.height}` +
              ` at ratio ${canvas.ratio}`);
  // A finger on the map's play button opens level 1.
  await page.touchscreen.tap(195, 424);
  await page.waitForTimeout(2500);
  await page.screenshot({ path: `${shots}/web-level-1.png` });
  await page.waitForFunction(() => Module.playerSync.writes > 0, null, { timeout: 10000 });
  await page.reload();
  const again = await firstFrame();
  const files = await page.evaluate(() => FS.readdir("/player"));
  assert.ok(files.includes("player.db"), `the player's folder after a reload: ${files}`);
  console.log(`reloaded: first frame ${again} ms; player's folder ${files.join(" ")}`);

  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  const offline = await firstFrame();
  console.log(`offline: first frame ${offline} ms`);
  await context.setOffline(false);
  console.log(log.join("\n"));
} finally {
  await browser.close();
  server.close();
}
