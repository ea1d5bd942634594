/*
 * Starts a program without a shell, gathers its output through a pipe until end of file or the
 * deadline, then reaps it and reports the exit status. The pipe is read while the program runs,
 * since a full pipe would block it.
 */
#include "platform/app/CommandRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace platform {

namespace {
constexpr std::size_t kMaxOutput = 8192;
}

CommandResult SpawnCommandRunner::Run(const std::vector<std::string>& argv) {
  CommandResult result;
  if (argv.empty()) return result;
  int pipe[2];
  // Close-on-exec keeps the original pipe ends out of the program; the copies made by dup2 as 1
  // and 2 do not carry the flag.
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    result.output = "no pipe for the command's output";
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end with a null pointer.
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error is returned directly, not through errno.
  const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (error != 0) {
    ::close(pipe[0]);
    result.output = argv[0] + ": cannot be started (errno " + std::to_string(error) + ")";
    return result;
  }
  result.started = true;

  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  bool killed = false;
  char buffer[1024];
  for (;;) {
    // Recomputed each round, so output or interruptions do not extend the timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    pollfd fd{pipe[0], POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // A timed-out poll goes round once more, and the deadline check above does the kill.
    if (ready <= 0) continue;
    const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // every writer closed: the program ended (or closed its output)
    // Past the limit the output is still read but dropped, so the program does not stall on a full
    // pipe.
    if (result.output.size() < kMaxOutput)
      result.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  // Also collects a killed program, so no zombie remains.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!killed && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  // The last append can overshoot: 8000 bytes plus 1024 is 9024, cut back to 8192.
  if (result.output.size() > kMaxOutput) result.output.resize(kMaxOutput);
  return result;
}

}  // namespace platform
