#pragma once

#include <string>
#include <vector>

#include "events/TutorialKeys.h"
#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"
#include "play/WinTypePanel.h"

namespace LevelMap {
class LevelDataHandler;
}
namespace play {
class FirstTimeWinPanel;
}  // namespace play
namespace words {
class SoundManager;
}  // namespace words
namespace winPanel {
class WordSpawner;
}
namespace play {

class LevelManager;

// Opens the dictionary pages of several words. The dictionary pages bind it; without them the
// win panel's dictionary button does nothing.
using MultiWordModalFactory = platform::di::Factory<void(std::vector<std::string>)>;

// The panel that closes a won level: reward, the level's words and the ways on. It starts
// inactive; the activator turns it on and calls Init.
class WinPanel : public platform::Component, public platform::di::Injected<WinPanel> {
 public:
  static constexpr const char* ShowMainMenuTutorialKey = events::TutorialKeys::kMainMenu;

  // Set by the scene.
  FirstTimeWinPanel* firstTimeWinPanel = nullptr;
  winPanel::WordSpawner* words = nullptr;
  platform::GameObject* card = nullptr;  // pops in when the panel opens

  void Construct(LevelManager& levelManager, words::SoundManager* soundManager,
                 MultiWordModalFactory* multiWordModal, LevelMap::LevelDataHandler& level);
  using Inject = platform::di::Args<LevelManager&, words::SoundManager*, MultiWordModalFactory*,
                                    LevelMap::LevelDataHandler&>;

  // While the panel is still hidden: makes its words and draws its labels ahead, a few each
  // frame, so the frame that opens it has little left to draw.
  void Prepare();
  // The same for its labels alone, from the level's start: those the win does not change are
  // made long before the frame of the last word.
  void PrepareLabels();
  void Init(WinPanelType winPanelType);
  void SkipLevel();
  void Skip();
  void Retry();
  void Back();
  void BackToMap() { Back(); }
  void OpenDictionary();

 private:
  void PlaySelectMenu();

  LevelManager* levelManager = nullptr;
  words::SoundManager* soundManager = nullptr;
  MultiWordModalFactory* multiWordModal = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
};

}  // namespace play

extern template class platform::di::Injected<play::WinPanel>;
