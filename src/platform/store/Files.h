#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Tells one version of a file from another without reading it. A file replaced by a rename is
// another inode (allocated while the one it replaces still existed), and a file rewritten in
// place has another size or modification time.
struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// The whole file as bytes; FileError names the file and the reason. `stamp`, when given,
// receives the stamp of the version read.
std::string ReadFile(const std::filesystem::path& file, FileStamp* stamp = nullptr);

// The stamp of the file as it is now; none when it cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

// When a replaced file reaches the disk: before the rename, or just after it on a background
// thread. Either way a process killed at any moment leaves the old content or the new; the later
// flush keeps the disk's wait off the caller, and only a power cut in the moment after the
// rename can find the new file not yet on the disk.
enum class FileSync { BeforeRename, AfterRename };

// Writes a temporary file beside the target and renames it over the target, so readers see the
// old content or the new, never a mix. Creates missing parent folders. Returns the stamp of the
// version written.
FileStamp WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                              FileSync sync = FileSync::BeforeRename);

// True for an existing regular file (or a link to one).
bool FileExists(const std::filesystem::path& file);

}  // namespace platform
