/*
 * Opens a store link only when the desktop has an application for its scheme. Prepare can put that
 * question ahead on its own thread; CanOpen takes over the waiting answer or asks on the spot,
 * then keeps the result for the object's lifetime. The default query runs xdg-mime as a child
 * process and reads its output through a pipe. The two maps have no lock, so calls belong on one
 * thread; the asking thread touches only copies and a shared AskNow.
 */
#include "platform/app/DesktopStoreLink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/app/UrlLauncher.h"
#include "platform/log/Log.h"

extern char** environ;

namespace platform {

namespace {

constexpr int kQueryMilliseconds = 3000;
constexpr std::size_t kMaxAnswer = 4096;

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// "myket://details?id=" -> "myket"; empty when the prefix names no scheme.
std::string SchemeOf(const std::string& prefix) {
  const std::size_t colon = prefix.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  for (std::size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(prefix[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return prefix.substr(0, colon);
}

}  // namespace

// Ends the delay of a question put ahead. `now` has it asked at once, `dropped` has it given up
// unless `now` is set too. Shared ownership keeps it alive for whichever side finishes last.
struct AskNow {
  std::mutex mutex;
  std::condition_variable wake;
  bool now = false, dropped = false;
  void Set(bool AskNow::*flag) {
    {
      // Setting the flag under the mutex keeps the wake-up from falling between the waiter's check
      // and its sleep.
      std::lock_guard lock(mutex);
      this->*flag = true;
    }
    wake.notify_all();
  }
};

DesktopStoreLink::DesktopStoreLink(IUrlLauncher& launcher, HandlerQuery query)
    : launcher(launcher), query(std::move(query)) {}

bool DesktopStoreLink::CanOpen(const std::string& prefix) {
  const std::string scheme = SchemeOf(prefix);
  if (scheme.empty()) {
    log::Warning("store link \"", prefix, "\" names no scheme");
    return false;
  }
  auto known = handled.find(scheme);
  if (known == handled.end()) {
    bool any = false;
    if (auto started = asking.find(scheme); started != asking.end()) {
      // Cuts the remaining delay short; get() then blocks until the query has answered.
      started->second.now->Set(&AskNow::now);
      any = !started->second.answer.get().empty();
      asking.erase(started);
    } else {
      any = query && !query(scheme).empty();
    }
    known = handled.emplace(scheme, any).first;
    if (!any) log::Warning("no application opens ", scheme, ": links");
  }
  return known->second;
}

DesktopStoreLink::~DesktopStoreLink() {
  // The futures come from std::async, so destroying `asking` waits for each thread. Flagging them
  // all first lets their delays end together; a query already running is still waited for.
  for (auto& [scheme, question] : asking) question.now->Set(&AskNow::dropped);
}

void DesktopStoreLink::Prepare(const std::string& prefix) {
  const std::string scheme = SchemeOf(prefix);
  if (scheme.empty() || !query || handled.count(scheme) || asking.count(scheme)) return;
  auto now = std::make_shared<AskNow>();
  // Copies the query, so the thread never reaches into this object.
  auto answer = std::async(std::launch::async, [query = query, scheme, now] {
    {
      std::unique_lock lock(now->mutex);
      now->wake.wait_for(lock, kPrepareDelay, [&] { return now->now || now->dropped; });
      if (!now->now && now->dropped) return std::string();
    }
    return query(scheme);
  });
  asking.emplace(scheme, Asking{now, std::move(answer)});
}

bool DesktopStoreLink::Open(const std::string& prefix, const std::string& appId) {
  return CanOpen(prefix) && launcher.Open(prefix + appId);
}

std::string DesktopStoreLink::XdgMimeHandler(const std::string& scheme) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string type = "x-scheme-handler/" + scheme;
  std::vector<char*> argv{const_cast<char*>("xdg-mime"), const_cast<char*>("query"),
                          const_cast<char*>("default"), const_cast<char*>(type.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, "xdg-mime", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go, or read() would never see the end of the output.
  close(out[1]);
  if (error != 0) {
    close(out[0]);
    log::Debug("xdg-mime could not be started (error ", error, ")");
    return {};
  }

  std::string answer;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryMilliseconds);
  bool timedOut = false;
  for (;;) {
    // Recomputed each round, so the limit covers the whole answer and an interrupted poll gains no
    // extra time.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    pollfd ready{out[0], POLLIN, 0};
    const int polled = left > 0 ? poll(&ready, 1, static_cast<int>(left)) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      timedOut = true;
      break;
    }
    char buffer[512];
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    // Output past the limit is still read but discarded, so the child cannot block on a full pipe.
    if (answer.size() < kMaxAnswer) answer.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  // Reaps the child on the timeout path too, so no zombie stays behind.
  waitpid(pid, &status, 0);
  if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return Trimmed(answer);
}

}  // namespace platform
