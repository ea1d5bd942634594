#pragma once

#include <optional>

#include "content/ILevelRecord.h"
#include "content/LevelSaveData.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/store/PlayerStore.h"

namespace play {

class LevelSaveLoader;

// The level's progress record while the level scene lives: read once, written on every change
// of progress, wiped in the step of the win, and written (or wiped) once more when the scene
// ends, after every dispose has run.
class LevelSave : public platform::di::ILateDisposable, public content::ILevelRecord {
 public:
  explicit LevelSave(LevelSaveLoader& levelSaveLoader);
  using Inject = platform::di::Args<LevelSaveLoader&>;

  // A stored record counts only when it is valid; otherwise a new one is cached.
  content::LevelSaveData& GetSave() override;
  // `showText` is not kept.
  void SetSubmitted(const content::SaveWordList& showText, content::SharedWordList submittedWords,
                    content::SharedWordList letterHintWord,
                    content::SharedWordList translationHint);
  void ClearAfterExit() { clearAfterExit = true; }
  // Writes the cached record now, as progress of an unfinished level; nothing once the level
  // is to be cleared.
  void Store();
  // Wipes the stored record now and for good: the level was won.
  void Wipe() override;
  // Everything stored while the step lives, here and in the player's other stores, reaches
  // the disk together.
  platform::PlayerStore::Step BeginStep() override;
  void LateDispose() override;

  bool HaveSave() const { return haveSave; }

  bool clearAfterExit = false;

 private:
  LevelSaveLoader& levelSaveLoader;
  std::optional<content::LevelSaveData> levelSaveCash;
  bool haveSave = false;
};

}  // namespace play
