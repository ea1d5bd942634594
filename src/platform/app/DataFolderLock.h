#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

// One game per player folder: a write lock on "game.lock" in the folder, held for the life of
// the object. The kernel lets it go when the process ends, however it ends, so a killed run
// leaves nothing stale. A folder where the file cannot be made (read-only, full) is not locked:
// such a run cannot write over anything anyway.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "game.lock";

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another process holds the folder.
  bool Held() const { return heldElsewhere_ == 0; }
  // The process that holds it, when not this one.
  pid_t Holder() const { return heldElsewhere_; }
  // Why the folder could not be locked at all (empty when it is locked or held elsewhere).
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  pid_t heldElsewhere_ = 0;
  std::string problem_;
};

// The running game raises its window when a second start asks it to (SIGUSR2: WebKit's
// JavaScript engine takes SIGUSR1 for itself).
void InstallRaiseSignal();
// True once after each request.
bool TakeRaiseRequest();

}  // namespace platform
