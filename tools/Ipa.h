#pragma once

#include <string>
#include <string_view>

namespace tools {

// English words in IPA, from libespeak-ng's phoneme translation. The library keeps one global
// state, so hold a single transcriber at a time.
class IpaTranscriber {
 public:
  // Throws ToolError when espeak-ng or its voice cannot be loaded.
  explicit IpaTranscriber(const std::string& voice = "en-us");
  ~IpaTranscriber();
  IpaTranscriber(const IpaTranscriber&) = delete;
  IpaTranscriber& operator=(const IpaTranscriber&) = delete;

  // "cat" -> "kˈæt"; clauses (split by espeak at punctuation) are joined by a space.
  std::string Transcribe(std::string_view text);
};

}  // namespace tools
