/*
 * Fills the update prompt, shows the parts that fit a forced or an optional update, and handles
 * its two buttons. The template's parts are tested before use, so a template may leave some out.
 * Init can run again on a living panel and resets its texts and visibility, but not `closing`.
 */
#include "services/version/UpdatePanel.h"

#include "platform/app/StoreLink.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace services {

void UpdatePanel::Init(bool force, std::string text) {
  isForce = force;
  dataDescription = std::move(text);
  // Only the displayed text has its digits converted; Description() returns the text as it was
  // given.
  if (description) description->SetText(shell::Persian::Digits(dataDescription));
  if (skip) skip->SetActive(!isForce);
  if (forcedNote) forcedNote->SetActive(isForce);
  if (storeMissing) storeMissing->gameObject().SetActive(false);
}

// The card's place is known once the panel has joined the layout, so it comes in here.
void UpdatePanel::Start() {
  if (basePanel && background) {
    panelAnimation = std::make_unique<shell::PanelAnimation>(*basePanel, *background);
    panelAnimation->StartAnimation();
  }
}

void UpdatePanel::Close() {
  // `closing` makes a second tap during the closing animation do nothing, so the panel is not
  // closed twice.
  if (isForce || closing) return;
  closing = true;
  shell::CloseAndDestroy(panelAnimation.get(), gameObject());
}

void UpdatePanel::OpenMarket() {
  // A missing link and a failed Open both fall through to the note that the store cannot be
  // opened.
  if (storeLink && storeLink->Open(kStorePrefix, kAppId)) return;
  if (!storeLink) platform::log::Warning("update prompt: no store link on this system");
  if (storeMissing) storeMissing->gameObject().SetActive(true);
}

bool UpdatePanel::StoreMissingShown() const {
  return storeMissing && storeMissing->gameObject().activeSelf();
}

}  // namespace services

template class platform::di::Injected<services::UpdatePanel>;
