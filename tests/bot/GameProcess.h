#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bot {

// One run of the game's executable, its standard error in a file and its standard output in a
// file or a pipe the caller reads.
class GameProcess {
 public:
  enum class Output { File, Pipe };
  GameProcess(const std::vector<std::string>& argv, const std::filesystem::path& out,
              const std::filesystem::path& err, Output output = Output::File);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The read end of standard output (Output::Pipe), or -1.
  int outputFd() const { return pipe_; }

  // The wait status once it ended, without waiting.
  std::optional<int> Poll();
  int Wait();
  void Kill();
  // Resident set size in KiB, 0 once it has ended.
  long ResidentKiB() const;

  // "exit 0", "exit 1", "signal 9".
  static std::string Describe(int status);

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
  std::optional<int> status_;
};

}  // namespace bot
