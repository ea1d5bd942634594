/*
 * Shows a word's web page on a card, either inside the game or through the system browser.
 * Construct has to run first, because building an address dereferences `resources`. CreateWebView
 * makes the view, learns how it is presented and ends in LoadPage, which later word changes call
 * directly. When no view could be made, `webView_` stays null: loading does nothing and closing
 * destroys the card at once.
 */
#include "words/Modal.h"

#include <cctype>
#include <filesystem>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Text.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewObject.h"

namespace Brisola::Dictionary {
namespace {

std::filesystem::path PageFolder(const platform::Resources& resources) {
  return resources.Folder("dist");
}

}  // namespace

void Modal::Construct(platform::Instantiator scope, platform::Resources& assets,
                      platform::Input* source, platform::web::IWebViewFactory* views) {
  webViewScope = scope;
  resources = &assets;
  input = source;
  webViews = views;
}

void Modal::SetTitle(const std::string& selectedWord) {
  if (title) title->SetText(platform::ascii::Upper(selectedWord));
}

std::string Modal::GetUrl(const std::string& word) const {
  // Lowered before encoding, so the escapes are left as the encoder writes them. "CAT" gives
  // index.html?word=cat.
  return platform::web::FileUrl(PageFolder(*resources) / "index.html") +
         "?word=" + platform::web::EncodeQueryValue(platform::ascii::Lower(word));
}

void Modal::CreateWebView(const std::string& word) {
  if (!webViews || !webViewReference || !webViewTemplate) return;
  platform::web::WebViewSettings settings;
  settings.javaScript = true;
  // Made absolute and freed of dot parts, so the folder does not depend on the working directory
  // later on.
  settings.allowedFolder = std::filesystem::absolute(PageFolder(*resources)).lexically_normal();
  platform::GameObject& node =
      webViewScope.Instantiate(webViewTemplate, "WebView", *webViewReference);
  node.EnsureRectTransform().Stretch();
  webView_ = node.GetComponent<platform::web::WebViewObject>();
  if (!webView_) return;
  webView_->Open(webViews->Create(settings), input);
  // Read before LoadPage, which chooses its path by it.
  presentation_ = webView_->view()->presentation();
  if (notice) {
    using platform::web::Presentation;
    notice->SetText(presentation_ == Presentation::SystemBrowser
                        ? events::Texts::Get(events::Texts::Key::PageInBrowser)
                    : presentation_ == Presentation::None
                        ? events::Texts::Get(events::Texts::Key::PageNoView)
                        : "");
    notice->gameObject().SetActive(presentation_ != Presentation::Embedded);
    // Over the page's picture, which stays blank where the page is not drawn in the game.
    notice->gameObject().SetAsLastSibling();
  }
  LoadPage(GetUrl(word));
}

void Modal::LoadPage(const std::string& url) {
  if (!webView_) return;
  // Stored even when the page is not handed over, so OpenInBrowser gets the word shown now and not
  // the first one.
  currentUrl_ = url;
  const bool browser = presentation_ == platform::web::Presentation::SystemBrowser;
  if (browser && handedToBrowser_) {
    if (notice) notice->SetText(events::Texts::Get(events::Texts::Key::PageOpenInBrowser));
    return;
  }
  webView_->Load(url);
  // Stays false for an embedded page, so each later word loads there. With the browser, the first
  // word opens and three arrow presses after it change only the notice.
  handedToBrowser_ = browser;
  webView_->Show(Transition);
}

void Modal::OpenInBrowser() {
  if (!webView_ || presentation_ != platform::web::Presentation::SystemBrowser) return;
  // Loads directly, as LoadPage would hold back a second handover.
  webView_->Load(currentUrl_);
  if (notice) notice->SetText(events::Texts::Get(events::Texts::Key::PageInBrowser));
}

void Modal::OnCloseClick() {
  // A second click during the fade must not start another hide and destroy.
  if (closing) return;
  closing = true;
  if (!webView_) {
    gameObject().Destroy();
    return;
  }
  platform::GameObject* page = &gameObject();
  webView_->Hide(Transition, [page] { page->Destroy(); });
}

void Modal::OnDestroy() {
  webView_ = nullptr;
}

}  // namespace Brisola::Dictionary

template class platform::di::Injected<Brisola::Dictionary::Modal>;
