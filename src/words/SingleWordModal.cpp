/*
 * Shows one word's page and looks up its record in the found words. The lookup also serves the
 * page with several words.
 */
#include "words/SingleWordModal.h"

#include <cctype>

#include "platform/di/Injected.h"
#include "platform/json/Json.h"
#include "platform/text/Ascii.h"
#include "services/analytics/EventTracker.h"
#include "words/FoundWordManager.h"

namespace Brisola::Dictionary {

// Returns a copy, so a star changed later shows only after another lookup.
events::Word FindFoundWord(const words::FoundWordManager* store, const std::string& name) {
  if (store)
    for (const events::Word& found : store->GetFromFile())
      if (platform::ascii::SameIgnoringCase(found.name, name)) return found;
  events::Word missing;
  // A null store and an unknown word both end here.
  missing.name = platform::ascii::Lower(name);
  return missing;
}

void SingleWordModal::Initialize() {
  SetTitle(word);
  CreateWebView(word);
  if (eventTracker) eventTracker->ScreenView(ScreenName, ScreenName);
}

events::Word SingleWordModal::GetWord() const {
  return FindFoundWord(foundWordManager, word);
}

}  // namespace Brisola::Dictionary

template class platform::di::Injected<Brisola::Dictionary::SingleWordModal,
                                      Brisola::Dictionary::Modal>;
