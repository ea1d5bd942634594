#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class Text;
}
namespace LevelMap {
class LevelDataHandler;
}

namespace Category {

// The level title of the level screen ("مرحله  12").
class TextChanger : public platform::Component, public platform::di::Injected<TextChanger> {
 public:
  // Set by the scene.
  platform::Text* text = nullptr;

  using Inject = platform::di::Args<LevelMap::LevelDataHandler&>;
  void Construct(LevelMap::LevelDataHandler& handler) { level = &handler; }

 protected:
  void Start() override;

 private:
  LevelMap::LevelDataHandler* level = nullptr;
};

}  // namespace Category

extern template class platform::di::Injected<Category::TextChanger>;
