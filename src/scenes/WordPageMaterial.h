#pragma once

#include "platform/engine/Instantiate.h"
#include "platform/render/Sprite.h"

namespace review {
class ReviewPanel;
}  // namespace review
namespace wordpage {
class FavoriteListTab;
class WordListTab;
class WordPage;
}  // namespace wordpage
namespace words {
class FoundWordManager;
}  // namespace words
namespace platform {
class GameObject;
class Scene;
class SceneContext;
namespace di {
class Container;
}
}  // namespace platform

namespace scenes {

// The main menu's words page (the list by level and the starred words, each on a tab) and the
// word item that the win panel lists too.
namespace WordPageMaterial {

struct Parts {
  wordpage::WordPage* page = nullptr;
  wordpage::WordListTab* words = nullptr;
  wordpage::FavoriteListTab* favorites = nullptr;
  const words::FoundWordManager* store = nullptr;
  review::ReviewPanel* review = nullptr;
};

// The star picture of the items.
inline constexpr const char* kStar = "Image/wordlist/star";

// One found word: card (shaded from `top` to `bottom`), word in capitals, meaning, star (left
// out without a picture). Sized by its list.
platform::Template WordTemplate(platform::SpritePtr star, platform::Color top,
                                platform::Color bottom);
// A level's heading and its words.
platform::Template LevelTemplate();

// Binds WordList::Word::Factory for a scene that lists words but no levels (the level scene's
// win panel).
void BindWordFactory(platform::di::Container& container, platform::Scene& scene,
                     platform::SpritePtr star);

// Fills the words page of the main menu ("WordPage" content: title, counter, tabs "WordsTab" and
// "FavoritesTab", the review strip, lists "WordListPanel" and "FavoritePanel"), binds its factories
// and adds the state section "words" (WordPageState).
Parts Build(platform::GameObject& page, platform::SceneContext& context);

}  // namespace WordPageMaterial

}  // namespace scenes
