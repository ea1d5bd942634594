#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"
#include "events/Word.h"
#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform
class FoundWordManager;
class LevelManager;

// Makes one entry of a word list from a found-word record and the name of the list it goes in
// ("win_panel" here). The entry is made as a scene root; the caller moves it into place.
using WordEntryFactory = platform::di::Factory<platform::GameObject*(Word, std::string)>;

namespace winPanel {

// The words of the won level, listed on the win panel the first time it opens.
class WordSpawner : public platform::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kPlacement = "win_panel";

  // Set by the scene.
  platform::GameObject* parentList = nullptr;
  platform::GridLayoutGroup* gridLayout = nullptr;

  void InjectDependencies(platform::di::Container& container) override;

  void CreateWords(const std::vector<SaveWordModel>& submittedWords);
  void ChangeGridLayout(const std::vector<SaveWordModel>& submittedWords);

 protected:
  void OnEnable() override;

 private:
  Word FindWord(const std::string& upperWord) const;

  LevelManager* levelManager = nullptr;
  WordEntryFactory* word = nullptr;
  FoundWordManager* foundWordManager = nullptr;
  bool created = false;
};

}  // namespace winPanel
