#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

// An empty folder of the running test (and process), the same one each time the test asks, for
// data that must survive a Close()/Open() inside the test; the fixture removes it in TearDown.
// The test is named by a hash: messages that quote paths are cut at a length.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  char name[9];
  std::snprintf(
      name, sizeof name, "%08zx",
      std::hash<std::string>{}(std::string(test->test_suite_name()) + "." + test->name()) &
          0xffffffffu);
  const auto dir = std::filesystem::temp_directory_path() /
                   (prefix + "-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}
