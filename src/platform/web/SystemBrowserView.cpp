/*
 * Remembers each loaded address and opens it when a launcher exists.
 */
#include "platform/web/SystemBrowserView.h"

#include "platform/app/UrlLauncher.h"

namespace platform::web {

void SystemBrowserView::Load(const std::string& url) {
  url_ = url;
  if (launcher_) launcher_->Open(url);
}

}  // namespace platform::web
