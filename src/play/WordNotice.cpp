/*
 * Listens for bonus words and repeated words and shows either on the same card. Both handlers only
 * prepare texts; Show fills the card, restarts the pop and restarts the timer that hides it. The
 * subscriptions made in Start are removed by owner in OnDestroy, so the bus does not keep calling
 * a destroyed component. State reads the labels back, so it reports what the card holds rather
 * than a separate record.
 */
#include "play/WordNotice.h"

#include <string>

#include "content/DictionaryData.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace play {

namespace {

std::string Text(const std::vector<char>& chars) {
  // Built from the range because the characters carry no terminating zero.
  return std::string(chars.begin(), chars.end());
}

}  // namespace

void WordNotice::Start() {
  // Done before the bus check, so the card starts hidden even when no signals can arrive.
  if (card) card->SetActive(false);
  if (!signalBus) return;
  signalBus->Subscribe<GameEvents::BonusWordFound, &WordNotice::OnBonus>(this);
  signalBus->Subscribe<GameEvents::WordAlreadyFound, &WordNotice::OnAgain>(this);
}

void WordNotice::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void WordNotice::OnBonus(const GameEvents::BonusWordFound& found) {
  const std::string upper = Text(found.answer);
  const content::WordModel* entry = content::DictionaryData::Find(upper);
  // A find that paid 5 coins gets the title with the number 5 filled in; one that paid 0 gets the
  // plain title.
  const std::string heading = found.coins > 0
                                  ? events::Texts::Fill(events::Texts::Key::BonusTitleWithCoins,
                                                        {shell::Persian::Number(found.coins)})
                                  : std::string(events::Texts::Get(events::Texts::Key::BonusTitle));
  // A word without a dictionary entry passes an empty meaning, and Show then hides the meaning
  // line instead of leaving a blank one.
  Show(heading, upper, entry ? entry->persian : std::string());
}

void WordNotice::OnAgain(const GameEvents::WordAlreadyFound& again) {
  Show(events::Texts::Get(again.bonus ? events::Texts::Key::BonusAgainTitle
                                      : events::Texts::Key::AgainTitle),
       Text(again.answer), {});
}

// A new notice takes the place of the one showing.
void WordNotice::Show(const std::string& titleText, const std::string& wordText,
                      const std::string& meaningText) {
  if (!card) return;
  if (title) title->SetText(titleText);
  if (word) word->SetText(wordText);
  if (meaning) {
    meaning->SetText(meaningText);
    meaning->gameObject().SetActive(!meaningText.empty());
  }
  card->SetActive(true);
  // The running pop is ended before the scale is reset, otherwise the old and the new tween would
  // both write the card's scale.
  pop.Kill(true);
  card->transform().SetLocalScale({0.6f, 0.6f, 1});
  pop = platform::Tween::Scale(card->transform(), platform::Vec3{1, 1, 1}, 0.25f);
  pop.SetEase(platform::Ease::OutBack).SetUpdate(true).SetTarget(this);
  // Restarting the timer gives each notice its full 1.8 s. If a second one comes 1.5 s after the
  // first, the card stays until 3.3 s; with the old timer left running it would vanish after 0.3
  // s.
  hide.Kill();
  platform::GameObject* shown = card;
  hide = platform::Tween::DelayedCall(
      kShowSeconds, [shown] { shown->SetActive(false); }, true);
  hide.SetTarget(this);
}

nlohmann::json WordNotice::State() const {
  // A null pointer converts to a JSON null, which tells a script that no card is showing.
  if (!card || !card->activeSelf()) return nullptr;
  return {{"title", title ? title->text() : ""},
          {"word", word ? word->text() : ""},
          {"meaning", meaning && meaning->gameObject().activeSelf() ? meaning->text() : ""}};
}

}  // namespace play

template class platform::di::Injected<play::WordNotice>;
