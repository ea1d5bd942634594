#include "platform/browser/BrowserTab.h"

#include <emscripten.h>

// The address travels as a string argument, never as script text.
EM_JS(int, qw_open_tab, (const char* url), {
  const tab = window.open(UTF8ToString(url), "_blank");
  if (!tab) return 0;
  tab.opener = null;  // the opened page gets no handle on the game
  return 1;
});

namespace platform::browser {

bool BrowserTabLauncher::Open(const std::string& url) {
  return qw_open_tab(url.c_str()) != 0;
}

}  // namespace platform::browser
