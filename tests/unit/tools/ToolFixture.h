/*
 * Locates test data under the source tree named by QW_SOURCE_DIR, so the working directory does
 * not matter, and gives tests a scratch folder that lives as long as its object.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "platform/store/Files.h"

namespace tools::test {

inline std::string FixturePath(const std::string& name) {
  return std::string(QW_SOURCE_DIR) + "/tests/fixtures/tools/" + name;
}

inline std::string ProjectPath(const std::string& name) {
  return std::string(QW_SOURCE_DIR) + "/" + name;
}

inline std::string ReadFixture(const std::string& name) {
  return platform::ReadFile(FixturePath(name));
}

// A fresh folder removed at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("qw-tools-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // Passing ec keeps a failed removal from throwing out of the destructor, which would end the
    // program.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace tools::test
