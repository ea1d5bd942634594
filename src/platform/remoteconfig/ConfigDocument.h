#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform::remoteconfig {

// The configuration document the server sends, and the form activated values are kept in:
//
//   {"entries": {"referral_view": "true", "max_hints": 3, "tutorial_level2_stages_b": false}}
//
// Each entry's value is a string, a number or a boolean, kept as text (3 as "3", false as
// "false"); other members of the top-level object are ignored.
struct ConfigDocument {
  static constexpr std::size_t kMaxBytes = 64 * 1024;
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr std::size_t kMaxKeyBytes = 128;
  static constexpr int kMaxDepth = 16;

  std::map<std::string, std::string, std::less<>> entries;

  // Throws json::JsonError naming `source` and the problem: bad JSON, a shape other than the
  // one above, an empty or long key, more than `maxBytes` of text or kMaxEntries entries.
  static ConfigDocument Parse(std::string_view text, std::string_view source,
                              std::size_t maxBytes = kMaxBytes);
  // Every value as a string; Parse reads it back as the same entries.
  std::string Write() const;
};

}  // namespace platform::remoteconfig
