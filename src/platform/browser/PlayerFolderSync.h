#pragma once

#include <cstdint>
#include <filesystem>

namespace platform::browser {

// After every frame that changed a file of the player's folder (a committed store step, a file
// replaced), the folder is written to IndexedDB, so a page closed after a win keeps it. The
// write is the browser's and asynchronous; at most one runs, and a change during it is written
// after it.
class PlayerFolderSync {
 public:
  explicit PlayerFolderSync(std::filesystem::path folder);
  void AfterFrame();

 private:
  std::uint64_t Fingerprint() const;

  std::filesystem::path folder_;
  std::uint64_t written_ = 0;
};

}  // namespace platform::browser
