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

// Writes a temporary file beside the target, syncs it and renames it over the target, so
// readers see the old content or the new, never a mix. Creates missing parent folders.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// True for an existing regular file (or a link to one).
bool FileExists(const std::filesystem::path& file);

}  // namespace platform
