#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

struct Request {
  std::string method = "GET";  // GET, POST, PUT or DELETE
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
  int timeoutSeconds = 10;
};

struct Response {
  // True for a completed exchange with a 2xx status.
  bool ok = false;
  // 0 when no answer arrived (refused, timed out, TLS refused, too large).
  long status = 0;
  std::string body;
  std::string contentType;
  // Empty on success; otherwise what went wrong, for the log and the error handlers.
  std::string error;
};

// Requests travel away from the main thread; their answers come back inside Poll().
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual void Send(Request request, std::function<void(Response)> done) = 0;
  // Main thread: runs the callbacks of the exchanges that ended since the last call.
  virtual void Poll() = 0;
  // Requests whose answer has not been handed back by Poll() yet.
  virtual int Pending() const = 0;
};

}  // namespace platform::http
