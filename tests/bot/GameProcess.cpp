/*
 * Starts a child process with redirected streams, then polls, waits for, kills or measures it. The
 * constructor either leaves a running child or throws. Poll and Wait both store the wait status on
 * the first success, and the other methods use it to tell whether the child has been reaped.
 */
#include "bot/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace bot {

GameProcess::GameProcess(const std::vector<std::string>& argv, const std::filesystem::path& out,
                         const std::filesystem::path& err, Output output) {
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which live through the call. The list must end with
  // a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int fds[2] = {-1, -1};
  if (output == Output::Pipe) {
    // Close-on-exec keeps both pipe ends out of the child; the copy made by dup2 lacks the flag
    // and stays open as its standard output.
    if (::pipe2(fds, O_CLOEXEC) != 0)
      throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const int code = ::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or a reader would not see end of file when the child
  // exits.
  if (fds[1] >= 0) ::close(fds[1]);
  if (code != 0) {
    // The destructor does not run when the constructor throws, so the read end is closed here.
    if (fds[0] >= 0) ::close(fds[0]);
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(code));
  }
  pipe_ = fds[0];
}

GameProcess::~GameProcess() {
  // A child still running is killed and then reaped, so it leaves no zombie.
  if (!status_) {
    Kill();
    Wait();
  }
  if (pipe_ >= 0) ::close(pipe_);
}

std::optional<int> GameProcess::Poll() {
  if (status_) return status_;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return status_;
}

int GameProcess::Wait() {
  while (!status_) {
    int status = 0;
    const pid_t got = ::waitpid(pid_, &status, 0);
    if (got == pid_)
      status_ = status;
    else if (got < 0 && errno != EINTR)
      throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  return *status_;
}

void GameProcess::Kill() {
  // Once reaped, the process number may belong to another process, so no signal is sent.
  if (!status_) ::kill(pid_, SIGKILL);
}

long GameProcess::ResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

std::string GameProcess::Describe(int status) {
  // On Linux a raw status of 256 gives "exit 1" and 9 gives "signal 9".
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace bot
