// The dictionary page from resources/dist in headless Chromium, as the game opens it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { distFolder, launchChromium, pageAddress } from "./chromium.mjs";

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

// Opens the page for `word` and records every request, dialog, console error and script error.
// `withoutExample` takes the word's example out of the page's data as it loads (a pack's words may
// have none; every shipped word has one).
async function open(word, { withoutExample = false } = {}) {
  const context = await browser.newContext();
  const page = await context.newPage();
  if (withoutExample)
    await page.addInitScript((name) => {
      let words;
      Object.defineProperty(globalThis, "dictionaryWords", {
        get: () => words,
        set: (value) => {
          if (value[name]) {
            delete value[name].example;
            delete value[name].example_fa;
          }
          words = value;
        },
      });
    }, word);
  const seen = { requests: [], dialogs: [], errors: [] };
  context.on("request", (request) => seen.requests.push(request.url()));
  page.on("dialog", async (dialog) => {
    seen.dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  page.on("pageerror", (error) => seen.errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") seen.errors.push(message.text());
  });
  await page.goto(pageAddress(word), { waitUntil: "load" });
  return { context, page, seen };
}

const visibleText = (page, selector) => page.locator(selector).innerText();
const direction = (page, selector) =>
  page.locator(selector).evaluate((element) => getComputedStyle(element).direction);

test("a known word shows its meaning, IPA, part of speech and example, Persian right to left", async () => {
  const { context, page, seen } = await open("CAT");
  try {
    assert.equal(await page.locator("#entry").isVisible(), true);
    assert.equal(await page.locator("#unknown").isVisible(), false);
    assert.equal(await visibleText(page, "#word"), "cat");
    assert.equal(await visibleText(page, "#meaning"), "گربه");
    assert.equal(await visibleText(page, "#ipa"), "kˈæt");
    assert.equal(await visibleText(page, "#pos"), "اسم");
    assert.equal(await visibleText(page, "#example-en"), "The cat is sleeping.");
    assert.equal(await visibleText(page, "#example-fa"), "گربه خواب است.");

    assert.equal(await direction(page, "body"), "rtl");
    assert.equal(await direction(page, "#meaning"), "rtl");
    assert.equal(await direction(page, "#example-fa"), "rtl");
    assert.equal(await direction(page, "#word"), "ltr");
    assert.equal(await direction(page, "#ipa"), "ltr");
    assert.equal(await direction(page, "#example-en"), "ltr");
    // Laid out right to left, not only labelled so: the short Persian line hugs its box's right
    // edge and the English one its left edge.
    const gaps = (selector) =>
      page.locator(selector).evaluate((element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        const text = range.getBoundingClientRect();
        const box = element.getBoundingClientRect();
        return { left: text.left - box.left, right: box.right - text.right };
      });
    const fa = await gaps("#example-fa");
    assert.ok(fa.right < 2 && fa.left > 50, `Persian example starts on the right: ${JSON.stringify(fa)}`);
    const en = await gaps("#example-en");
    assert.ok(en.left < 2 && en.right > 50, `English example starts on the left: ${JSON.stringify(en)}`);
    assert.deepEqual(seen.errors, []);
  } finally {
    await context.close();
  }
});

test("a word without an example shows the rest and no empty example box", async () => {
  const { context, page, seen } = await open("ability", { withoutExample: true });
  try {
    assert.equal(await visibleText(page, "#meaning"), "توانایی، قابلیت");
    assert.notEqual(await visibleText(page, "#ipa"), "");
    assert.equal(await page.locator("#example").isVisible(), false);
    assert.deepEqual(seen.errors, []);
  } finally {
    await context.close();
  }
});

test("an unknown word, or none, gets the kind message", async () => {
  for (const word of ["zzzqx", "constructor", "", undefined]) {
    const { context, page, seen } = await open(word);
    try {
      assert.equal(await page.locator("#entry").isVisible(), false, `entry hidden for ${word}`);
      assert.equal(await page.locator("#unknown").isVisible(), true, `message shown for ${word}`);
      assert.match(await visibleText(page, ".sorry"), /معنی این کلمه را هنوز نداریم/);
      assert.equal(await direction(page, ".sorry"), "rtl");
      assert.equal(await page.locator("#unknown-word").textContent(), word ?? "");
      assert.deepEqual(seen.errors, []);
    } finally {
      await context.close();
    }
  }
});

test("markup and script in the word stay text: nothing runs, nothing leaves the page", async () => {
  const hostile = [
    `<img src=x onerror="window.pwned=1;alert(1)">`,
    `<script>window.pwned=1;alert(1)</script>`,
    `"><svg onload="window.pwned=1"><a href="https://example.invalid/x">x</a>`,
  ];
  for (const word of hostile) {
    const { context, page, seen } = await open(word);
    try {
      // Long enough for an onerror or a late script to have fired.
      await page.waitForTimeout(300);
      assert.equal(await page.locator("#unknown-word").textContent(), word);
      assert.equal(await page.locator("img, svg, a, .card script").count(), 0);
      assert.equal(await page.evaluate(() => window.pwned), undefined);
      // Should markup ever get in, the page's policy still refuses inline script.
      const inlineRan = await page.evaluate(() => {
        const script = document.createElement("script");
        script.textContent = "window.inlineRan = true";
        document.head.append(script);
        return window.inlineRan === true;
      });
      assert.equal(inlineRan, false, "inline script ran: the Content-Security-Policy is missing");
      assert.deepEqual(seen.dialogs, []);
      const ownFiles = ["index.html", "style.css", "words.js", "page.js"].map(
        (name) => new URL(`file://${distFolder}/${name}`).href,
      );
      for (const url of seen.requests) {
        const withoutQuery = url.split("?")[0];
        assert.ok(ownFiles.includes(withoutQuery), `request outside the page's files: ${url}`);
      }
    } finally {
      await context.close();
    }
  }
});
