#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Instantiate.h"
#include "play/AnswerSymbolGroupSpawner.h"

namespace play {

// The answer area of the level scene: the row factory (each row a new node made from
// `answerSymbolGroup` under the rows container), the scene settings and the spawner.
class AnswerSymbolGroupInstaller : public platform::di::Installer {
 public:
  platform::Template answerSymbolGroup;
  AnswerSymbolGroupInstallerData answerSymbolGroupInstallerData;

  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace play
