/*
 * Brings in the title and the word counter when the page is enabled. OnEnablePanel calls
 * DisableSetting, which fades out the settings object if there is one and then moves on to
 * EnableWordPageObjectInTopPage. Start keeps the counter hidden until that step.
 */
#include "wordpage/WordPage.h"

#include <vector>

#include "events/Texts.h"
#include "menus/GraphicFade.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"

namespace wordpage {

void WordPage::Start() {
  if (wordCounter) wordCounter->SetActive(false);
}

void WordPage::OnEnablePanel() {
  DisableSetting();
  if (eventTracker) eventTracker->ScreenView("word_page", "word_page");
}

void WordPage::DisableSetting() {
  std::vector<platform::Tween> fades;
  if (setting) fades = menus::FadeGraphics(*setting, 0, Duration / 2);
  if (titleText) titleText->SetText(events::Texts::Get(events::Texts::Key::WordsPageTitle));
  // The fades come from one call with one duration of 0.25 s, so hooking the first is enough and
  // runs the next step once. With no fades there is no callback to wait for, so the step runs
  // directly.
  if (fades.empty())
    EnableWordPageObjectInTopPage();
  else
    fades.front().OnComplete([this] { EnableWordPageObjectInTopPage(); });
}

void WordPage::EnableWordPageObjectInTopPage() {
  if (titleText) {
    titleFade.Kill();
    titleFade = platform::Tween::Fade(*titleText, 1, Duration).SetUpdate(true);
  }
  if (!wordCounter) return;
  wordCounter->SetActive(true);
  menus::FadeGraphics(*wordCounter, 1, Duration / 2);
}

void WordPage::DisableWordPageObjectInTopPage() {
  if (wordCounter) menus::FadeGraphics(*wordCounter, 0, Duration / 2);
}

void WordPage::Close() {
  gameObject().Destroy();
}

}  // namespace wordpage

template class platform::di::Injected<wordpage::WordPage>;
