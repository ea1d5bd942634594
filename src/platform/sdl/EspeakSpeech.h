#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Speech.h"

namespace platform::sdl {

// libespeak-ng with an English voice, on its own thread: the library is not reentrant, so
// every synthesis happens there, one at a time, and the finished files come back through Poll().
// The thread starts the library shortly after construction, before any word is asked for.
// Where no thread can be had (a page), `later` runs each synthesis instead: it must call its
// argument outside the frame (between two of the browser's frames), after Render() returned.
class EspeakSpeech final : public ISpeech {
 public:
  using Later = std::function<void(std::function<void()>)>;
  explicit EspeakSpeech(std::string voice = "en-us", Later later = {});
  ~EspeakSpeech() override;
  EspeakSpeech(const EspeakSpeech&) = delete;
  EspeakSpeech& operator=(const EspeakSpeech&) = delete;

  void Render(std::string text, std::filesystem::path file,
              std::function<void(bool ok)> done) override;
  void Poll() override;
  bool Busy() const override;

 private:
  struct Job {
    std::string text;
    std::filesystem::path file;
    std::function<void(bool)> done;
    bool ok = false;
  };

  static constexpr std::chrono::milliseconds kStartDelay{100};

  void Run();
  // With the library's lock held; false when it cannot speak.
  bool StartLibrary();
  // One queued job, on the caller's thread.
  void RunOne();
  bool Synthesise(const Job& job);

  std::string voice_;
  Later later_;
  std::shared_ptr<EspeakSpeech*> self_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> asked_;  // main thread only: handed over at the next Poll
  std::deque<Job> queue_;
  std::vector<Job> finished_;
  int running_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace platform::sdl
