#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpClient.h"

// Keeps every request; the test answers them in order, and the answers are delivered at the
// next Poll(), as the real client does on the main thread.
class ScriptedHttp : public platform::http::IHttpClient {
 public:
  using Response = platform::http::Response;

  void Send(platform::http::Request request, std::function<void(Response)> done) override {
    if (onSend) onSend(request);
    requests.push_back(std::move(request));
    waiting_.push_back(std::move(done));
  }
  void Poll() override {
    auto ready = std::move(ready_);
    ready_.clear();
    for (auto& [done, response] : ready) done(std::move(response));
  }
  int Pending() const override { return static_cast<int>(waiting_.size() + ready_.size()); }

  void Answer(Response response) {
    ready_.emplace_back(std::move(waiting_.front()), std::move(response));
    waiting_.pop_front();
  }
  void AnswerBody(std::string body) {
    Answer({true, 200, std::move(body), "application/json", ""});
  }

  std::vector<platform::http::Request> requests;
  std::function<void(const platform::http::Request&)> onSend;

 private:
  std::deque<std::function<void(Response)>> waiting_;
  std::vector<std::pair<std::function<void(Response)>, Response>> ready_;
};
