#pragma once

#include "play/AnswerSymbolGroupInstaller.h"

namespace platform {
class GameObject;
}
namespace scenes {

struct LevelLayout;

// The answer rows of the level scene.
namespace RowsMaterial {

struct AnswerArea {
  platform::GameObject* rows = nullptr;        // "AnswerRows", under the given parent
  play::AnswerSymbolGroupInstaller installer;  // ready to install into the scene scope
};

// The rows container in the rows band of `layout`, and the row, cell and label templates sized
// as the layout fitted them to the level's word lengths.
AnswerArea BuildAnswerArea(platform::GameObject& parent, const LevelLayout& layout);

}  // namespace RowsMaterial

}  // namespace scenes
