#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

struct CommandResult {
  bool started = false;  // false: the program could not be run at all
  int exitStatus = -1;   // of a program that ended by itself; -1 when it was killed
  std::string output;    // standard output and error together, cut at a few kilobytes
};

// Runs a program and waits for it: an argument vector, never a shell.
class ICommandRunner {
 public:
  virtual ~ICommandRunner() = default;
  virtual CommandResult Run(const std::vector<std::string>& argv) = 0;
};

// posix_spawnp with the output on a pipe and standard input on /dev/null; a program still
// running after `timeout` is killed.
class SpawnCommandRunner : public ICommandRunner {
 public:
  explicit SpawnCommandRunner(std::chrono::milliseconds timeout = std::chrono::seconds(15))
      : timeout_(timeout) {}
  CommandResult Run(const std::vector<std::string>& argv) override;

 private:
  std::chrono::milliseconds timeout_;
};

}  // namespace platform
