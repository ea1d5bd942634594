#include "words/FoundWordManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"
#include "shell/SaveSystem.h"

void FoundWordManager::Initialize() {
  signalBus.Subscribe<GameEvents::NewWordFound, &FoundWordManager::SetToFile>(this);
  signalBus.Subscribe<GameEvents::ClickOnStar, &FoundWordManager::AddToFavorite>(this);
  LoadFile();
}

void FoundWordManager::LoadFile() {
  const std::string file = std::string(FolderName) + FileName;
  try {
    foundWords = SaveSystem::LoadFromFile<FoundWords>(file);
  } catch (const std::exception& error) {
    foundWords = {};
    // A first run has no folder yet; anything else means the content is lost.
    if (std::filesystem::exists(SaveSystem::PersistentDataPath() / "FoundWords"))
      platform::log::Warning("found words: starting empty, ", error.what());
  }
}

bool FoundWordManager::CheckIsExist(const Word& word) const {
  return std::any_of(foundWords.words.begin(), foundWords.words.end(),
                     [&](const Word& w) { return w.name == word.name; });
}

void FoundWordManager::SetToFile(const GameEvents::NewWordFound& obj) {
  if (CheckIsExist(obj.word)) return;
  foundWords.words.push_back(obj.word);
  Save();
}

void FoundWordManager::AddToFavorite(const GameEvents::ClickOnStar& data) {
  auto& words = foundWords.words;
  const auto match = std::find_if(words.begin(), words.end(), [&](const Word& w) {
    return platform::json::EqualsIgnoreCase(w.name, data.Word.name);
  });
  // The star buttons only show words taken from this list.
  if (match == words.end()) {
    platform::log::Warning("found words: no record for the starred word '", data.Word.name, "'");
    return;
  }
  const auto exact = std::find_if(words.begin(), words.end(),
                                  [&](const Word& w) { return w.name == match->name; });
  *exact = Word{exact->name, exact->level, data.IsFavorite};
  Save();
}

void FoundWordManager::Save() {
  try {
    SaveSystem::SaveToFile(foundWords, FolderName, FileName);
  } catch (const std::exception& error) {
    // Runs inside the delivery of a found word: the level goes on, the list stays in memory.
    platform::log::Error("found words: could not save: ", error.what());
  }
}
