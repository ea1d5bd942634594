#include "platform/browser/PlayerFolderSync.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <functional>
#include <string>

EM_JS(void, qw_sync_player_folder, (), { Module.syncPlayerFolder(); });

namespace platform::browser {

// The first frame writes what opening the folder made (a new player's database).
PlayerFolderSync::PlayerFolderSync(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The folder's names, sizes and change times: cheap to take in the page's in-memory file system.
std::uint64_t PlayerFolderSync::Fingerprint() const {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    struct stat info {};
    if (stat(it->path().c_str(), &info) != 0) continue;
    mix(std::hash<std::string>{}(it->path().string()));
    mix(static_cast<std::uint64_t>(info.st_size));
    mix(static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000ull +
        static_cast<std::uint64_t>(info.st_mtim.tv_nsec));
  }
  return hash;
}

void PlayerFolderSync::AfterFrame() {
  const std::uint64_t now = Fingerprint();
  if (now == written_) return;
  written_ = now;
  qw_sync_player_folder();
}

}  // namespace platform::browser
