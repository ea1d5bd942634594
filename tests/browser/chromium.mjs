// Debian's chromium driven by playwright-core: never a downloaded browser.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

async function playwright() {
  try {
    return await import("playwright-core");
  } catch {
    throw new Error(
      "playwright-core is not installed in tests/browser: run `npm ci` there (scripts/install-deps does)",
    );
  }
}

const here = path.dirname(fileURLToPath(import.meta.url));
export const distFolder = path.resolve(here, "../../resources/dist");
// The fonts the game gives its web view: the system's and Vazirmatn from resources/fonts.
function fontConfig() {
  const fonts = path.resolve(here, "../../resources/fonts/node_modules/vazirmatn/fonts/ttf");
  const folder = mkdtempSync(path.join(os.tmpdir(), "qw-fonts-"));
  process.on("exit", () => rmSync(folder, { recursive: true, force: true }));
  const file = path.join(folder, "fonts.conf");
  writeFileSync(
    file,
    '<?xml version="1.0"?>\n<fontconfig>\n' +
      '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n' +
      `  <dir>${fonts}</dir>\n</fontconfig>\n`,
  );
  return file;
}

export function pageAddress(word) {
  const address = pathToFileURL(path.join(distFolder, "index.html"));
  if (word !== undefined) address.search = new URLSearchParams({ word }).toString();
  return address.href;
}

function findChromium() {
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("chromium is not on PATH: scripts/install-deps installs it");
  }
}

export async function launchChromium() {
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  // Chromium refuses its sandbox to root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const { chromium } = await playwright();
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    env: { ...process.env, FONTCONFIG_FILE: fontConfig() },
  });
}
