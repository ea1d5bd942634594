/*
 * Starts the game binary in a child process, follows it until it ends and reports how it ended
 * together with its output. The script and the log are written next to the data folder, so the
 * parent of `data` must exist, and two runs sharing that parent must not overlap.
 */
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/Files.h"

namespace game_process {

struct Ending {
  // True after a SIGKILL, whether at `killAt` or at the time limit. A death by another signal
  // leaves this false and the exit code at -1.
  bool killed = false;
  int exitCode = -1;
  std::string log;
};

// Runs the real game headless over `data` on the shipped resources, following `script`. When
// the run writes `killAt` (a script's `dump` just before a `sleep`), it is killed with SIGKILL
// right there. `inChild` runs in the child before the game starts (privileges, limits). The
// tutorials count as seen unless `tutorials` asks for them.
inline Ending Run(const std::filesystem::path& data, const std::string& script,
                  std::vector<std::string> flags = {}, const std::filesystem::path& killAt = {},
                  const std::function<void()>& inChild = {}, bool tutorials = false) {
  const std::filesystem::path work = data.parent_path();
  const std::filesystem::path scriptFile = work / "run.qws", logFile = work / "run.log";
  // The temporary stream is closed at the end of this statement, so the whole script is on disk
  // before the fork.
  std::ofstream(scriptFile) << script;
  std::error_code ignored;
  // A file left from an earlier run would get this one killed at the first look.
  if (!killAt.empty()) std::filesystem::remove(killAt, ignored);

  std::vector<std::string> args = {QW_BINARY_DIR "/quorvel-words",
                                   "--headless",
                                   "--seed",
                                   "7",
                                   "--data-dir",
                                   data.string(),
                                   "--resources",
                                   QW_SOURCE_DIR "/resources",
                                   "--script",
                                   scriptFile.string()};
  args.insert(args.end(), flags.begin(), flags.end());
  if (!tutorials) args.push_back("--no-tutorials");
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::FILE* log = std::fopen(logFile.c_str(), "w");
    if (log) {
      ::dup2(::fileno(log), STDOUT_FILENO);
      ::dup2(::fileno(log), STDERR_FILENO);
    }
    // Runs after the log is open, so lost privileges cannot keep the log from being created. A
    // file size limit set here does apply to what the game writes into it.
    if (inChild) inChild();
    std::vector<char*> argv;
    // The pointers lead into `args`, which must stay unchanged until exec.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  Ending ending;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int status = 0;
  for (;;) {
    // Does not block, so the loop can also watch for `killAt` and the 120 s limit, looking about
    // every 2 ms.
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (!killAt.empty() && std::filesystem::exists(killAt, ignored)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the game did not finish in time";
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ending.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  try {
    // The log is missing if the child could not open it; the ending then carries an empty text.
    ending.log = platform::ReadFile(logFile);
  } catch (const platform::FileError&) {
  }
  return ending;
}

}  // namespace game_process
