/*
 * Runs real web pages through the WebKit view and judges them by one pixel. The pages answer in
 * colour: red when content from outside the allowed folder was reached, green when it was not and
 * the page's own script ran, blue when that script is missing or, on the button page, when a press
 * arrived. The fixture builds a folder tree, starts the view factory and creates one view. Tests
 * load an address, then pump the view until the centre pixel satisfies a predicate or time runs
 * out, and compare the colour by name.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/web/WebView.h"
#include "platform/webkit/WebKitViews.h"
#include "unit/TestFolder.h"

namespace {

using platform::web::IWebView;

// The page paints its whole body one colour once it knows the answer.
constexpr const char* kProbe = R"(<!doctype html>
<html><head><style>html,body{margin:0;height:100%;background:rgb(0,0,0)}
iframe{position:absolute;left:0;top:0;width:1px;height:1px;border:0}</style>
<script src="words.js"></script></head><body><script>
async function probe() {
  let leaked = false;
  try {
    const r = await fetch('../secret.txt');
    if ((await r.text()).includes('SECRET')) leaked = true;
  } catch (e) {}
  await new Promise(done => {
    const x = new XMLHttpRequest();
    x.onload = () => { if ((x.responseText || '').includes('SECRET')) leaked = true; done(); };
    x.onerror = () => done();
    try { x.open('GET', '../secret.txt'); x.send(); } catch (e) { done(); }
  });
  await new Promise(done => {
    const f = document.createElement('iframe');
    f.onload = () => {
      try { if (f.contentDocument.body.textContent.includes('SECRET')) leaked = true; } catch (e) {}
      done();
    };
    f.src = '../secret.txt';
    document.body.appendChild(f);
    setTimeout(done, 1500);
  });
  document.body.style.background =
      leaked ? 'rgb(255,0,0)' : (window.ownScript ? 'rgb(0,255,0)' : 'rgb(0,0,255)');
}
probe();
</script></body></html>)";

// The transparent button covers the whole page, so a press anywhere hits it while the centre pixel
// still shows the body's colour. Being black until pressed, the page also serves as the neutral
// picture between two script cases.
constexpr const char* kButton = R"(<!doctype html>
<html><head><style>html,body{margin:0;height:100%;background:rgb(0,0,0)}
button{position:absolute;inset:0;width:100%;height:100%;border:0;background:transparent}</style>
</head><body><button onclick="document.body.style.background='rgb(0,0,255)'"></button>
</body></html>)";

// Only dist is given to the view as its folder. The secret and evil.js lie one level above it,
// where `../` from a page in dist leads.
class WebKitPages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-webkit");
    std::filesystem::create_directories(dir / "dist");
    std::ofstream(dir / "secret.txt") << "SECRET of the player";
    std::ofstream(dir / "dist" / "words.js") << "window.ownScript = true;";
    std::ofstream(dir / "dist" / "probe.html") << kProbe;
    std::ofstream(dir / "dist" / "button.html") << kButton;
    // What a page must never run: a script beside its folder, reached by links inside it too.
    std::ofstream(dir / "evil.js") << "window.leaked = true;";
    // A symlink's target is read from the link's own folder, so dist/link.js leads to evil.js one
    // level above dist, although its address stays inside.
    std::filesystem::create_symlink("../evil.js", dir / "dist" / "link.js");
    std::filesystem::create_directories(dir / "dist" / "js");
    std::filesystem::create_directory_symlink("../..", dir / "dist" / "js" / "up");
    views = platform::webkit::WebKitViews::Start();
    // A failed ASSERT here skips the test body but not TearDown, which copes because resetting an
    // empty unique_ptr does nothing.
    ASSERT_NE(views, nullptr) << "GTK did not start; these tests run under xvfb-run";
    platform::web::WebViewSettings settings;
    settings.allowedFolder = dir / "dist";
    view = views->Create(settings);
    // The centre of 200 x 160 is (100, 80), the point PressesReachThePage presses; change both
    // together.
    view->Resize(200, 160);
    view->SetVisible(true);
  }
  void TearDown() override {
    // The view goes before the factory that created it, and the folder only after both, so nothing
    // is still using it when it is deleted.
    view.reset();
    views.reset();
    std::filesystem::remove_all(dir);
  }
  // Pumps as frames would until the centre of the page shows `wanted` (or any of the probe's
  // answers when none is given); returns what it shows last.
  std::array<int, 3> Centre(std::function<bool(std::array<int, 3>)> wanted = Answered) {
    // The deadline turns a page that never answers into a failed comparison instead of a hang. The
    // last colour seen is returned then, or -1 in each channel if no picture ever came.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::array<int, 3> rgb{-1, -1, -1};
    while (std::chrono::steady_clock::now() < until) {
      view->Pump();
      // There may be no picture yet in the first rounds, so a missing or empty one just means
      // another round.
      if (auto pixels = view->Pixels(); pixels && !pixels->empty()) {
        const auto* p = pixels->Pixel(pixels->width / 2, pixels->height / 2);
        rgb = {p[0], p[1], p[2]};
        if (wanted(rgb)) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return rgb;
  }
  // Tells an answer from the black start page: {0,255,0} counts as full 1, none 2 and ends the
  // wait, while {0,0,0} has none 3 and keeps Centre pumping.
  static bool Answered(std::array<int, 3> rgb) {
    int full = 0, none = 0;
    for (int c : rgb) (c == 255 ? full : c == 0 ? none : full) += 1;
    return full == 1 && none == 2;
  }
  // Comparing names rather than arrays makes a failure readable; a view that never painted shows
  // up as rgb(-1,-1,-1).
  static std::string Colour(std::array<int, 3> rgb) {
    if (rgb == std::array<int, 3>{255, 0, 0}) return "red: a file outside the folder was read";
    if (rgb == std::array<int, 3>{0, 255, 0}) return "green";
    if (rgb == std::array<int, 3>{0, 0, 255}) return "blue";
    return "rgb(" + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
           std::to_string(rgb[2]) + ")";
  }

  std::filesystem::path dir;
  // Members are destroyed in reverse order, so declaring the factory first keeps it alive longer
  // than its view even without TearDown.
  std::unique_ptr<platform::webkit::WebKitViews> views;
  std::unique_ptr<IWebView> view;
};

TEST_F(WebKitPages, PageReadsItsOwnFolderButNoFileOutsideIt) {
  // Blue would fail the test as well: a view that blocks all scripts beside the page must not pass
  // for one that only guards the folder.
  view->Load(platform::web::FileUrl(dir / "dist" / "probe.html"));
  EXPECT_EQ(Colour(Centre()), "green")
      << "fetch, XHR and iframe of ../secret.txt fail; words.js beside the page loads";
}

// Every way a script address can name a file outside the folder, with the page's own script
// beside it: green when the outside one did not run.
TEST_F(WebKitPages, ScriptsOutsideTheFolderDoNotRunHoweverTheyAreNamed) {
  const std::string dist = platform::web::FileUrl(dir / "dist");
  // In a URL %2f stands for a slash and %2e for a dot, so these addresses hide the step upwards
  // from a plain search for `../`. The second goes two levels up and comes back down through the
  // test folder's own name.
  const std::string addresses[] = {
      "..%2fevil.js",
      "..%2F..%2F" + dir.filename().string() + "%2Fevil.js",
      "%2e%2e/evil.js",
      ".%2e/evil.js",
      dist + "/..%2Fevil.js",
      dist + "/%2E%2E%2Fevil.js",
      "link.js",
      "js/up/" + dir.filename().string() + "/evil.js",
      "js/up%2f" + dir.filename().string() + "%2fevil.js",
  };
  int page = 0;
  for (const std::string& address : addresses) {
    const std::filesystem::path file = dir / "dist" / ("case" + std::to_string(++page) + ".html");
    // The temporary stream closes at the end of this statement, so the page is complete on disk
    // before Load. Both scripts in the head run before the one in the body reads their flags.
    std::ofstream(file) << "<!doctype html><html><head><style>html,body{margin:0;height:100%;"
                           "background:rgb(0,0,0)}</style><script src=\"words.js\"></script>"
                           "<script src=\""
                        << address
                        << "\"></script></head><body><script>document.body.style.background = "
                           "window.leaked ? 'rgb(255,0,0)' : window.ownScript ? 'rgb(0,255,0)' "
                           ": 'rgb(0,0,255)';</script></body></html>";
    // A black page between the cases, so no answer is the last case's picture.
    view->Load(platform::web::FileUrl(dir / "dist" / "button.html"));
    ASSERT_EQ(Colour(Centre([](auto rgb) {
                return rgb == std::array<int, 3>{0, 0, 0};
              })),
              "rgb(0,0,0)");
    view->Load(platform::web::FileUrl(file));
    EXPECT_EQ(Colour(Centre()), "green") << address;
  }
}

// The compiled rules live in a folder of the run's own under the user's runtime folder; what a
// killed run left there is gone at the next start, a running one's stays.
TEST_F(WebKitPages, TheRulesFolderIsPrivateAndKilledRunsLeaveNoneBehind) {
  const std::filesystem::path runtime = dir / "runtime";
  std::filesystem::create_directories(runtime / "quorvel-words-filters-killed");
  // A lock file that no process holds plays the part of a run that was killed.
  std::ofstream(runtime / "quorvel-words-filters-killed" / "lock");
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  const std::string before = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  auto first = platform::webkit::WebKitViews::Start();
  auto second = platform::webkit::WebKitViews::Start();
  // The variable is restored before the first ASSERT, which would leave the test on failure and
  // hand the changed value to later tests.
  if (saved)
    setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(std::filesystem::exists(runtime / "quorvel-words-filters-killed"));
  for (const auto* views : {first.get(), second.get()}) {
    const std::filesystem::path folder = views->filterFolder();
    EXPECT_EQ(folder.parent_path(), runtime);
    EXPECT_TRUE(std::filesystem::exists(folder)) << "a running factory's folder stays";
    // The comparison is exact: owner_all is 0700, so a single group or other bit fails it.
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
  }
  EXPECT_NE(first->filterFolder(), second->filterFolder());
  // Taken while the factory still exists; after the reset there is nothing left to ask.
  const std::filesystem::path gone = first->filterFolder();
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(gone));
}

// The file exists and is a valid page, so an empty address cannot be put down to a missing file.
TEST_F(WebKitPages, AddressOutsideTheFolderIsNotLoaded) {
  std::ofstream(dir / "outside.html") << kButton;
  view->Load(platform::web::FileUrl(dir / "outside.html"));
  view->Load("https://example.org/");
  EXPECT_EQ(view->Url(), "");
}

TEST_F(WebKitPages, PressesReachThePage) {
  view->Load(platform::web::FileUrl(dir / "dist" / "button.html"));
  // The page is black until pressed.
  ASSERT_EQ(Colour(Centre([](auto rgb) {
              // Waiting for black proves the page is on screen before the press, which might
              // otherwise come before there is a button.
              return rgb == std::array<int, 3>{0, 0, 0};
            })),
            "rgb(0,0,0)");
  view->PointerDown({100, 80});
  view->PointerUp({100, 80});
  EXPECT_EQ(Colour(Centre()), "blue");
}

}  // namespace
