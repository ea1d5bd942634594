/*
 * Turns a click into a level start: the stored selection is first fitted to the season list, then
 * its number is handed to the level handler, which loads it.
 */
#include "map/ContinueButton.h"

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "platform/di/Injected.h"
#include "platform/resources/Resources.h"

namespace map {

void ContinueButton::Construct(content::LevelMapData& levelMapData,
                               LevelMap::LevelDataHandler& levelDataHandler,
                               content::SeasonList& seasonList,
                               const platform::Resources& resources) {
  this->levelMapData = &levelMapData;
  this->levelDataHandler = &levelDataHandler;
  this->seasonList = &seasonList;
  this->resources = &resources;
}

void ContinueButton::OnClick() {
  // Has to come before the number is read, or the handler could get a selection from before the
  // adjustment.
  levelMapData->KeepSelectionInList(*resources, *seasonList);
  levelDataHandler->SetLevelNumber(static_cast<int>(levelMapData->SelectedLevelNumber()));
  levelDataHandler->LoadLevel();
}

}  // namespace map

template class platform::di::Injected<map::ContinueButton>;
