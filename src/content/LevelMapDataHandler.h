#pragma once

#include <optional>
#include <string>

#include "platform/di/Inject.h"

namespace content {
class SeasonList;
}  // namespace content
namespace platform {
class SceneManager;
}

namespace LevelMap {

// Holds the number of the level being played or about to be played, derives its place in the
// seasons, and loads the level scene with itself handed over. Lives in the project scope.
class LevelDataHandler {
 public:
  static constexpr const char* NewModelSceneName = "Game(New Input)";
  static constexpr const char* MainMenuSceneName = "MainMenu";

  // Every field is fixed when made; SetLevelNumber makes a new one.
  class LevelData {
   public:
    LevelData(int levelNumber, content::SeasonList& seasonList);
    int LevelNumber;
    int SeasonNumber = 0;
    int LevelNumberInSeason = 0;
    bool IsLastLevelInSeason = false;
    bool IsLastLevel = false;
    std::string ToString() const;
  };

  LevelDataHandler(platform::SceneManager& sceneLoader, content::SeasonList& seasonList)
      : sceneLoader(&sceneLoader), seasonList(&seasonList) {}
  using Inject = platform::di::Args<platform::SceneManager&, content::SeasonList&>;

  void SetLevelNumber(int levelNumber) { data.emplace(levelNumber, *seasonList); }
  // Loads the level scene unless the level number is 0 or less.
  void LoadLevel();
  // A copy, so what a caller took keeps describing its level after the next SetLevelNumber.
  // Reading it before the first SetLevelNumber is a programming error.
  LevelData Data() const;
  bool HasData() const { return data.has_value(); }

 private:
  platform::SceneManager* sceneLoader;
  content::SeasonList* seasonList;
  std::optional<LevelData> data;
};

}  // namespace LevelMap
