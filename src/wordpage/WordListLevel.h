#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "words/WordListWord.h"

namespace words {
class FoundWordManager;
}  // namespace words
namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace WordList::Level {

// The words first found in one level, under the level's heading, in the order found.
class Level : public platform::Component {
 public:
  // (the level number); made as a scene root, placed by the caller.
  using Factory = platform::di::Factory<Level*(int)>;

  static constexpr float kHeadingHeight = 84;
  static constexpr float kItemHeight = 100;
  static constexpr float kItemGap = 12;
  static constexpr float kBottomGap = 20;
  // The height of a group that lists this many words.
  static float HeightFor(int words);

  // Set by the template.
  platform::Text* text = nullptr;
  platform::GameObject* wordParent = nullptr;

  void Construct(Word::Factory& factory, int index, words::FoundWordManager& foundWordManager);
  // Lists another level in the same group, reusing its items (a list that scrolls).
  void Show(int index);
  void CreateWords();

  int Index() const { return index; }
  // The items showing this level's words, in order.
  std::vector<Word*> Items() const;

 protected:
  void Start() override;

 private:
  Word::Factory* factory = nullptr;
  words::FoundWordManager* foundWordManager = nullptr;
  int index = 0;
  bool shown = false;
  std::vector<Word*> items;  // every item made, the unused ones hidden
  std::size_t used = 0;
};

}  // namespace WordList::Level
