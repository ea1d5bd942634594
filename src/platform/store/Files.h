#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file as bytes; FileError names the file and the reason.
std::string ReadFile(const std::filesystem::path& file);

// When a replaced file reaches the disk: before the rename, or just after it on a background
// thread. Either way a process killed at any moment leaves the old content or the new; the later
// flush keeps the disk's wait off the caller, and only a power cut in the moment after the
// rename can find the new file not yet on the disk.
enum class FileSync { BeforeRename, AfterRename };

// Writes a temporary file beside the target and renames it over the target, so readers see the
// old content or the new, never a mix. Creates missing parent folders.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileSync sync = FileSync::BeforeRename);

// True for an existing regular file (or a link to one).
bool FileExists(const std::filesystem::path& file);

}  // namespace platform
