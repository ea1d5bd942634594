/*
 * Declares the card that pages through several words, built on the single-page behaviour of Modal.
 * Construct and SetWords supply the data and must both come before Initialize, which picks the
 * starting word and builds the view. From then on `currentIndex` ties together the title, the page
 * and the record GetWord returns.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/di/Factory.h"
#include "platform/math/Vec.h"
#include "platform/tween/Tween.h"
#include "words/ButtonSpriteSetting.h"
#include "words/IWord.h"
#include "words/Modal.h"

namespace platform {
class Button;
class Image;
}  // namespace platform
namespace services {
class EventTracker;
}  // namespace services
namespace words {
class FoundWordManager;
class StarButton;
}  // namespace words

namespace Brisola::Dictionary {

// The pages of a level's words, newest first: the left arrow goes to older words, the right
// arrow back; the counter shows the place ("{0}/{1}").
class MultiWordModal : public platform::di::Injected<MultiWordModal, Modal>,
                       public ::WordList::IWord {
 public:
  static constexpr const char* ScreenName = "multi_word_dictionary_modal";
  // How long a clicked arrow stays off before it can be used again.
  static constexpr float ArrowLockSeconds = 0.5f;
  using Factory = platform::di::Factory<MultiWordModal*(std::vector<std::string>)>;

  // Set by the scene.
  platform::Button* leftArrow = nullptr;
  platform::Button* rightArrow = nullptr;
  platform::Image* leftArrowImage = nullptr;
  platform::Image* rightArrowImage = nullptr;
  // `playSprite` shows while the arrow is locked after a click, `lockSprite` once the lock ends.
  words::ButtonSpriteSetting leftArrowSetting;
  words::ButtonSpriteSetting rightArrowSetting;
  platform::Text* index = nullptr;
  platform::Color defaultDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Opaque white, worn only during the lock, so a clicked arrow does not look greyed out; an arrow
  // with nowhere to go has the default colour.
  platform::Color selectedDisabledColor{1, 1, 1, 1};
  words::StarButton* starButton = nullptr;

  using Inject = platform::di::Args<words::FoundWordManager*, services::EventTracker*>;
  void Construct(words::FoundWordManager* found, services::EventTracker* tracker) {
    foundWordManager = found;
    eventTracker = tracker;
  }
  // Expects the oldest word first, since Initialize treats the last as the newest. It does not
  // refresh a page that is already open.
  void SetWords(std::vector<std::string> shown) { words = std::move(shown); }

  void Initialize() override;
  // 1 goes to the newer word and -1 to the older.
  void OnArrowClick(int direction);
  events::Word GetWord() const override;

  int CurrentIndex() const { return currentIndex; }
  const std::vector<std::string>& Words() const { return words; }

 protected:
  void OnDestroy() override;

 private:
  void ChangeArrowButton(platform::Button* button, platform::Image* image,
                         const words::ButtonSpriteSetting& setting);
  void CheckCurrentIndex();
  void UpdateIndex();

  std::vector<std::string> words;
  // Indexes `words` and stays within it once Initialize has run on a filled list.
  int currentIndex = 0;
  // Delayed unlocks that point back at this page; OnDestroy kills them.
  std::vector<platform::Tween> pending;
  // May be null: GetWord then returns a bare record with just the name.
  words::FoundWordManager* foundWordManager = nullptr;
  services::EventTracker* eventTracker = nullptr;
};

}  // namespace Brisola::Dictionary

extern template class platform::di::Injected<Brisola::Dictionary::MultiWordModal,
                                             Brisola::Dictionary::Modal>;
