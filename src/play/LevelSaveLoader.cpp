/*
 * Moves one level's progress between the named store and memory, under a key fixed at
 * construction. GetSave tries a strict parse, falls back to the readable part, and rejects a
 * record that does not fit the level. Before damaged text can be overwritten, KeepAside copies it
 * to a file; if that fails, this loader stops writing.
 */
#include "play/LevelSaveLoader.h"

#include <chrono>
#include <exception>

#include "content/LevelMapDataHandler.h"
#include "platform/crypto/Sha1.h"
#include "platform/log/Log.h"
#include "platform/store/Files.h"
#include "platform/store/NamedStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/text/Utf8.h"

namespace play {

// levelNumber must stay declared before levelHash, because members are initialised in declaration
// order and the key is computed from it. The level model is copied, so the loader does not depend
// on the original's lifetime.
LevelSaveLoader::LevelSaveLoader(const LevelMap::LevelDataHandler& levelDataHandler,
                                 platform::PlayerStore& store, std::filesystem::path dataFolder,
                                 const Brisola::LevelModel* level)
    : levelNumber(levelDataHandler.Data().LevelNumber),
      levelHash(LevelKey(levelNumber)),
      folder(std::move(dataFolder)),
      playerStore(store),
      store(store.Named(FileName)),
      level(level ? std::optional(*level) : std::nullopt) {}

std::string LevelSaveLoader::LevelKey(int levelNumber) {
  const platform::Sha1Digest digest = platform::Sha1(std::to_string(levelNumber));
  const std::string bytes(digest.begin(), digest.end());
  return platform::Utf8Encode(platform::Utf8Decode(bytes));
}

bool LevelSaveLoader::HaveLevelSave() const {
  return store.Has(levelHash);
}

content::LevelSaveData LevelSaveLoader::GetSave() const {
  const std::string text = store.Get(levelHash).value_or(std::string());
  // A missing entry and an empty one both give a default record, with nothing logged or set aside.
  if (text.empty()) return {};
  const std::string source =
      std::string(FileName) + " entry of level " + std::to_string(levelNumber);
  content::LevelSaveData save;
  try {
    save = content::LevelSaveData::FromJson(text, source);
  } catch (const std::exception& error) {
    if (KeepAside(text, error.what()))
      platform::log::Error("the level goes on from what could be read");
    // The readable part is returned whether or not the copy worked; a failed copy only blocks
    // later writes.
    return content::LevelSaveData::FromReadablePart(text);
  }
  // Well formed but not this level's: words never found must not count toward the win.
  if (const std::string problem = level ? save.ProblemFor(*level) : std::string();
      !problem.empty()) {
    if (KeepAside(text, source + ": " + problem)) platform::log::Error("the level starts fresh");
    return {};
  }
  return save;
}

bool LevelSaveLoader::KeepAside(const std::string& text, const std::string& why) const {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // For level 12 the name is LevelProgress-damaged-12-<seconds>.txt, so copies made at different
  // seconds do not replace each other.
  const std::filesystem::path aside =
      folder / (std::string(FileName) + "-damaged-" + std::to_string(levelNumber) + "-" +
                std::to_string(stamp) + ".txt");
  try {
    platform::WriteFileAtomically(aside, text);
    platform::log::Error(why, "; the damaged text is in ", aside.string());
    return true;
  } catch (const std::exception& writeError) {
    // Until a copy exists the entry stays as it is.
    held = true;
    playerStore.ReportWriteFailure(writeError.what());
    platform::log::Error(why, "; the entry is left as it is (", writeError.what(), ")");
    return false;
  }
}

void LevelSaveLoader::Save(const content::LevelSaveData& levelSave) {
  // While held, saving and clearing are both dropped, since either would overwrite the only copy
  // of the damaged text.
  if (held) return;
  store.Set(levelHash, levelSave.ToJson());
  store.Save();
}

void LevelSaveLoader::ClearSave() {
  // Clearing overwrites the entry with a default record and leaves the key in the store, so a
  // present key alone does not mean there is progress.
  Save(content::LevelSaveData{});
}

}  // namespace play
