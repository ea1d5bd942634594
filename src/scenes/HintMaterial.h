#pragma once

namespace platform {
class GameObject;
}
namespace scenes {

struct LevelLayout;

// The word hints of the level screen: the translation hint in the board's top-left corner and the
// letter hint in its top-right one, each with its price (coin and number) or, while uses are
// free, a "free" chip with the uses left.
namespace HintMaterial {

// "TranslationHintButton" and "LetterHintButton", under `parent` (which fills the canvas).
void BuildWordHints(platform::GameObject& parent, const LevelLayout& layout);

}  // namespace HintMaterial

}  // namespace scenes
