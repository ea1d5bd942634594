/*
 * Sends HTTP requests through the browser's fetch() and hands the answers back on the game's own
 * schedule. Send files the callback under a new id and starts qw_fetch; when the exchange ends,
 * the script calls qw_fetch_done, which builds the Response and passes it to Arrived. The answer
 * then waits in a queue until Poll runs its callback. The script knows only the id, so the client
 * is reached through the shared pointer `current`.
 */
#include "platform/browser/FetchHttpClient.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform::browser {
namespace {
FetchHttpClient* current = nullptr;
}
}  // namespace platform::browser

// Everything travels as arguments, never as script text. The answer's bytes are copied into
// memory the game frees.
// (Plain functions: the preprocessor would split an arrow.)
EM_JS(void, qw_fetch,
      (int id, const char* method, const char* url, const char* headers, const char* body,
       int bodyLength, int hasBody, int timeoutMs, double maxBytes),
      {
        function copy(text) {
          // lengthBytesUTF8 leaves out the terminating zero, hence the extra byte.
          const size = lengthBytesUTF8(text) + 1;
          const out = _malloc(size);
          stringToUTF8(text, out, size);
          return out;
        }
        function done(status, bytes, type, error) {
          const n = bytes ? bytes.length : 0;
          // At least one byte is allocated, so an empty body still arrives with a buffer to read
          // from and free.
          const data = _malloc(Math.max(1, n));
          if (n) HEAPU8.set(bytes, data);
          _qw_fetch_done(id, status, data, n, copy(type), copy(error));
        }
        const abort = new AbortController();
        const timer = setTimeout(
            function() { abort.abort(); }, timeoutMs);
        const init = {
          method : UTF8ToString(method),
          headers : JSON.parse(UTF8ToString(headers)),
          signal : abort.signal,
          redirect : "follow",
          credentials : "omit"
        };
        if (hasBody) init.body = HEAPU8.slice(body, body + bodyLength);
        fetch(UTF8ToString(url), init)
            .then(function(response) {
              return response.arrayBuffer().then(function(buffer) {
                // The timer is stopped only once the whole body is in, so the timeout covers the
                // download as well as the wait for headers.
                clearTimeout(timer);
                if (buffer.byteLength > maxBytes)
                  done(0, null, "", "response larger than " + maxBytes + " bytes");
                else
                  done(response.status, new Uint8Array(buffer),
                       response.headers.get("content-type") || "", "");
              });
            })
            .catch(function(e) {
              clearTimeout(timer);
              done(0, null, "", abort.signal.aborted ? "timed out" : String((e && e.message) || e));
            });
      });

// Takes ownership of the three buffers and frees them after copying. An empty error text means the
// server answered: 204 is ok, while 404 is not ok, gets the error "HTTP status 404" and keeps its
// body.
extern "C" EMSCRIPTEN_KEEPALIVE void qw_fetch_done(int id, int status, char* data, int length,
                                                   char* type, char* error) {
  platform::http::Response response;
  response.status = status;
  response.body.assign(data, static_cast<std::size_t>(length));
  response.contentType = type;
  response.error = error;
  std::free(data);
  std::free(type);
  std::free(error);
  if (response.error.empty()) {
    response.ok = status >= 200 && status < 300;
    if (!response.ok) response.error = "HTTP status " + std::to_string(status);
  } else {
    // Without an answer from the server, status is 0 and the body empty, whatever was passed in.
    response.status = 0;
    response.body.clear();
  }
  if (platform::browser::current) platform::browser::current->Arrived(id, std::move(response));
}

namespace platform::browser {

FetchHttpClient::FetchHttpClient(std::size_t maxResponseBytes)
    : maxResponseBytes_(maxResponseBytes) {
  current = this;
}

FetchHttpClient::~FetchHttpClient() {
  if (current == this) current = nullptr;
}

void FetchHttpClient::Send(http::Request request, std::function<void(http::Response)> done) {
  const int id = next_++;
  waiting_.emplace(id, std::move(done));
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) headers[name] = value;
  const std::string headerText = headers.dump();
  const std::string body = request.body.value_or("");
  // The strings passed here are locals: the script copies them, body included, before this call
  // returns. hasBody tells an empty body from none, and a timeout of 0 seconds becomes 1000 ms.
  qw_fetch(id, request.method.c_str(), request.url.c_str(), headerText.c_str(), body.data(),
           static_cast<int>(body.size()), request.body ? 1 : 0,
           1000 * std::max(1, request.timeoutSeconds), static_cast<double>(maxResponseBytes_));
}

void FetchHttpClient::Arrived(int id, http::Response response) {
  if (waiting_.count(id)) arrived_.emplace_back(id, std::move(response));
}

void FetchHttpClient::Poll() {
  // A callback may send again; those answers wait for a later Poll().
  std::deque<std::pair<int, http::Response>> now;
  now.swap(arrived_);
  for (auto& [id, response] : now) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) continue;
    auto done = std::move(it->second);
    // Erased before the callback runs, so Pending() no longer counts this request and the callback
    // can call Send without disturbing the entry in use.
    waiting_.erase(it);
    if (done) done(std::move(response));
  }
}

}  // namespace platform::browser
