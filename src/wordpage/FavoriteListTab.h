#pragma once

#include <cstddef>
#include <vector>

#include "events/Word.h"
#include "menus/IButtonNavigationPanel.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"
#include "words/WordListWord.h"

namespace menus {
class ListWindow;
}  // namespace menus
namespace words {
class FoundWordManager;
}  // namespace words
namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace wordpage {

// The words page's second tab: the starred words in the order found. Rebuilt from the store each
// time it becomes current and emptied when it stops being current, so a star set anywhere shows
// the next time it opens. Items are made only near the view and reused as it scrolls.
class FavoriteListTab : public platform::Component,
                        public menus::IButtonNavigationPanel,
                        public platform::di::Injected<FavoriteListTab> {
 public:
  static constexpr float FadeDuration = 0.5f;
  static constexpr float kRowHeight = 112;

  // Set by the scene.
  platform::Text* text = nullptr;
  platform::GameObject* notFoundText = nullptr;
  menus::ListWindow* list = nullptr;  // lays the rows out in its scroll view's content

  using Inject = platform::di::Args<WordList::Word::Factory&, words::FoundWordManager&>;
  void Construct(WordList::Word::Factory& words, words::FoundWordManager& found) {
    factory = &words;
    foundWordManager = &found;
  }

  void CreateWords(const std::vector<events::Word>& favorites);
  void SetText(const std::vector<events::Word>& favorites);
  void DestroyAllWords();

  void OnEnablePanel() override;
  void OnDisablePanel() override { DestroyAllWords(); }
  bool EnableNotificationBadge() override { return false; }

  const std::vector<events::Word>& Favorites() const { return favorites; }
  // Every item made since the tab became current (shown and kept for reuse).
  const std::vector<WordList::Word*>& Items() const { return words; }

 protected:
  void OnDestroy() override;

 private:
  platform::GameObject* Acquire(int row);

  WordList::Word::Factory* factory = nullptr;
  words::FoundWordManager* foundWordManager = nullptr;
  std::vector<events::Word> favorites;
  std::vector<WordList::Word*> words;
  std::vector<WordList::Word*> spare;
  platform::Tween fadeOut, fadeIn;
};

}  // namespace wordpage

extern template class platform::di::Injected<wordpage::FavoriteListTab>;
