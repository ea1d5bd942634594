#include "wordpage/WordPage.h"

#include <vector>

#include "events/Texts.h"
#include "menus/GraphicFade.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"

void WordPage::Start() {
  if (wordCounter) wordCounter->SetActive(false);
}

void WordPage::OnEnablePanel() {
  DisableSetting();
  if (eventTracker) eventTracker->ScreenView("word_page", "word_page");
}

void WordPage::DisableSetting() {
  std::vector<platform::Tween> fades;
  if (setting) fades = Menus::FadeGraphics(*setting, 0, Duration / 2);
  if (titleText) titleText->SetText(Texts::Get(Texts::Key::WordsPageTitle));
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
  Menus::FadeGraphics(*wordCounter, 1, Duration / 2);
}

void WordPage::DisableWordPageObjectInTopPage() {
  if (wordCounter) Menus::FadeGraphics(*wordCounter, 0, Duration / 2);
}

void WordPage::Close() {
  gameObject().Destroy();
}

template class platform::di::Injected<WordPage>;
