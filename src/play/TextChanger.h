#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Text;
}
namespace LevelMap {
class LevelDataHandler;
}

namespace Category {

// The level title of the level screen ("مرحله  12").
class TextChanger : public platform::Component, public platform::di::IInjectable {
 public:
  // Set by the scene.
  platform::Text* text = nullptr;

  void InjectDependencies(platform::di::Container& container) override;

 protected:
  void Start() override;

 private:
  LevelMap::LevelDataHandler* level = nullptr;
};

}  // namespace Category
