#include "platform/web/ModuleWebViews.h"
#include "platform/webkit/WebKitViews.h"

// What the game opens on its first page (platform::web::ModuleWebViews).
extern "C" __attribute__((visibility("default"))) platform::web::IWebViewFactory*
quorvel_web_views() {
  return platform::webkit::WebKitViews::Start().release();
}
