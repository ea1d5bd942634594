#pragma once

#include <string>
#include <string_view>

namespace tools {

// English words in IPA, from libespeak-ng's phoneme translation.
class IpaTranscriber {
 public:
  // Throws ToolError when espeak-ng or its voice cannot be loaded.
  explicit IpaTranscriber(std::string voice = "en-us");

  // "cat" -> "kˈæt"; clauses (split by espeak at punctuation) are joined by a space.
  std::string Transcribe(std::string_view text) const;

 private:
  std::string voice_;
};

}  // namespace tools
