#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/http/HttpClient.h"

namespace platform::browser {

// Requests through the browser's fetch(): the page's network, its cache and its rules (an
// address of another site answers only where that site allows the page, as browsers decide).
// Answers arrive between frames and are handed back in Poll(), as the desktop's client does.
// No redirects beyond what fetch follows itself; a body larger than `maxResponseBytes` is an
// error, never a cut body.
class FetchHttpClient final : public http::IHttpClient {
 public:
  explicit FetchHttpClient(std::size_t maxResponseBytes = 8u << 20);
  ~FetchHttpClient() override;
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  void Send(http::Request request, std::function<void(http::Response)> done) override;
  void Poll() override;
  int Pending() const override { return static_cast<int>(waiting_.size()); }

  // From the page's script: the exchange `id` ended.
  void Arrived(int id, http::Response response);

 private:
  std::size_t maxResponseBytes_;
  int next_ = 1;
  std::map<int, std::function<void(http::Response)>> waiting_;
  std::deque<std::pair<int, http::Response>> arrived_;
};

}  // namespace platform::browser
