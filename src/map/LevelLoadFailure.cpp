/*
 * Turns a failed load of the level scene into a return to the main menu with a notice. The
 * constructor registers OnLoadFailed with the scene loader; on a failure it logs the error, puts
 * the selected level in order and loads the menu, handing it the notice through its container. The
 * destructor takes the handler away again.
 */
#include "map/LevelLoadFailure.h"

#include <memory>

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "events/MenuNotice.h"
#include "events/SceneNames.h"
#include "events/Texts.h"
#include "platform/di/Container.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "shell/PersianNumbers.h"

namespace map {

namespace {
std::string NoticeText(int levelNumber) {
  return levelNumber > 0
             ? events::Texts::Fill(events::Texts::Key::LevelFailedNumbered,
                                   {shell::Persian::Number(levelNumber)})
             : std::string(events::Texts::Get(events::Texts::Key::LevelFailedUnnumbered));
}
}  // namespace

LevelLoadFailure::LevelLoadFailure(platform::SceneManager& sceneLoader,
                                   LevelMap::LevelDataHandler& levelDataHandler,
                                   content::SeasonList& seasonList, platform::IKeyValueStore& store,
                                   platform::Resources& resources)
    : sceneLoader(sceneLoader),
      levelDataHandler(levelDataHandler),
      seasonList(seasonList),
      store(store),
      resources(resources) {
  sceneLoader.SetLoadFailed([this](const std::string& sceneName, const std::exception& error) {
    return OnLoadFailed(sceneName, error);
  });
}

LevelLoadFailure::~LevelLoadFailure() {
  // The handler holds this, so it must not stay with the loader after the object is gone.
  sceneLoader.SetLoadFailed({});
}

bool LevelLoadFailure::OnLoadFailed(const std::string& sceneName, const std::exception& error) {
  // Without a menu there is nowhere to go back to.
  if (sceneName != events::SceneNames::kGame) return false;
  // Level numbers start above 0 here: 0 stands for no level data and makes NoticeText choose the
  // text without a number.
  const int levelNumber = levelDataHandler.HasData() ? levelDataHandler.Data().LevelNumber : 0;
  platform::log::Error("level ", levelNumber,
                       " could not be built, back to the main menu: ", error.what());
  // An error while correcting the selection is only logged, so the player still gets back to the
  // menu.
  try {
    KeepSelectionInList();
  } catch (const std::exception& e) {
    platform::log::Error("the selected level was left as it was: ", e.what());
  }
  auto notice = std::make_shared<events::MenuNotice>();
  notice->text = NoticeText(levelNumber);
  // The lambda holds its own share of the notice, which keeps it alive after this method returns
  // and until the menu's container binds it.
  sceneLoader.LoadScene(events::SceneNames::kMainMenu, [notice](platform::di::Container& c) {
    c.BindInstance<events::MenuNotice>(notice);
  });
  return true;
}

void LevelLoadFailure::KeepSelectionInList() {
  content::LevelMapData(store, sceneLoader).KeepSelectionInList(resources, seasonList);
}

}  // namespace map
