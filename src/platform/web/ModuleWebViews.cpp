/*
 * Makes web views through a factory from a shared library, loaded at the first Create, or through
 * the fallback when that yields none. Loading is tried once per object, and its outcome holds for
 * later calls.
 */
#include "platform/web/ModuleWebViews.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

#include "platform/log/Log.h"

namespace platform::web {

ModuleWebViews::ModuleWebViews(std::vector<std::filesystem::path> candidates,
                               std::unique_ptr<IWebViewFactory> fallback)
    : candidates_(std::move(candidates)), fallback_(std::move(fallback)) {}

// The module stays loaded to the end of the process: its libraries keep threads and handlers
// that outlive the views.
ModuleWebViews::~ModuleWebViews() = default;

void ModuleWebViews::Open() {
  tried_ = true;
  // The first candidate that is a regular file decides; if it fails to load or start, the rest are
  // not tried.
  for (const std::filesystem::path& file : candidates_) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    // RTLD_NOW makes unresolved functions fail here, where the fallback can still take over.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      log::Warning("pages open in the browser: ", dlerror());
      return;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kEntry));
    if (!entry) {
      log::Warning("pages open in the browser: ", file.string(), " has no ", kEntry);
      return;
    }
    views_.reset(entry());
    opened_ = views_ != nullptr;
    if (!opened_) log::Info("pages open in the browser: ", file.string(), " cannot start here");
    return;
  }
}

std::unique_ptr<IWebView> ModuleWebViews::Create(const WebViewSettings& settings) {
  if (!tried_) Open();
  return views_ ? views_->Create(settings) : fallback_->Create(settings);
}

}  // namespace platform::web
