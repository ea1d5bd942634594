/*
 * Keeps one progress record in memory between the level's code and the loader. The first GetSave
 * fills the cache, SetSubmitted swaps lists into it, and Store marks it valid and passes it on.
 * Once clearAfterExit is set, Store does nothing and LateDispose clears the entry instead of
 * writing it.
 */
#include "play/LevelSave.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "play/LevelSaveLoader.h"

namespace play {

LevelSave::LevelSave(LevelSaveLoader& levelSaveLoader)
    : levelSaveLoader(levelSaveLoader), haveSave(levelSaveLoader.HaveLevelSave()) {}

content::LevelSaveData& LevelSave::GetSave() {
  if (levelSaveCash) return *levelSaveCash;
  if (haveSave) {
    levelSaveCash = levelSaveLoader.GetSave();
    // An entry that exists but is not valid, such as a cleared one, falls through and is replaced
    // by a new record.
    if (levelSaveCash->isValid) return *levelSaveCash;
  }
  levelSaveCash = content::LevelSaveData{};
  return *levelSaveCash;
}

void LevelSave::SetSubmitted(const content::SaveWordList&, content::SharedWordList submittedWords,
                             content::SharedWordList letterHintWord,
                             content::SharedWordList translationHint) {
  content::LevelSaveData& save = GetSave();
  save.submittedWords = std::move(submittedWords);
  save.letterHintWord = std::move(letterHintWord);
  save.translationHint = std::move(translationHint);
}

void LevelSave::Store() {
  // With no cached record nothing asked for the progress, so the stored entry is left untouched.
  if (clearAfterExit || !levelSaveCash) return;
  levelSaveCash->isValid = true;
  levelSaveLoader.Save(*levelSaveCash);
}

void LevelSave::Wipe() {
  clearAfterExit = true;
  levelSaveLoader.ClearSave();
}

platform::PlayerStore::Step LevelSave::BeginStep() {
  return platform::PlayerStore::Step(levelSaveLoader.PlayerStore());
}

void LevelSave::LateDispose() {
  try {
    if (clearAfterExit)
      levelSaveLoader.ClearSave();
    else
      Store();
  } catch (const std::exception& error) {
    // The scene is ending either way; the previous entry stays.
    platform::log::Error("level progress not saved: ", error.what());
  }
}

}  // namespace play
