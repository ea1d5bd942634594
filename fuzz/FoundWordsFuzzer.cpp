// The found-words file (FoundWords/FoundWords.txt): Base64 of the JSON list, read the way
// SaveSystem::LoadFromFile reads it.
#include "FuzzCheck.h"
#include "platform/crypto/Base64.h"
#include "shell/SaveSystem.h"
#include "words/FoundWordManager.h"

namespace {

bool Same(const FoundWords& a, const FoundWords& b) {
  if (a.words.size() != b.words.size()) return false;
  for (std::size_t i = 0; i < a.words.size(); ++i)
    if (a.words[i].name != b.words[i].name || a.words[i].level != b.words[i].level ||
        a.words[i].isFavorite != b.words[i].isFavorite)
      return false;
  return true;
}

std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "FoundWords/FoundWords.txt";
  const std::string_view file = fuzz::Text(data, size);
  std::string json;
  try {
    json = SaveSystem::Base64Decode(file);
  } catch (const platform::Base64Error&) {
    return 0;
  }
  // The decoder is strict, so a text it accepts is the one canonical spelling of its bytes.
  QW_FUZZ_CHECK(SaveSystem::Base64Encode(json) == WithoutSpaces(file));

  FoundWords words;
  try {
    words = platform::json::Parse<FoundWords>(json, kSource);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  // The next save writes the list back the way SaveSystem::SaveToFile does; it must read as
  // the same collection.
  const std::string saved = SaveSystem::Base64Encode(platform::json::Write(words));
  FoundWords again;
  try {
    again = platform::json::Parse<FoundWords>(SaveSystem::Base64Decode(saved), "rewritten");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the saved collection reads again");
  }
  QW_FUZZ_CHECK(Same(words, again));
  return 0;
}
