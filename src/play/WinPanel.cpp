/*
 * Runs the win panel from hidden preparation to the ways out. The two prepare methods work only
 * while the object is inactive; Init then passes on the kind of win, activates the panel and
 * starts its pop-in and sound. The ways on go through LevelManager first and play the menu sound
 * afterwards. The sound manager, the word modal and the scene-set nodes may be null and are
 * checked, while the level manager and level data must have been injected before a button is used.
 */
#include "play/WinPanel.h"

#include "content/LevelMapDataHandler.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "play/FirstTimeWinPanel.h"
#include "play/LevelManager.h"
#include "play/WinPanelWordSpawner.h"
#include "words/SoundManager.h"

namespace play {

void WinPanel::Construct(LevelManager& manager, words::SoundManager* sound,
                         MultiWordModalFactory* wordModal, LevelMap::LevelDataHandler& level) {
  levelManager = &manager;
  levelDataHandler = &level;
  soundManager = sound;
  multiWordModal = wordModal;
}

void WinPanel::Prepare() {
  if (gameObject().activeSelf()) return;
  if (words) words->Prepare();
  // Comes after the words are made, so that their entries are already there when the canvas
  // prepares the hidden panel.
  PrepareLabels();
}

void WinPanel::PrepareLabels() {
  if (gameObject().activeSelf()) return;
  if (auto* canvas = gameObject().GetComponentInParent<platform::Canvas>())
    canvas->PrepareHidden(gameObject());
}

void WinPanel::Init(WinPanelType winPanelType) {
  if (firstTimeWinPanel) firstTimeWinPanel->Init(winPanelType == WinPanelType::LevelPassed);
  gameObject().SetActive(true);
  if (card) {
    platform::Transform& t = card->transform();
    // Starts at 85 % of full size; the OutBack ease carries it slightly past 1 before it settles.
    t.SetLocalScale({0.85f, 0.85f, 1});
    platform::Tween::Scale(t, platform::Vec3{1, 1, 1}, 0.35f)
        .SetEase(platform::Ease::OutBack)
        .SetUpdate(true);
  }
  if (soundManager) soundManager->PlayWinSound();
}

// After the win the level number already names the next level. Level 7 waits until the main
// menu's tutorial has been seen, so the player is sent back to the map first.
void WinPanel::SkipLevel() {
  const bool tutorialShown = platform::Prefs::Store().GetBool(ShowMainMenuTutorialKey, false);
  // Winning level 6 leaves the number at 7, so without the stored flag this leads to the menu.
  // With the flag set, or at any other number, the next level loads directly.
  if (levelDataHandler->Data().LevelNumber == 7 && !tutorialShown)
    Back();
  else
    Skip();
}

void WinPanel::Skip() {
  levelManager->LoadNextLevel();
  PlaySelectMenu();
}

void WinPanel::Retry() {
  levelManager->RetryLevel();
  PlaySelectMenu();
}

void WinPanel::Back() {
  levelManager->BackToMenu();
  PlaySelectMenu();
}

void WinPanel::OpenDictionary() {
  if (!multiWordModal) return;
  // This local list hides the member of the same name, which is the word spawner. If no word was
  // submitted, the modal is still created, with an empty list.
  std::vector<std::string> words;
  for (const events::SaveWordModel& found : levelManager->GetSubmittedWords())
    words.push_back(found.word);
  multiWordModal->Create(std::move(words));
}

void WinPanel::PlaySelectMenu() {
  if (soundManager) soundManager->PlaySelectMenu();
}

}  // namespace play

template class platform::di::Injected<play::WinPanel>;
