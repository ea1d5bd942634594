/*
 * Fills a scrolling list with the starred words and fades in their count. OnEnablePanel filters
 * the store into a copy, CreateWords gives the list one height per row plus its two callbacks, and
 * the list calls back for the rows it needs. Items pass between the list and spare, while words
 * keeps each item made so that DestroyAllWords can destroy them.
 */
#include "wordpage/FavoriteListTab.h"

#include <string>

#include "menus/GraphicFade.h"
#include "menus/ListWindow.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"
#include "words/FoundWordManager.h"

namespace wordpage {

void FavoriteListTab::OnEnablePanel() {
  std::vector<events::Word> starred;
  for (const events::Word& w : foundWordManager->GetFromFile())
    if (w.isFavorite) starred.push_back(w);
  CreateWords(starred);
  SetText(starred);
}

void FavoriteListTab::CreateWords(const std::vector<events::Word>& starred) {
  DestroyAllWords();
  // Acquire indexes this copy, so it is set before SetRows. The argument must not be the favorites
  // member itself, which DestroyAllWords has just cleared.
  favorites = starred;
  if (notFoundText) notFoundText->SetActive(favorites.empty());
  if (!list) return;
  list->acquire = [this](int row) { return Acquire(row); };
  list->release = [this](int, platform::GameObject* node) {
    node->SetActive(false);
    spare.push_back(node->GetComponent<WordList::Word>());
  };
  list->SetRows(std::vector<float>(favorites.size(), kRowHeight));
}

platform::GameObject* FavoriteListTab::Acquire(int row) {
  const events::Word& word = favorites[static_cast<std::size_t>(row)];
  if (!spare.empty()) {
    WordList::Word* item = spare.back();
    spare.pop_back();
    item->gameObject().SetActive(true);
    item->SetWord(word);
    return &item->gameObject();
  }
  WordList::Word* item = factory->Create(word, WordList::Word::kFavorites);
  if (!item) return nullptr;
  words.push_back(item);
  return &item->gameObject();
}

// The count is taken when the fade turns, so a star changed meanwhile is counted.
void FavoriteListTab::SetText(const std::vector<events::Word>&) {
  if (!text) return;
  // Both halves are stopped, since a surviving fade-out would start a second fade-in from its
  // callback.
  fadeOut.Kill();
  fadeIn.Kill();
  fadeOut = menus::FadeText(*text, 0, FadeDuration).OnComplete([this] {
    std::size_t count = 0;
    for (const events::Word& w : foundWordManager->GetFromFile()) count += w.isFavorite;
    text->SetText(shell::Persian::Number(static_cast<std::int64_t>(count)));
    fadeIn = menus::FadeText(*text, 1, FadeDuration);
  });
}

void FavoriteListTab::DestroyAllWords() {
  // Cleared before the items are destroyed, because the release callback touches their nodes;
  // whatever it adds to spare is dropped below.
  if (list) list->Clear();
  for (WordList::Word* item : words) item->gameObject().Destroy();
  words.clear();
  spare.clear();
  favorites.clear();
}

void FavoriteListTab::OnDestroy() {
  // The fade-out's callback captures this, so it must not run after the component is gone.
  fadeOut.Kill();
  fadeIn.Kill();
}

}  // namespace wordpage

template class platform::di::Injected<wordpage::FavoriteListTab>;
