// The found-words file (FoundWords/FoundWords.txt): Base64 of the JSON list. First the strict
// readers on their own, then the file through FoundWordManager::LoadFile, which keeps what it
// can of a damaged file.
#include <filesystem>

#include "FuzzCheck.h"
#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerStore.h"
#include "shell/SaveSystem.h"
#include "words/FoundWordManager.h"

namespace {

bool Same(const words::FoundWords& a, const words::FoundWords& b) {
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

struct Folder {
  std::filesystem::path data = fuzz::Scratch("found-words");
  std::filesystem::path words = data / "FoundWords";
  platform::PlayerStore store{":memory:"};
  platform::SignalBus bus;

  Folder() {
    platform::log::SetLevel(platform::log::Level::Off);
    std::filesystem::remove_all(data);
    shell::SaveSystem::SetPersistentDataPath(data);
  }
};

// What the manager keeps of the file: the strict reading when there is one, and in any case a
// file on disk that reads strictly as the same list, with a damaged original copied aside.
void ThroughTheManager(std::string_view file, const words::FoundWords* strict) {
  static Folder folder;
  std::filesystem::remove_all(folder.words);
  std::filesystem::create_directories(folder.words);
  const std::filesystem::path path = folder.words / "FoundWords.txt";
  platform::WriteFileAtomically(path, file);

  words::FoundWordManager manager(folder.bus, folder.store);
  manager.LoadFile();
  folder.store.TakeProblems();
  const words::FoundWords kept{manager.GetFromFile()};
  if (strict) QW_FUZZ_CHECK(Same(kept, *strict));

  const std::string now = platform::ReadFile(path);
  if (!now.empty()) {
    words::FoundWords onDisk;
    try {
      onDisk =
          platform::json::Parse<words::FoundWords>(shell::SaveSystem::Base64Decode(now), "on disk");
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      QW_FUZZ_CHECK(!"the file left on disk reads strictly");
    }
    QW_FUZZ_CHECK(Same(onDisk, kept));
  }
  if (!strict && !file.empty()) {
    bool aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.words))
      aside = aside || (entry.path() != path && platform::ReadFile(entry.path()) == file);
    QW_FUZZ_CHECK(aside);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "FoundWords/FoundWords.txt";
  const std::string_view file = fuzz::Text(data, size);
  std::string json;
  try {
    json = shell::SaveSystem::Base64Decode(file);
  } catch (const platform::Base64Error&) {
    ThroughTheManager(file, nullptr);
    return 0;
  }
  // The decoder is strict, so a text it accepts is the one canonical spelling of its bytes.
  QW_FUZZ_CHECK(shell::SaveSystem::Base64Encode(json) == WithoutSpaces(file));

  words::FoundWords words;
  try {
    words = platform::json::Parse<words::FoundWords>(json, kSource);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    ThroughTheManager(file, nullptr);
    return 0;
  }
  // The next save writes the list back the way SaveSystem::SaveToFile does; it must read as
  // the same collection.
  const std::string saved = shell::SaveSystem::Base64Encode(platform::json::Write(words));
  words::FoundWords again;
  try {
    again = platform::json::Parse<words::FoundWords>(shell::SaveSystem::Base64Decode(saved),
                                                     "rewritten");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the saved collection reads again");
  }
  QW_FUZZ_CHECK(Same(words, again));
  ThroughTheManager(file, &words);
  return 0;
}
