#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform::http {

// libcurl's multi interface on one worker thread: every exchange runs there side by side, and
// its answer waits until the main thread calls Poll(). TLS is always verified. Redirects stay on
// http and https, never go from https to http, and carry none of the request's headers once
// they leave the scheme, host and port it was sent to. libcurl, its TLS library and the thread
// start with the first request, so a run that sends none pays nothing.
class CurlHttpClient : public IHttpClient {
 public:
  struct Settings {
    std::string userAgent = std::string("QuorvelWords/") + QW_VERSION;
    // The trust root instead of the system's certificates; empty keeps the system's.
    std::filesystem::path caFile;
    // A longer answer is refused as a whole rather than handed on cut.
    std::size_t maxResponseBytes = 8u << 20;
    long maxRedirects = 3;
  };

  CurlHttpClient();
  explicit CurlHttpClient(Settings settings);
  // Cancels what is still queued or in flight; no callback runs after this.
  ~CurlHttpClient() override;

  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Send(Request request, std::function<void(Response)> done) override;
  void Poll() override;
  int Pending() const override { return pending_.load(); }

 private:
  struct Job {
    Request request;
    std::function<void(Response)> done;
  };
  struct Transfer;

  void Work();
  void StartWorker();
  // `from`: the transfer whose redirect this one follows.
  std::unique_ptr<Transfer> Start(Job job, const Transfer* from = nullptr);
  // The request a redirect answer leads to, if it is to be followed; `error` says why not when
  // it is refused.
  std::optional<Request> NextHop(Transfer& transfer, int code, std::string& error);
  Response Finish(Transfer& transfer, int code);

  Settings settings_;
  void* multi_ = nullptr;  // CURLM*, kept out of the header
  std::mutex mutex_;
  std::deque<Job> queued_;
  std::vector<std::pair<std::function<void(Response)>, Response>> finished_;
  bool stopping_ = false;
  std::atomic<int> pending_{0};
  std::once_flag started_;
  std::thread worker_;
};

}  // namespace platform::http
