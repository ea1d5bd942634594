#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

// A broken property is reported like a crash, so libFuzzer keeps the input that shows it.
#define QW_FUZZ_CHECK(condition)                                                            \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Messages about bad input must say which file they are about.
inline bool NamesSource(const std::exception& error, std::string_view source) {
  return std::string_view(error.what()).find(source) != std::string_view::npos;
}

}  // namespace fuzz
