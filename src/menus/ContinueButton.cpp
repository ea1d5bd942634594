#include "menus/ContinueButton.h"

#include "content/LevelMapDataHandler.h"
#include "menus/LevelMapData.h"
#include "platform/di/Container.h"

void ContinueButton::Construct(LevelMapData& levelMapData,
                               LevelMap::LevelDataHandler& levelDataHandler) {
  levelMapData_ = &levelMapData;
  levelDataHandler_ = &levelDataHandler;
}

void ContinueButton::InjectDependencies(platform::di::Container& container) {
  Construct(container.Resolve<LevelMapData>(), container.Resolve<LevelMap::LevelDataHandler>());
}

void ContinueButton::OnClick() {
  levelDataHandler_->SetLevelNumber(static_cast<int>(levelMapData_->SelectedLevelNumber()));
  levelDataHandler_->LoadLevel();
}
