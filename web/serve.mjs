// Serves a built web folder on the loopback interface, with the types the browser insists on
// (application/wasm for streaming compilation). Used by scripts/run-web and the page's tests.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import path from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".css": "text/css; charset=utf-8",
};

// Resolves to { server, url, sent } once listening; `port` 0 picks a free one; sent() is the
// number of body bytes sent so far.
export function serve(folder, port = 0, host = "127.0.0.1") {
  const root = path.resolve(folder);
  let bytes = 0;
  const server = createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    // Nothing outside the folder, whatever the path says.
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const stat = (name) => {
      try {
        const info = statSync(name);
        return info.isFile() ? info : null;
      } catch {
        return null;
      }
    };
    const size = (name) => stat(name)?.size ?? -1;
    if (size(file) < 0) {
      response.writeHead(404).end();
      return;
    }
    // The build's precompressed copy where the browser takes gzip.
    const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "") && size(file + ".gz") >= 0;
    const sent = gzip ? file + ".gz" : file;
    // Checked on every use; the tag lets the worker's copy of a file the page just fetched come
    // from the browser's cache instead of a second download.
    const info = stat(sent);
    const tag = `"${info.size.toString(16)}-${Math.trunc(info.mtimeMs).toString(16)}${gzip ? "-gz" : ""}"`;
    const headers = {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: tag,
      Vary: "Accept-Encoding",
    };
    if (gzip) headers["Content-Encoding"] = "gzip";
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers["Content-Length"] = info.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    bytes += info.size;
    createReadStream(sent).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      resolve({ server, url: `http://${host}:${server.address().port}/`, sent: () => bytes });
    });
  });
}

// node web/serve.mjs FOLDER [PORT]: serves until stopped, printing the address.
if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [folder = ".", port = "0"] = process.argv.slice(2);
  const { url } = await serve(folder, Number(port));
  console.log(url);
}
