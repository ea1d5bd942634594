#pragma once

#include <string>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "platform/resources/Resources.h"

// The shipped level list and dictionary, for tests of real levels.
struct ShippedContent {
  ShippedContent() {
    platform::Resources shipped(std::string(QW_SOURCE_DIR) + "/resources", nullptr);
    dictionary = shipped.LoadText("dictionary");
    levels = content::ParseLevelList(shipped.LoadText("wengine"), "wengine.json");
  }
  // Makes the shipped dictionary the game's.
  void Use() const {
    content::DictionaryData::SetSource([this] { return dictionary; }, "dictionary.json");
  }

  std::string dictionary;
  content::LevelModels levels;
};
