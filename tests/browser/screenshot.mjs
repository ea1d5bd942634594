// Writes docs/screenshots/dictionary-page.png: the page for one known word in a phone-shaped
// window. Run with `node tests/browser/screenshot.mjs [word]` after `npm ci` here.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, pageAddress } from "./chromium.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const out = path.join(root, "docs/screenshots/dictionary-page.png");
const word = process.argv[2] ?? "able";

const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 450, height: 800 } });
  await page.goto(pageAddress(word), { waitUntil: "load" });
  mkdirSync(path.dirname(out), { recursive: true });
  await page.screenshot({ path: out });
  console.log(`wrote ${path.relative(root, out)} (${word})`);
} finally {
  await browser.close();
}
