#pragma once

#include <stdexcept>

namespace tools {

// A failure the user can fix (bad input, unwritable output); the message names the file.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Wrong or missing arguments: exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tools
