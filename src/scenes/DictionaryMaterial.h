#pragma once

#include "platform/engine/Instantiate.h"

namespace platform {
class GameObject;
class Resources;
class SceneContext;
}  // namespace platform
namespace scenes {

// namespace platform
struct LevelLayout;

// The dictionary pages: a card over a dimmed screen with the word, its star and speaker, the
// word's web page and a close button; the multi-word page adds the arrows and the counter.
namespace DictionaryMaterial {

// The web view's node: the page's picture, fading in and out.
platform::Template WebViewTemplate();
// "SingleWordModal" / "MultiWordModal" roots, each on a canvas of its own above the level's
// panels: "DictionaryCard" holding "DictionaryTitle", "StarButton", "SpeakerButton",
// "WebViewRect" (with "WebViewNotice"), "CloseButton"; the multi-word card also "LeftArrow",
// "RightArrow" and "DictionaryIndex".
platform::Template SingleWordModalTemplate(platform::Resources& resources);
platform::Template MultiWordModalTemplate(platform::Resources& resources);

// The developer's "DictionaryTestButton" above the developer toggle: the pages of four sample
// words.
void BuildTestButton(platform::GameObject& parent);

// The level screen's "LevelDictionaryButton" at the right edge, where `layout` puts it: the book,
// dim until the first word is found, opening the pages of the words found so far.
void BuildLevelButton(platform::GameObject& parent, const LevelLayout& layout,
                      platform::Resources& resources);

// Binds the scene's page factories (Brisola::Dictionary::Installer with the templates above).
void Install(platform::SceneContext& context);

}  // namespace DictionaryMaterial

}  // namespace scenes
