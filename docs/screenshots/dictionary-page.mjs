// Writes dictionary-page.png beside it: the page for one known word in a phone-shaped window.
// `node docs/screenshots/dictionary-page.mjs [word]`, once tests/browser has its packages.
import { mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, pageAddress } from "../../tests/browser/chromium.mjs";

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
