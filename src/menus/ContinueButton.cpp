/*
 * A click settles the selected level, passes its number to the level data handler and starts the
 * load. Injection must come before the first click, because OnClick uses the stored pointers
 * without checking them.
 */
#include "menus/ContinueButton.h"

#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "menus/LevelMapData.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"

void ContinueButton::Construct(LevelMapData& levelMapData,
                               LevelMap::LevelDataHandler& levelDataHandler, SeasonList& seasonList,
                               const platform::Resources& resources) {
  levelMapData_ = &levelMapData;
  levelDataHandler_ = &levelDataHandler;
  seasonList_ = &seasonList;
  resources_ = &resources;
}

void ContinueButton::InjectDependencies(platform::di::Container& container) {
  Construct(container.Resolve<LevelMapData>(), container.Resolve<LevelMap::LevelDataHandler>(),
            container.Resolve<SeasonList>(), container.Resolve<platform::Resources>());
}

void ContinueButton::OnClick() {
  // Comes before the number is read, so the load uses the selection as this call leaves it.
  levelMapData_->KeepSelectionInList(*resources_, *seasonList_);
  levelDataHandler_->SetLevelNumber(static_cast<int>(levelMapData_->SelectedLevelNumber()));
  levelDataHandler_->LoadLevel();
}
