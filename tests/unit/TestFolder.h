#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// An empty folder of the process's own, for data that must survive a Close()/Open() inside the
// test; the fixture removes it in TearDown. The name stays short: messages that quote paths are
// cut at a length.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  static int made = 0;
  const auto dir = std::filesystem::temp_directory_path() /
                   (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::remove_all(dir);
  return dir;
}
