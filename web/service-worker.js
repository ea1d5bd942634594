// Keeps the game's files so it starts without a network. The cache's name carries the build's
// fingerprint (written in at build time): a new build fills a new cache and drops the old one.
const CACHE = "quorvel-words-@BUILD@";
const FILES = [
  "./",
  "index.html",
  "quorvel-words.js",
  "quorvel-words.wasm",
  "quorvel-words.data",
  "manifest.webmanifest",
  "icon.svg",
  "dist/index.html",
  "dist/page.js",
  "dist/style.css",
  "dist/words.js",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The game's own files from the cache; anything else goes to the network untouched.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
    ),
  );
});
