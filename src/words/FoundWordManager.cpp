/*
 * Keeps the found words in memory and mirrors them to one file of Base64-encoded JSON. The two
 * signal handlers share a path: merge what the file holds now, change the list, then save. `known`
 * tells whether the file has changed since it was last read or written, and `held` stops both
 * merging and writing. The text cache trusts that records already written have not moved, so code
 * that replaces or reorders the list must reset `writtenRecords`.
 */
#include "words/FoundWordManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <string_view>
#include <unordered_set>

#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerStore.h"
#include "platform/text/Ascii.h"
#include "shell/SaveSystem.h"

namespace words {

void FoundWordManager::Initialize() {
  signalBus.Subscribe<GameEvents::NewWordFound, &FoundWordManager::SetToFile>(this);
  signalBus.Subscribe<GameEvents::ClickOnStar, &FoundWordManager::AddToFavorite>(this);
  LoadFile();
}

void FoundWordManager::LoadFile() {
  foundWords = {};
  writtenRecords = kNoneWritten;
  held = false;
  known.reset();
  const std::string file = shell::SaveSystem::FullPath(std::string(FolderName) + FileName);
  // `known` stays empty here, so a file that appears later counts as unread and is merged before
  // the next change.
  if (!platform::FileExists(file)) return;
  std::string stored;
  platform::FileStamp stamp;
  try {
    stored = platform::ReadFile(file, &stamp);
  } catch (const platform::FileError& error) {
    // The list is empty although the file may hold words, so a save now would replace them with
    // nothing.
    held = true;
    platform::log::Error("found words: ", error.what(), "; the file is left alone this run");
    playerStore.ReportWriteFailure(error.what());
    return;
  }
  // An empty file is what a first look at a fresh folder leaves.
  if (stored.empty()) return;
  try {
    foundWords = platform::json::Parse<FoundWords>(shell::SaveSystem::Base64Decode(stored), file);
    // Set only after the parse succeeds: the stamp of a damaged file must not mark its words as
    // held.
    known = stamp;
    // The text the next write extends is made with the list, not by the first word found.
    Encoded();
  } catch (const std::exception& error) {
    KeepReadablePart(stored, error.what());
  }
}

void FoundWordManager::KeepReadablePart(const std::string& stored, const std::string& problem) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const std::string aside = shell::SaveSystem::FullPath(
      std::string(FolderName) + "FoundWords-damaged-" + std::to_string(stamp) + ".txt");
  // The copy comes before the rescue because the save at the end replaces the damaged file.
  try {
    platform::WriteFileAtomically(aside, stored);
  } catch (const std::exception& error) {
    held = true;
    playerStore.ReportWriteFailure(error.what());
  }
  const nlohmann::json part = platform::json::ReadablePart(platform::Base64DecodeReadable(stored));
  if (const auto* words = platform::json::FindField(part, "words"); words && words->is_array()) {
    for (const auto& entry : *words) {
      // Caught per entry, so one bad record costs only itself and the loop goes on to the next.
      try {
        events::Word word =
            platform::json::FromValue<events::Word>(entry, "a damaged found-words file");
        // Nameless records are dropped, and of two with the same name the first stays.
        if (!word.name.empty() && !CheckIsExist(word)) foundWords.words.push_back(std::move(word));
      } catch (const platform::json::JsonError&) {
      }
    }
  }
  platform::log::Error("found words: ", problem, "; kept ", foundWords.words.size(),
                       " readable words",
                       held ? ", and the file is left alone: no copy could be made"
                            : ", the damaged file is in " + aside);
  playerStore.ReportRecovered(problem);
  if (!held) Save();
}

bool FoundWordManager::CheckIsExist(const events::Word& word) const {
  return std::any_of(foundWords.words.begin(), foundWords.words.end(),
                     [&](const events::Word& w) { return w.name == word.name; });
}

void FoundWordManager::CatchUpWithFile() {
  if (held) return;
  const std::string file = shell::SaveSystem::FullPath(std::string(FolderName) + FileName);
  const std::optional<platform::FileStamp> now = platform::StampOf(file);
  // An equal stamp means the list already has the file's words. An empty `known` never equals a
  // present stamp, so that file is read.
  if (!now || now == known) return;
  FoundWords onDisk;
  platform::FileStamp read;
  try {
    // Parsed into a local, so a failure leaves the list and `known` untouched and the next change
    // tries again.
    onDisk = platform::json::Parse<FoundWords>(
        shell::SaveSystem::Base64Decode(platform::ReadFile(file, &read)), file);
  } catch (const std::exception&) {
    return;
  }
  // The file's list now leads and `onDisk` holds this run's. With A, B in the file and A, C in
  // memory the result is A, B, C, and A keeps the file's star.
  std::swap(onDisk, foundWords);
  // The order may have changed, so the cached text no longer matches the start of the list.
  writtenRecords = kNoneWritten;
  // Views of the kept names: no reallocation moves them while they are looked up.
  auto& words = foundWords.words;
  words.reserve(words.size() + onDisk.words.size());
  std::unordered_set<std::string_view> names;
  names.reserve(words.capacity());
  for (const events::Word& word : words) names.insert(word.name);
  for (events::Word& word : onDisk.words) {
    if (names.contains(word.name)) continue;
    words.push_back(std::move(word));
    // The view must come from the stored element, since `word` has just been moved from.
    names.insert(words.back().name);
  }
  known = read;
}

void FoundWordManager::SetToFile(const GameEvents::NewWordFound& obj) {
  CatchUpWithFile();
  if (CheckIsExist(obj.word)) return;
  foundWords.words.push_back(obj.word);
  Save();
}

void FoundWordManager::AddToFavorite(const GameEvents::ClickOnStar& data) {
  CatchUpWithFile();
  auto& words = foundWords.words;
  const auto match = std::find_if(words.begin(), words.end(), [&](const events::Word& w) {
    return platform::ascii::SameIgnoringCase(w.name, data.Word.name);
  });
  // The star buttons only show words taken from this list.
  if (match == words.end()) {
    platform::log::Warning("found words: no record for the starred word '", data.Word.name, "'");
    return;
  }
  const auto exact = std::find_if(words.begin(), words.end(),
                                  [&](const events::Word& w) { return w.name == match->name; });
  *exact = events::Word{exact->name, exact->level, data.IsFavorite, exact->bonus};
  // The record count is unchanged, so Encoded fails its one-more-word test and rebuilds the whole
  // text with the new star.
  Save();
}

// A word found in a row writes no "bonus" member, so the file of a player without bonus words
// reads the same to an older build.
void FoundWordManager::AppendRecord(const events::Word& word) {
  written += "{\"name\":";
  // The name goes through the JSON writer for its quotes and escapes; the other parts are fixed
  // text or a number. A result is {"name":"cat","level":3,"isFavorite":false}.
  written += platform::json::Write(word.name);
  written += ",\"level\":";
  written += std::to_string(word.level);
  written += word.isFavorite ? ",\"isFavorite\":true" : ",\"isFavorite\":false";
  if (word.bonus) written += ",\"bonus\":true";
  written += '}';
}

std::string FoundWordManager::Encoded() {
  const auto& words = foundWords.words;
  // Only a word added since the last write: the rest of the text, and its encoding, stand.
  if (writtenRecords != kNoneWritten && writtenRecords + 1 == words.size()) {
    if (writtenRecords > 0) written += ',';
    AppendRecord(words.back());
  } else {
    written = "{\"words\":[";
    written.reserve(64 * words.size() + 16);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i) written += ',';
      AppendRecord(words[i]);
    }
    // The encoded prefix belongs to the old text and must go with it.
    encoded.clear();
    encodedBytes = 0;
  }
  writtenRecords = words.size();
  // Rounded down to whole groups of three bytes, which encode without padding. The empty list's
  // text is 10 bytes, so 9 are cached; adding the 43-byte record of "cat" at level 3 makes 53, so
  // 51 are cached and just 42 are newly encoded.
  const std::size_t whole = written.size() / 3 * 3;
  encoded += shell::SaveSystem::Base64Encode(
      std::string_view(written).substr(encodedBytes, whole - encodedBytes));
  encodedBytes = whole;
  // The leftover bytes and the closing brackets are encoded afresh each time and kept out of
  // `encoded`, because the next record goes in before the brackets.
  std::string tail(written, whole);
  tail += "]}";
  return encoded + shell::SaveSystem::Base64Encode(tail);
}

void FoundWordManager::Save() {
  if (held) return;
  try {
    // Taking the stamp of our own write keeps the next change from reading it back. If the write
    // throws, the cache has already counted the new word, and the next save still carries it.
    known = shell::SaveSystem::SaveEncodedToFile(Encoded(), FolderName, FileName);
  } catch (const std::exception& error) {
    // Runs inside the delivery of a found word: the level goes on, the list stays in memory.
    playerStore.ReportWriteFailure(std::string("found words: ") + error.what());
  }
}

}  // namespace words
