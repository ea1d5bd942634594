#pragma once

#include <string>
#include <vector>

struct Header {
  std::string Key;
  std::string Value;
};

// Process-wide request settings. Every backend request carries the default headers.
class Http {
 public:
  static void AddDefaultHeader(std::string key, std::string value);
  static const std::vector<Header>& Headers();
  static void ClearDefaultHeaders();
};
