#pragma once

#include <string>

#include "platform/di/Factory.h"
#include "words/IWord.h"
#include "words/Modal.h"

namespace services {
class EventTracker;
}  // namespace services
namespace words {
class FoundWordManager;
}  // namespace words

namespace Brisola::Dictionary {

// The page of one found word.
class SingleWordModal : public platform::di::Injected<SingleWordModal, Modal>,
                        public ::WordList::IWord {
 public:
  static constexpr const char* ScreenName = "single_word_dictionary_modal";
  using Factory = platform::di::Factory<SingleWordModal*(std::string)>;

  using Inject = platform::di::Args<words::FoundWordManager*, services::EventTracker*>;
  void Construct(words::FoundWordManager* found, services::EventTracker* tracker) {
    foundWordManager = found;
    eventTracker = tracker;
  }
  void SetWordText(std::string shown) { word = std::move(shown); }

  void Initialize() override;
  events::Word GetWord() const override;

 private:
  std::string word;
  words::FoundWordManager* foundWordManager = nullptr;
  services::EventTracker* eventTracker = nullptr;
};

// The found-words record of `name` (ignoring case); one of that name and no level, unstarred,
// when the store has none.
events::Word FindFoundWord(const words::FoundWordManager* store, const std::string& name);

}  // namespace Brisola::Dictionary

extern template class platform::di::Injected<Brisola::Dictionary::SingleWordModal,
                                             Brisola::Dictionary::Modal>;
