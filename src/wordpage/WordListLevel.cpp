/*
 * Fills one level's group with the stored words whose level matches, reusing the item nodes of
 * earlier fills. Construct only keeps its arguments; Show sets the level, writes the heading and
 * calls CreateWords, which reads the store afresh. The items vector never shrinks, and its first
 * `used` entries are the ones on display.
 */
#include "wordpage/WordListLevel.h"

#include <string>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"
#include "words/FoundWordManager.h"

namespace WordList::Level {

float Level::HeightFor(int words) {
  // Three words give 84 + 3 x 112 + 20 = 440; the gap after the last word is counted too.
  return kHeadingHeight + static_cast<float>(words) * (kItemHeight + kItemGap) + kBottomGap;
}

void Level::Construct(Word::Factory& wordFactory, int levelIndex,
                      words::FoundWordManager& manager) {
  factory = &wordFactory;
  index = levelIndex;
  foundWordManager = &manager;
}

// A group made while the list scrolls is drawn in the frame it is made, before it starts: it
// fills itself at once, and starting only fills one that nothing filled yet.
void Level::Start() {
  if (!shown) Show(index);
}

void Level::Show(int levelIndex) {
  index = levelIndex;
  shown = true;
  if (text)
    text->SetText(
        events::Texts::Fill(events::Texts::Key::WordListLevel, {shell::Persian::Number(index)}));
  CreateWords();
}

void Level::CreateWords() {
  used = 0;
  if (factory && foundWordManager && wordParent) {
    for (const ::events::Word& stored : foundWordManager->GetFromFile()) {
      if (stored.level != index) continue;
      Word* item = nullptr;
      if (used < items.size()) {
        item = items[used];
        item->gameObject().SetActive(true);
        item->SetWord(stored);
      } else {
        item = factory->Create(stored, Word::kWords);
        // Skipping leaves `used` as it was, so the next word takes this slot and no hole appears.
        if (!item) continue;
        item->gameObject().SetParent(wordParent, false);
        items.push_back(item);
      }
      platform::RectTransform& rect = item->gameObject().EnsureRectTransform();
      // Anchor and pivot sit at the parent's top centre, so offsets run down from 0: the third
      // item lands at -224.
      rect.SetAnchors({0.5f, 1}, {0.5f, 1});
      rect.SetPivot({0.5f, 1});
      rect.SetAnchoredPosition({0, -static_cast<float>(used) * (kItemHeight + kItemGap)});
      rect.SetSizeDelta({rect.sizeDelta().x, kItemHeight});
      ++used;
    }
  }
  // Going from five words to two hides items 2 to 4, which stay ready for a longer level.
  for (std::size_t i = used; i < items.size(); ++i) items[i]->gameObject().SetActive(false);
}

std::vector<Word*> Level::Items() const {
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(used)};
}

}  // namespace WordList::Level
