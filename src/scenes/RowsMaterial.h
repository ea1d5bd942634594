#pragma once

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"
#include "play/AnswerSymbolGroupInstaller.h"

namespace platform {
class GameObject;
class Scene;
namespace di {
class Container;
}
}  // namespace platform
class AnswerSymbolGroupSpawner;
struct LevelLayout;
class WinPanelActivator;

// The answer rows, the level's header and the win panel of the level scene.
namespace RowsMaterial {

struct AnswerArea {
  platform::GameObject* rows = nullptr;  // "AnswerRows", under the given parent
  AnswerSymbolGroupInstaller installer;  // ready to install into the scene scope
};

// The rows container in the rows band of `layout`, and the row, cell and label templates sized
// as the layout fitted them to the level's word lengths.
AnswerArea BuildAnswerArea(platform::GameObject& parent, const LevelLayout& layout);

// Level title ("LevelTitle", Category::TextChanger) and the way back ("ExitLevelButton", a
// round button showing `backIcon`).
void BuildLevelHeader(platform::GameObject& parent, const platform::SpritePtr& backIcon = nullptr);

// The win panel on a canvas of its own above the level ("WinCanvas"), inactive until a win.
// Returns the activator that the scene binds as an instance.
WinPanelActivator& BuildWinPanel(platform::Scene& scene);

// What each row shows, for scripts: {"cells": letters, "." for a hidden one; "translation"}.
nlohmann::json Describe(const AnswerSymbolGroupSpawner& spawner);

}  // namespace RowsMaterial
