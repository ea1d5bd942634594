#pragma once

#include <cstddef>
#include <vector>

#include "menus/IButtonNavigationPanel.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"
#include "wordpage/WordListLevel.h"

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

// The words page's first tab: every found word, grouped by the level it was first found in, the
// levels in ascending order; the counter reads the dictionary's size over the words found. The
// groups are laid out for the whole list but made only near the view, and reused as it scrolls.
class WordListTab : public platform::Component,
                    public menus::IButtonNavigationPanel,
                    public platform::di::Injected<WordListTab> {
 public:
  struct Group {
    int level = 0;
    int words = 0;
  };

  static constexpr float FadeDuration = 0.5f;

  // Set by the scene.
  platform::Text* text = nullptr;
  platform::GameObject* notFoundText = nullptr;
  menus::ListWindow* list = nullptr;  // lays the rows out in its scroll view's content

  using Inject = platform::di::Args<WordList::Level::Level::Factory&, words::FoundWordManager&>;
  void Construct(WordList::Level::Level::Factory& levels, words::FoundWordManager& found) {
    factory = &levels;
    foundWordManager = &found;
  }

  void CreateLevels(const std::vector<Group>& levels);
  void SetText(std::size_t count);

  void OnEnablePanel() override;
  void OnDisablePanel() override {}
  bool EnableNotificationBadge() override { return false; }

  const std::vector<Group>& Levels() const { return groups; }
  // The groups made so far (shown and kept for reuse).
  std::size_t GroupsMade() const { return made.size(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::GameObject* Acquire(int row);

  WordList::Level::Level::Factory* factory = nullptr;
  words::FoundWordManager* foundWordManager = nullptr;
  std::vector<Group> groups;
  std::vector<WordList::Level::Level*> made;
  std::vector<WordList::Level::Level*> spare;
  platform::Tween fadeOut, fadeIn;
};

}  // namespace wordpage

extern template class platform::di::Injected<wordpage::WordListTab>;
