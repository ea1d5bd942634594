#include "words/SingleWordModal.h"

#include <cctype>

#include "platform/di/Container.h"
#include "services/analytics/EventTracker.h"
#include "words/FoundWordManager.h"

namespace Brisola::Dictionary {

Word FindFoundWord(const FoundWordManager* store, const std::string& name) {
  auto same = [&name](const std::string& other) {
    if (other.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(other[i])) !=
          std::tolower(static_cast<unsigned char>(name[i])))
        return false;
    return true;
  };
  if (store)
    for (const Word& found : store->GetFromFile())
      if (same(found.name)) return found;
  Word missing;
  for (char c : name)
    missing.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return missing;
}

void SingleWordModal::InjectDependencies(platform::di::Container& container) {
  Modal::InjectDependencies(container);
  foundWordManager = container.TryResolve<FoundWordManager>();
  eventTracker = container.TryResolve<EventTracker>();
}

void SingleWordModal::Initialize() {
  SetTitle(word);
  CreateWebView(word);
  if (eventTracker) eventTracker->ScreenView(ScreenName, ScreenName);
}

Word SingleWordModal::GetWord() const {
  return FindFoundWord(foundWordManager, word);
}

}  // namespace Brisola::Dictionary
