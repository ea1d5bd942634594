/*
 * Checks how a link prefix and an application id become one URL, and when that URL reaches the
 * launcher. The first two tests replace the desktop on both sides: a recording launcher takes the
 * URLs and a lambda answers which application handles the scheme. The last group runs the real
 * lookup instead, in a fixture that points the environment at a temporary folder and puts it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/DesktopStoreLink.h"
#include "platform/app/UrlLauncher.h"
#include "unit/TestFolder.h"

namespace {

// Open keeps the URL even when starts is false, so a test can tell a launch that failed from one
// that was not tried.
class RecordingLauncher : public platform::IUrlLauncher {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return starts;
  }
  std::vector<std::string> opened;
  bool starts = true;
};

TEST(DesktopStoreLink, HandsTheLinkOnOnlyWhenSomethingOpensItsScheme) {
  struct Case {
    std::string handler;
    bool launcherStarts;
    bool opened;
  };
  // With a handler, the launcher's own result decides what Open returns. Without one, Open returns
  // false although this launcher would have succeeded.
  for (const Case& c : std::vector<Case>{
           {"myket.desktop", true, true}, {"myket.desktop", false, false}, {"", true, false}}) {
    SCOPED_TRACE(c.handler + (c.launcherStarts ? " starts" : " fails"));
    RecordingLauncher launcher;
    launcher.starts = c.launcherStarts;
    std::vector<std::string> asked;
    platform::DesktopStoreLink link(launcher, [&](const std::string& scheme) {
      asked.push_back(scheme);
      return c.handler;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(link.Open("myket://details?id=", "com.quorvel.word"), c.opened);
    EXPECT_EQ(link.Open("myket://comment?id=", "com.quorvel.word"), c.opened);
    const std::string log = testing::internal::GetCapturedStderr();

    // Only the part before "://" is asked for, and the second Open reuses the first answer.
    EXPECT_EQ(asked, std::vector<std::string>{"myket"}) << "asked once";
    const std::string missing = "no application opens myket: links";
    const std::size_t first = log.find(missing);
    EXPECT_EQ(first != std::string::npos, c.handler.empty()) << log;
    // Searching again from one past the first match finds a repeat of the message, which two
    // failed Opens could otherwise cause.
    if (first != std::string::npos) {
      EXPECT_EQ(log.find(missing, first + 1), std::string::npos) << "logged once: " << log;
    }
    if (c.handler.empty()) {
      EXPECT_TRUE(launcher.opened.empty());
    } else {
      EXPECT_EQ(launcher.opened, (std::vector<std::string>{"myket://details?id=com.quorvel.word",
                                                           "myket://comment?id=com.quorvel.word"}));
    }
  }
}

// Asked ahead on another thread, the answer is the same and the question is put once.
TEST(DesktopStoreLink, APreparedQuestionIsAnsweredOnItsOwnThreadOnce) {
  for (const std::string handler : {"myket.desktop", ""}) {
    RecordingLauncher launcher;
    std::vector<std::thread::id> askedOn;
    platform::DesktopStoreLink link(launcher, [&](const std::string&) {
      askedOn.push_back(std::this_thread::get_id());
      return handler;
    });
    // The two links differ but share a scheme, so together they may cause one question only.
    link.Prepare("myket://comment?id=");
    link.Prepare("myket://details?id=");
    testing::internal::CaptureStderr();
    EXPECT_EQ(link.CanOpen("myket://comment?id="), !handler.empty());
    EXPECT_EQ(link.Open("myket://details?id=", "com.quorvel.word"), !handler.empty());
    testing::internal::GetCapturedStderr();
    // askedOn has no lock. It is read after CanOpen and Open, which need the answer and so come
    // after the push.
    ASSERT_EQ(askedOn.size(), 1u);
    EXPECT_NE(askedOn[0], std::this_thread::get_id());
  }
}

// The real query, against a desktop whose settings live in a folder of the test's own.
class XdgMime : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-xdg-mime");
    std::filesystem::create_directories(dir / "config");
    std::filesystem::create_directories(dir / "data/applications");
    // PATH is saved here although SetUp leaves it alone, because the test itself changes it.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                             "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "PATH"}) {
      const char* value = std::getenv(name);
      // nullopt marks a variable that was not set, which differs from an empty one: TearDown
      // removes it instead of setting it to "".
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    // The system-wide lists point into the folder too, so a handler registered on the machine
    // running the test cannot answer.
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (dir / "config").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::filesystem::remove_all(dir);
  }
  // Writes both halves of a registration: the default for the scheme's MIME type and the desktop
  // entry it names. Each temporary stream closes at the end of its statement, so the files are
  // complete before the lookup runs.
  void RegisterHandler() {
    std::ofstream(dir / "config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/myket=myket-store.desktop\n";
    std::ofstream(dir / "data/applications/myket-store.desktop")
        << "[Desktop Entry]\nType=Application\nName=Store\nExec=true %u\n"
           "MimeType=x-scheme-handler/myket;\n";
  }

  std::filesystem::path dir;
  std::map<std::string, std::optional<std::string>> saved;
};

// The first, empty answer must not stick: the same call finds the handler once it is registered.
TEST_F(XdgMime, NamesTheRegisteredHandlerAndNothingOtherwise) {
  EXPECT_EQ(platform::DesktopStoreLink::XdgMimeHandler("myket"), "");
  RegisterHandler();
  EXPECT_EQ(platform::DesktopStoreLink::XdgMimeHandler("myket"), "myket-store.desktop");
  // Without xdg-mime on the path nothing can be asked: no handler.
  setenv("PATH", (dir / "empty").c_str(), 1);
  EXPECT_EQ(platform::DesktopStoreLink::XdgMimeHandler("myket"), "");
}

}  // namespace
