/*
 * Gives ModuleWebViews a candidate path that cannot be opened as a module and counts how many
 * pages reach the fallback factory instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/web/ModuleWebViews.h"
#include "unit/TestFolder.h"

namespace {

struct CountingViews : platform::web::IWebViewFactory {
  int made = 0;
  std::unique_ptr<platform::web::IWebView> Create(const platform::web::WebViewSettings&) override {
    ++made;
    return nullptr;
  }
};

// Without a module that opens, every page goes where the fallback sends it, and the module is
// looked for once.
TEST(ModuleWebViews, PagesGoToTheFallbackWhenNoModuleOpens) {
  const std::filesystem::path dir = FreshTestFolder("qw-module-views");
  // This file exists but is no library, so opening fails at loading, while the other candidate
  // fails because nothing is there.
  std::ofstream(dir / "not-a-module.so") << "plain text";
  for (const auto& candidates : {std::vector<std::filesystem::path>{dir / "missing.so"},
                                 std::vector<std::filesystem::path>{dir / "not-a-module.so"}}) {
    auto fallback = std::make_unique<CountingViews>();
    // The fallback moves into views, so this pointer is good only while views lives.
    CountingViews* counted = fallback.get();
    platform::web::ModuleWebViews views(candidates, std::move(fallback));
    views.Create({});
    views.Create({});
    EXPECT_EQ(counted->made, 2) << candidates.front();
    EXPECT_FALSE(views.opened());
  }
}

}  // namespace
