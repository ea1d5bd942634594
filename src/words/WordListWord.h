#pragma once

#include <string>

#include "events/Word.h"
#include "events/WordEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "words/IWord.h"
#include "words/SingleWordModalFactory.h"

namespace services {
class EventTracker;
}  // namespace services
namespace platform {
class Graphic;
class SignalBus;
class Text;
}  // namespace platform

namespace WordList {

// One found word in a list (a level group, the favourites, the win panel): the word in capitals,
// its meaning and whether it is starred. A tap opens its dictionary page.
class Word : public platform::Component, public IWord {
 public:
  // (the found-word record, the name of the list it is in); made as a scene root, placed by the
  // caller.
  using Factory = platform::di::Factory<Word*(::events::Word, std::string)>;

  static constexpr const char* kWords = "words";
  static constexpr const char* kFavorites = "favorites";
  static constexpr const char* kWinPanel = "win_panel";

  // Set by the template.
  platform::Text* text = nullptr;
  platform::Text* meaning = nullptr;          // optional
  platform::Graphic* star = nullptr;          // optional: lit for a starred word
  platform::GameObject* bonusMark = nullptr;  // optional: shown for a word first found as a bonus

  // The factory's arguments and what the scene offers (each may be missing).
  void Construct(::events::Word word, std::string itemPlacement,
                 words::SingleWordModalFactory* factory, services::EventTracker* eventTracker,
                 platform::SignalBus* signalBus);
  // Shows another word in the same item (a list reusing its items while it scrolls).
  void SetWord(::events::Word word);

  ::events::Word GetWord() const override { return word; }
  const std::string& Placement() const { return itemPlacement; }
  // Wired to the item's press.
  void Click();
  void SendEvent(const ::events::Word& wordData);

 protected:
  void Start() override { Show(); }
  void OnDestroy() override;

 private:
  void Show();
  void OnStar(const GameEvents::ClickOnStar& data);

  ::events::Word word;
  std::string itemPlacement;
  words::SingleWordModalFactory* factory = nullptr;
  services::EventTracker* eventTracker = nullptr;
  platform::SignalBus* signalBus = nullptr;
};

}  // namespace WordList
