#pragma once

#include "platform/engine/Instantiate.h"

namespace content {
struct LevelModels;
}  // namespace content
namespace hints {
class HintShowAnswerComplete;
class HintShowPartOfText;
class HintShowText;
}  // namespace hints
namespace Hint {
class HintManager;
}
namespace platform {
class GameObject;
}
namespace scenes {

struct LevelLayout;

// The legacy hint buttons of the level screen: a column of three at the left edge beside the
// board, under the translation hint, each a face with its icon and caption and a badge on its
// bottom edge (coin and price, or the video mark); and the panel of the show-part-of-text hint.
namespace LegacyHintMaterial {

struct LegacyHints {
  Hint::HintManager* manager = nullptr;                 // on "LegacyHints", the column's node
  hints::HintShowText* showText = nullptr;              // "HintShowText"
  hints::HintShowPartOfText* showPartOfText = nullptr;  // "HintShowPartOfText"
  hints::HintShowAnswerComplete* showAnswerComplete = nullptr;  // "HintShowAnswerComplete"
};

// The first level no player can have open: winning the last level of the list opens the one
// after it.
int BeyondLastLevel(const content::LevelModels& levels);

// Under `parent`, which fills the level canvas. The buttons exist from `levelToActiveTestA` on.
LegacyHints Build(platform::GameObject& parent, const LevelLayout& layout, int levelToActiveTestA);

// The show-part-of-text panel: a faint veil that leaves the tiles pickable, and a card over the
// answer rows that asks for a letter, with the way out ("CancelButton").
platform::Template HintPanelTemplate();

}  // namespace LegacyHintMaterial

}  // namespace scenes
