/*
 * Fills a list item from a found-word record and keeps its star current. Construct and SetWord
 * replace the record and call Show, which redraws whichever parts the template supplied; OnStar
 * changes only the flag and redraws too. Click opens the page through the factory and then reports
 * the selection.
 */
#include "words/WordListWord.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "content/DictionaryData.h"
#include "platform/core/GameObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"
#include "words/StarButton.h"

namespace WordList {

void Word::Construct(::events::Word record, std::string placement,
                     words::SingleWordModalFactory* modal, services::EventTracker* tracker,
                     platform::SignalBus* bus) {
  word = std::move(record);
  itemPlacement = std::move(placement);
  factory = modal;
  eventTracker = tracker;
  // Calling Construct again with the same bus keeps the one subscription; a different bus first
  // drops the old one, so a star is not handled twice.
  if (signalBus != bus) {
    if (signalBus) signalBus->UnsubscribeOwner(this);
    signalBus = bus;
    // A star set on the word's page (or on this item) shows here at once.
    if (signalBus) signalBus->Subscribe<GameEvents::ClickOnStar, &Word::OnStar>(this);
  }
  Show();
}

void Word::SetWord(::events::Word record) {
  // The record has to change before UpdateWord runs, because the star reads it back through
  // GetWord.
  word = std::move(record);
  Show();
  // A reused item's star follows its new word.
  if (auto* starButton = gameObject().GetComponentInChildren<words::StarButton>(true))
    starButton->UpdateWord();
}

void Word::Show() {
  const std::string upper = content::DictionaryIndex::ToUpper(word.name);
  if (text) text->SetText(upper);
  if (meaning) {
    const content::WordModel* entry = nullptr;
    // The menu stays usable over a dictionary that does not read; the level says why.
    try {
      entry = content::DictionaryData::Find(upper);
    } catch (const std::exception&) {
    }
    // A word without an entry clears the line; otherwise a reused item would go on showing the
    // previous word's meaning.
    meaning->SetText(entry ? entry->persian : std::string());
  }
  if (star) star->SetAlpha(word.isFavorite ? 1.0f : 0.18f);
  if (bonusMark) bonusMark->SetActive(word.bonus);
}

void Word::OnStar(const GameEvents::ClickOnStar& data) {
  // Case is ignored, so a signal for "map" also reaches an item that holds "MAP".
  if (!platform::ascii::SameIgnoringCase(data.Word.name, word.name)) return;
  word.isFavorite = data.IsFavorite;
  Show();
}

void Word::Click() {
  if (factory) factory->Create(word.name);
  SendEvent(word);
}

void Word::SendEvent(const ::events::Word& wordData) {
  if (!eventTracker) return;
  eventTracker->SelectItems(services::Item{.item_list_id = itemPlacement,
                                           .item_list_name = itemPlacement,
                                           .item_id = wordData.name,
                                           .item_name = wordData.name,
                                           .item_category = "word_list",
                                           .item_category2 = ""});
}

void Word::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}

}  // namespace WordList
