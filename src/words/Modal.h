#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/engine/Instantiate.h"
#include "platform/web/WebView.h"

namespace platform {
class GameObject;
class Input;
class Resources;
class Text;
namespace web {
class IWebViewFactory;
class WebViewObject;
}  // namespace web
}  // namespace platform

namespace Brisola::Dictionary {

// A dictionary page: a card with the word as its title and the word's web page in the rect
// `webViewReference`. Where the page cannot be drawn in the game it goes to the system browser
// and `notice` says so.
class Modal : public platform::Component, public platform::di::Injected<Modal> {
 public:
  static constexpr float Transition = 0.4f;

  // Set by the scene.
  platform::GameObject* webViewReference = nullptr;
  platform::Template webViewTemplate;
  platform::Text* title = nullptr;
  platform::Text* notice = nullptr;

  using Inject = platform::di::Args<platform::Instantiator, platform::Resources&, platform::Input*,
                                    platform::web::IWebViewFactory*>;
  void Construct(platform::Instantiator scope, platform::Resources& assets, platform::Input* source,
                 platform::web::IWebViewFactory* views);

  virtual void Initialize() {}
  virtual std::string GetText() const { return ""; }

  void SetTitle(const std::string& selectedWord);
  // The page's address with "?word=" and the word in lower case.
  std::string GetUrl(const std::string& word) const;
  void CreateWebView(const std::string& word);
  // In the game's frame the page changes at once; a page that goes to the system browser is
  // handed over for the first word only (not a tab per arrow press), the others when asked.
  void LoadPage(const std::string& url);
  // Wired to the notice: hands the word shown now to the browser.
  void OpenInBrowser();
  // The web view fades out, then the page goes.
  void OnCloseClick();

  platform::web::WebViewObject* webView() const { return webView_; }
  bool Closing() const { return closing; }

 protected:
  void OnDestroy() override;

 private:
  platform::Instantiator webViewScope;
  platform::Resources* resources = nullptr;
  platform::Input* input = nullptr;
  platform::web::IWebViewFactory* webViews = nullptr;
  platform::web::WebViewObject* webView_ = nullptr;
  platform::web::Presentation presentation_ = platform::web::Presentation::Embedded;
  std::string currentUrl_;
  bool handedToBrowser_ = false;
  bool closing = false;
};

}  // namespace Brisola::Dictionary

extern template class platform::di::Injected<Brisola::Dictionary::Modal>;
