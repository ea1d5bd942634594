#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"
#include "events/Word.h"
#include "words/WordListWord.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform
class FoundWordManager;
class LevelManager;

namespace winPanel {

// The words of the won level, listed on the win panel the first time it opens.
class WordSpawner : public platform::Component, public platform::di::Injected<WordSpawner> {
 public:
  static constexpr const char* kPlacement = WordList::Word::kWinPanel;

  // Set by the scene.
  platform::GameObject* parentList = nullptr;
  platform::GridLayoutGroup* gridLayout = nullptr;

  using Inject = platform::di::Args<LevelManager&, WordList::Word::Factory*, FoundWordManager&>;
  void Construct(LevelManager& manager, WordList::Word::Factory* words, FoundWordManager& found) {
    levelManager = &manager;
    word = words;
    foundWordManager = &found;
  }

  // Makes the level's words and lays them out (once), before the panel shows or as it shows.
  void Prepare();
  void CreateWords(const std::vector<SaveWordModel>& submittedWords);
  void ChangeGridLayout(const std::vector<SaveWordModel>& submittedWords);

 protected:
  void OnEnable() override;

 private:
  Word FindWord(const std::string& upperWord) const;

  LevelManager* levelManager = nullptr;
  WordList::Word::Factory* word = nullptr;
  FoundWordManager* foundWordManager = nullptr;
  bool created = false;
};

}  // namespace winPanel

extern template class platform::di::Injected<winPanel::WordSpawner>;
