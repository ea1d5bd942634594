#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"
#include "events/Word.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "words/WordListWord.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform
namespace play {
class LevelManager;
}  // namespace play
namespace words {
class FoundWordManager;
}  // namespace words

namespace winPanel {

// The words of the won level, listed on the win panel the first time it opens.
class WordSpawner : public platform::Component, public platform::di::Injected<WordSpawner> {
 public:
  static constexpr const char* kPlacement = WordList::Word::kWinPanel;

  // Set by the scene.
  platform::GameObject* parentList = nullptr;
  platform::GridLayoutGroup* gridLayout = nullptr;

  using Inject =
      platform::di::Args<play::LevelManager&, WordList::Word::Factory*, words::FoundWordManager&>;
  void Construct(play::LevelManager& manager, WordList::Word::Factory* words,
                 words::FoundWordManager& found) {
    levelManager = &manager;
    word = words;
    foundWordManager = &found;
  }

  // Makes the level's words and lays them out (once), before the panel shows or as it shows.
  void Prepare();
  void CreateWords(const std::vector<events::SaveWordModel>& submittedWords);
  void ChangeGridLayout(const std::vector<events::SaveWordModel>& submittedWords);

 protected:
  void OnEnable() override;

 private:
  events::Word FindWord(const std::string& upperWord) const;

  play::LevelManager* levelManager = nullptr;
  WordList::Word::Factory* word = nullptr;
  words::FoundWordManager* foundWordManager = nullptr;
  bool created = false;
};

}  // namespace winPanel

extern template class platform::di::Injected<winPanel::WordSpawner>;
