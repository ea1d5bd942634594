#pragma once

#include <optional>

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "play/LevelSaveData.h"

class LevelSaveLoader;

// The level's progress record while the level scene lives: read once, changed in memory, and
// written (or wiped, after a win) when the scene ends, after every dispose has run.
class LevelSave : public platform::di::ILateDisposable {
 public:
  explicit LevelSave(LevelSaveLoader& levelSaveLoader);
  using Inject = platform::di::Args<LevelSaveLoader&>;

  // A stored record counts only when it is valid; otherwise a new one is cached.
  LevelSaveData& GetSave();
  // `showText` is not kept.
  void SetSubmitted(const SaveWordList& showText, SharedWordList submittedWords,
                    SharedWordList letterHintWord, SharedWordList translationHint);
  void ClearAfterExit() { clearAfterExit = true; }
  void LateDispose() override;

  bool HaveSave() const { return haveSave; }

  bool clearAfterExit = false;

 private:
  LevelSaveLoader& levelSaveLoader;
  std::optional<LevelSaveData> levelSaveCash;
  bool haveSave = false;
};
