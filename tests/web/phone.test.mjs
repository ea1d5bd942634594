// The web build on a phone: headless Chromium at 390 x 844 CSS pixels, 3 device pixels each,
// touch only. A new player plays level 1 through its lesson with finger drags, the page is
// reloaded right at the win, the page starts offline from the service worker and a word's page
// opens over the canvas and closes there, and a second tab does not start. Each step leaves a
// screenshot.
//   QW_WEB_BUILD=build/web QW_WEB_SHOTS=docs/screenshots node --test tests/web/phone.test.mjs
// (QW_WEB_VIEWPORT=WxH plays on another screen, e.g. 1000x700: letterboxed at the sides.)
// Where tiles and buttons are comes from the game (Module.automation, docs/web.md), never from
// guessed pixels.
import assert from "node:assert/strict";
import { existsSync, mkdirSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { launchChromium } from "../browser/chromium.mjs";
import { serve } from "../../web/serve.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const folder = path.resolve(root, process.env.QW_WEB_BUILD || "build/web");
const shots = path.resolve(root, process.env.QW_WEB_SHOTS || path.join(folder, "screenshots"));
const [width, height] = (process.env.QW_WEB_VIEWPORT || "390x844").split("x").map(Number);

// Waits until `check(state)` holds for the game's state dump; fails with the last dump's
// relevant part and the page's log.
async function until(page, log, what, check, timeout = 20000) {
  const end = Date.now() + timeout;
  let state = null;
  while (Date.now() < end) {
    state = await page.evaluate(() => Module.automation?.state() ?? null).catch(() => null);
    if (state && check(state)) return state;
    await page.waitForTimeout(50);
  }
  const shown = state ? JSON.stringify({ scene: state.scene, state: state.state }).slice(0, 4000) : "none";
  throw new Error(`${what}: not within ${timeout} ms\nstate: ${shown}\nlog:\n${log.join("\n")}`);
}

// What a phone may download on its first visit, the service worker's offline copy included.
const kFirstVisitBudget = 8_000_000;

const point = (page, target) => page.evaluate((t) => Module.automation.point(t), target);

// Two animation frames: the game has seen whatever the page sent before.
const frames = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// A finger pressed on the first target, moved through the others a few steps at a time with a
// frame between steps (as a finger would), lifted on the last. CDP's touch events reach the page
// as a phone's do.
async function drag(page, cdp, targets) {
  const points = [];
  for (const t of targets) points.push(await point(page, t));
  const touch = (type, [x, y]) =>
    cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 8, radiusY: 8, force: 1 }],
    });
  await touch("touchStart", points[0]);
  await frames(page);
  for (let i = 1; i < points.length; ++i) {
    const [ax, ay] = points[i - 1], [bx, by] = points[i];
    for (let s = 1; s <= 6; ++s) {
      await touch("touchMove", [ax + ((bx - ax) * s) / 6, ay + ((by - ay) * s) / 6]);
      await frames(page);
    }
  }
  await touch("touchEnd", points.at(-1));
  await frames(page);
}

// Pressed and lifted a frame apart, as the game's buttons expect of a finger.
const tap = (page, cdp, target) => drag(page, cdp, [target]);

// The tiles stand still (they fly in when a level opens): their places read twice alike.
async function tilesSettled(page, log) {
  let last = "";
  await until(page, log, "the tiles settle", (s) => {
    const tiles = JSON.stringify(s.state.board?.tiles?.map((t) => [t.x, t.y]) ?? []);
    const still = tiles !== "[]" && tiles === last;
    last = tiles;
    return still;
  });
}

async function firstFrame(page, log) {
  try {
    await page.waitForFunction(() => document.documentElement.dataset.firstFrame, null, {
      timeout: 60000,
    });
  } catch (e) {
    throw new Error(`no first frame:\n${log.join("\n")}\n${e.message}`);
  }
  return Number(await page.evaluate(() => document.documentElement.dataset.firstFrame));
}

// A page that dies leaves some waits unanswered: each test ends in minutes whatever happens.
const kTestTime = { timeout: 240_000 };

test("a phone plays level 1 by touch, keeps the win over a reload, opens a word's page, starts offline", kTestTime, async () => {
  assert.ok(existsSync(path.join(folder, "index.html")), `no web build in ${folder}: run scripts/build-web`);
  mkdirSync(shots, { recursive: true });
  const shot = (page, name) => page.screenshot({ path: path.join(shots, `web-${name}.png`) });
  const { server, url, sent } = await serve(folder);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({
      viewport: { width, height },
      deviceScaleFactor: 3,
      hasTouch: true,
      isMobile: true,
    });
    const page = await context.newPage();
    const log = [], errors = [];
    page.on("console", (m) => log.push(m.text()));
    page.on("pageerror", (e) => errors.push(e.message));
    const cdp = await context.newCDPSession(page);

    await page.goto(url);
    const first = await firstFrame(page, log);
    await until(page, log, "the map opens", (s) => s.scene === "MainMenu" && s.state.menu);
    await shot(page, "1-map");
    await page.evaluate(() => navigator.serviceWorker.ready);
    const firstVisit = sent();
    assert.ok(firstVisit <= kFirstVisitBudget, `the first visit downloaded ${firstVisit} bytes`);

    await page.evaluate(() => (Module.frameMs.length = 0));
    await tap(page, cdp, "ContinueButton");
    await until(page, log, "level 1 opens with its lesson", (s) =>
      s.state.level?.number === 1 && s.state.tutorial?.name === "TutorialLevel1Part1");
    await tilesSettled(page, log);
    const coinsBefore = (await page.evaluate(() => Module.automation.state())).state.level.coins;
    await shot(page, "2-lesson");

    await drag(page, cdp, ["tile:H", "tile:I"]);
    await until(page, log, "HI is found and the lesson's second part shows", (s) =>
      JSON.stringify(s.state.level?.submittedWords) === '["HI"]' &&
      s.state.tutorial?.name === "TutorialLevel1Part2");
    await shot(page, "3-lesson-him");
    // The found word is spoken: espeak-ng renders it into the player's folder between frames.
    await page.waitForFunction(() => FS.analyzePath("/player/speech/hi.wav").exists, null, { timeout: 10000 });
    assert.ok((await page.evaluate(() => FS.stat("/player/speech/hi.wav").size)) > 4000);

    await drag(page, cdp, ["tile:H", "tile:I", "tile:M"]);
    const won = await until(page, log, "HIM wins the level", (s) => s.state.level?.openPanel === "win");
    assert.deepEqual(won.state.level.submittedWords, ["HI", "HIM"]);
    const frameMs = await page.evaluate(() => Module.frameMs.slice());
    await shot(page, "4-win");

    // Reloaded as soon as the win panel is up, mostly before its counter moves the reward into
    // the balance (a second after it opens): the win and its reward were stored with the last
    // word and must come back from IndexedDB either way.
    await page.reload();
    await firstFrame(page, log);
    const back = await until(page, log, "the map opens after the reload", (s) =>
      s.scene === "MainMenu" && s.state.menu && s.state.review?.progress);
    assert.equal(back.state.menu.lastUnlockedLevel, 2, "level 2 is open after the reload");
    // "Found: 2" on the words' review strip.
    assert.match(back.state.review.progress, /پیداشده: ۲(?![۰-۹])/, "HI and HIM are kept as found");
    await shot(page, "5-reloaded");

    // Offline: only the service worker's copy can start the game now, and serve the word's page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    const offline = await firstFrame(page, log);
    const menu = await until(page, log, "the map opens offline", (s) => s.scene === "MainMenu" && s.state.menu);
    assert.equal(menu.state.menu.lastUnlockedLevel, 2);
    await shot(page, "6-offline");

    // Level 1 again, offline (its lesson seen, so it plays freely): the balance holds the win's
    // reward, and a found word's page opens from the level's dictionary button.
    await tap(page, cdp, "Level1");
    const again = await until(page, log, "level 1 opens again", (s) =>
      s.state.level?.number === 1 && s.state.tutorial === null);
    assert.equal(again.state.level.coins, coinsBefore + 10, "a level's first win pays 10 coins");
    await tilesSettled(page, log);
    await drag(page, cdp, ["tile:H", "tile:I"]);
    await until(page, log, "HI is found again", (s) =>
      JSON.stringify(s.state.level?.submittedWords) === '["HI"]');
    await tap(page, cdp, "LevelDictionaryButton");
    const frame = page.locator("iframe.game-page");
    await frame.waitFor({ state: "visible", timeout: 10000 });
    assert.equal(await frame.getAttribute("src"), "dist/index.html?word=hi");
    const content = page.frameLocator("iframe.game-page");
    assert.equal(await content.locator("#word").innerText(), "hi");
    assert.notEqual(await content.locator("#meaning").innerText(), "");
    const box = await frame.boundingBox();
    const canvas = await page.locator("#canvas").boundingBox();
    assert.ok(box.width > 200 && box.height > 200 && box.x > canvas.x && box.y > canvas.y &&
              box.x + box.width < canvas.x + canvas.width && box.y + box.height < canvas.y + canvas.height,
              `the page lies over the canvas: ${JSON.stringify(box)}`);
    await shot(page, "7-dictionary");
    await tap(page, cdp, "CloseButton");
    await frame.waitFor({ state: "detached", timeout: 10000 });
    await shot(page, "8-dictionary-closed");
    await context.setOffline(false);

    // A second tab of the same player would write its own copy of the folder over this one's.
    const second = await context.newPage();
    await second.goto(url);
    await second.waitForFunction(() => document.getElementById("error").textContent !== "");
    assert.equal(await second.evaluate(() => document.documentElement.dataset.firstFrame), undefined);
    await shot(second, "9-second-tab");
    assert.deepEqual(errors, []);
    const sorted = frameMs.slice().sort((a, b) => a - b);
    console.log(`first frame ${first} ms after navigation, ${offline} ms offline; first visit ` +
                `${firstVisit} bytes; level 1, ${frameMs.length} frames from the tap on Continue ` +
                `to the win: busiest ${sorted.at(-1).toFixed(1)} ms, median ` +
                `${sorted[sorted.length >> 1].toFixed(1)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
});

// The game asks the site beside it what is new, through the browser's fetch: a forced update
// shows its prompt over the map.
test("the site's version.json reaches the game through fetch", kTestTime, async () => {
  const { server, url } = await serve(folder);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
    const page = await context.newPage();
    const log = [];
    page.on("console", (m) => log.push(m.text()));
    const text = "این نسخه دیگر کار نمی‌کند؛ نسخه‌ی تازه را نصب کن.";
    let asked = 0;
    await context.route(`${url}version.json`, (route) => {
      ++asked;
      route.fulfill({
        contentType: "application/json",
        body: JSON.stringify({ data: { version: "99.0", is_force: true, description: text } }),
      });
    });
    await page.goto(url);
    await firstFrame(page, log);
    const prompt = await until(page, log, "the update prompt shows", (s) => s.state.update?.shown);
    assert.equal(prompt.state.update.forced, true);
    assert.equal(prompt.state.update.text, text);
    assert.equal(asked, 1);
  } finally {
    await browser.close();
    server.close();
  }
});
