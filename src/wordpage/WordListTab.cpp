/*
 * Counts the found words per level, lays the levels out in a scrolling list and fades in a
 * counter. Start does the grouping, while OnEnablePanel refreshes just the counter. The list asks
 * Acquire for a group when it needs a row and hands it back through release; a returned group is
 * switched to its new level with Show instead of being made again.
 */
#include "wordpage/WordListTab.h"

#include <exception>
#include <map>
#include <string>

#include "content/DictionaryData.h"
#include "menus/GraphicFade.h"
#include "menus/ListWindow.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"
#include "words/FoundWordManager.h"

namespace wordpage {

void WordListTab::Start() {
  const std::vector<events::Word>& words = foundWordManager->GetFromFile();
  // The map's key order yields the ascending levels: words from levels 7, 2 and 7 become the
  // groups {2, 1} and {7, 2}.
  std::map<int, int> byLevel;
  for (const events::Word& w : words) ++byLevel[w.level];
  std::vector<Group> levels;
  levels.reserve(byLevel.size());
  for (const auto& [level, count] : byLevel) levels.push_back({level, count});
  CreateLevels(levels);
  SetText(words.size());
}

void WordListTab::CreateLevels(const std::vector<Group>& levels) {
  // Stored before SetRows, because Acquire looks up a row's level here.
  groups = levels;
  if (notFoundText) notFoundText->SetActive(groups.empty());
  if (!list) return;
  std::vector<float> heights;
  heights.reserve(groups.size());
  // The height follows from the word count alone, so the whole list can be measured before any
  // group exists.
  for (const Group& g : groups) heights.push_back(WordList::Level::Level::HeightFor(g.words));
  list->acquire = [this](int row) { return Acquire(row); };
  list->release = [this](int, platform::GameObject* node) {
    node->SetActive(false);
    spare.push_back(node->GetComponent<WordList::Level::Level>());
  };
  list->SetRows(heights);
}

platform::GameObject* WordListTab::Acquire(int row) {
  const int level = groups[static_cast<std::size_t>(row)].level;
  if (!spare.empty()) {
    WordList::Level::Level* group = spare.back();
    spare.pop_back();
    group->gameObject().SetActive(true);
    group->Show(level);
    return &group->gameObject();
  }
  WordList::Level::Level* group = factory->Create(level);
  if (!group) return nullptr;
  made.push_back(group);
  return &group->gameObject();
}

void WordListTab::SetText(std::size_t count) {
  if (!text) return;
  fadeOut.Kill();
  fadeIn.Kill();
  // Over a dictionary that does not read, the count alone; the error names the file.
  std::string counter = shell::Persian::Number(static_cast<std::int64_t>(count));
  // The plain count is assigned first, so counter still holds it if GetWordModels throws.
  try {
    counter = shell::Persian::PartOf(
        static_cast<std::int64_t>(count),
        static_cast<std::int64_t>(content::DictionaryData::GetWordModels().size()));
  } catch (const std::exception& e) {
    platform::log::Warning("words page: ", e.what());
  }
  // counter is captured by value because the callback can run after this function has returned.
  fadeOut = menus::FadeText(*text, 0, FadeDuration).OnComplete([this, counter] {
    text->SetText(counter);
    fadeIn = menus::FadeText(*text, 1, FadeDuration);
  });
}

void WordListTab::OnEnablePanel() {
  SetText(foundWordManager ? foundWordManager->GetFromFile().size() : 0);
}

void WordListTab::OnDestroy() {
  fadeOut.Kill();
  fadeIn.Kill();
}

}  // namespace wordpage

template class platform::di::Injected<wordpage::WordListTab>;
