#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/web/WebView.h"

namespace platform::web {

// Web views from a module opened on the first page, so a start that shows no page never loads
// the browser engine's libraries. The module's "quorvel_web_views" makes its factory (null when
// it cannot start); without a module, or when it cannot start, pages go to `fallback`.
class ModuleWebViews : public IWebViewFactory {
 public:
  static constexpr const char* kEntry = "quorvel_web_views";
  using Entry = IWebViewFactory* (*)();

  // The first of `candidates` that exists is the module.
  ModuleWebViews(std::vector<std::filesystem::path> candidates,
                 std::unique_ptr<IWebViewFactory> fallback);
  ~ModuleWebViews() override;

  std::unique_ptr<IWebView> Create(const WebViewSettings& settings) override;
  bool opened() const { return opened_; }

 private:
  void Open();

  std::vector<std::filesystem::path> candidates_;
  std::unique_ptr<IWebViewFactory> fallback_;
  std::unique_ptr<IWebViewFactory> views_;
  bool tried_ = false;
  bool opened_ = false;
};

}  // namespace platform::web
