/*
 * Works out where a level number falls among the seasons and starts the level scene with this
 * handler bound into it. The number has to be set before Data or LoadLevel is called, as both
 * throw without it.
 */
#include "content/LevelMapDataHandler.h"

#include <stdexcept>

#include "content/SeasonList.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"

namespace LevelMap {

LevelDataHandler::LevelData::LevelData(int levelNumber, content::SeasonList& seasonList)
    : LevelNumber(levelNumber) {
  // A number beyond the level count also counts as last.
  IsLastLevel = levelNumber >= seasonList.GetLevelCount();
  const auto& seasons = seasonList.SeasonTemplateList();
  int before = 0;
  int k = 0;
  for (const content::SeasonTemplate& season : seasons) {
    ++k;
    // Number of the last level in this season. With seasons of 10 and 15 buttons, level 12 passes
    // the first (end 10) and stops at the second (end 25): season 2, place 2.
    const int end = before + season.levelButtonCount;
    if (end >= levelNumber) {
      SeasonNumber = k;
      LevelNumberInSeason = levelNumber - before;
      IsLastLevelInSeason = end == levelNumber;
      return;
    }
    before = end;
  }
  // Past every season: the last season's number is kept, or 0 when there are none, and place 0
  // marks the miss.
  SeasonNumber = static_cast<int>(seasons.size());
  LevelNumberInSeason = 0;
  IsLastLevelInSeason = false;
}

std::string LevelDataHandler::LevelData::ToString() const {
  auto flag = [](bool b) { return b ? "True" : "False"; };
  return "LevelNumber=" + std::to_string(LevelNumber) + "," +
         " SeasonNumber=" + std::to_string(SeasonNumber) + "," +
         " LevelNumberInSeason=" + std::to_string(LevelNumberInSeason) + "," +
         " IsLastLevelInSeason=" + flag(IsLastLevelInSeason) + "," +
         " IsLastLevel=" + flag(IsLastLevel);
}

void LevelDataHandler::LoadLevel() {
  if (Data().LevelNumber <= 0) return;
  sceneLoader->LoadScene(NewModelSceneName, [this](platform::di::Container& c) {
    // Bound by reference, so this handler must outlive the loaded scene.
    c.BindInstance<LevelDataHandler>(*this);
  });
}

LevelDataHandler::LevelData LevelDataHandler::Data() const {
  if (!data) throw std::logic_error("the level number was read before it was set");
  return *data;
}

}  // namespace LevelMap
