#include "map/ContinueButton.h"

#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "content/LevelMapData.h"
#include "platform/di/Injected.h"
#include "platform/resources/Resources.h"

void ContinueButton::Construct(LevelMapData& levelMapData,
                               LevelMap::LevelDataHandler& levelDataHandler, SeasonList& seasonList,
                               const platform::Resources& resources) {
  this->levelMapData = &levelMapData;
  this->levelDataHandler = &levelDataHandler;
  this->seasonList = &seasonList;
  this->resources = &resources;
}

void ContinueButton::OnClick() {
  levelMapData->KeepSelectionInList(*resources, *seasonList);
  levelDataHandler->SetLevelNumber(static_cast<int>(levelMapData->SelectedLevelNumber()));
  levelDataHandler->LoadLevel();
}

template class platform::di::Injected<ContinueButton>;
