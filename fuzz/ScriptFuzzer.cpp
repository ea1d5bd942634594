// Automation scripts (--script FILE): the reader, then the commands run against a small
// two-screen scene on an engine without renderer.
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptDriver.h"
#include "platform/engine/ScriptTargets.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// At 60 frames a second this is four seconds of game time. It bounds scripts that would otherwise
// wait on without finishing.
constexpr int kFrameBudget = 240;

// Gives the script a title to read and a Go button to press. The button's listener keeps the next
// pointer and a reference to the scene manager, so both must outlive the screen; the callers pass
// string literals and the engine's own manager.
void BuildScreen(platform::SceneContext& context, const char* title, const char* next,
                 platform::SceneManager& scenes) {
  platform::GameObject* root = context.scene().CreateRoot("Canvas");
  root->EnsureRectTransform();
  root->AddComponent<platform::Canvas>();
  platform::GameObject* heading = root->CreateChild("Title");
  heading->EnsureRectTransform().Place({0.5f, 1}, {0, -100}, {600, 80});
  heading->AddComponent<platform::Text>().SetText(title);
  platform::GameObject* go = root->CreateChild("Go");
  go->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {300, 120});
  go->AddComponent<platform::Image>();
  go->AddComponent<platform::Button>().onClick.AddListener(
      [&scenes, next] { scenes.LoadScene(next); });
}

// A scene's own points, as a level names its tiles: every "tile:X" is one place.
struct OneTile : platform::IScriptTargets {
  std::optional<platform::Vec2> Resolve(const std::string& name) override {
    // The prefix has five bytes, so a length of six allows exactly one byte after it: "tile:A"
    // resolves, while "tile:" and "tile:AB" do not. A letter that takes several bytes in UTF-8 is
    // not matched either.
    if (name.rfind("tile:", 0) == 0 && name.size() == 6) return platform::Vec2{360, 900};
    return std::nullopt;
  }
};

void BuildTileScreen(platform::SceneContext& context, const char* title, const char* next,
                     platform::SceneManager& scenes) {
  BuildScreen(context, title, next, scenes);
  context.container().BindInterfacesTo<OneTile, platform::IScriptTargets>().AsSingle();
}

// Members are built in the order declared and destroyed in reverse: the app needs the folder, and
// the engine holds a pointer to the app, so the engine must come last.
struct World {
  std::filesystem::path dir = fuzz::Scratch("script");
  platform::DesktopApplication app{dir};
  platform::Engine engine{platform::EngineServices{&app}, dir};

  World() {
    platform::log::SetLevel(platform::log::Level::Off);
    std::filesystem::create_directories(dir);
    engine.InstallProject([](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
    });
    auto& scenes = engine.scenes();
    // The two screens lead to each other, so a script can press Go any number of times and still
    // land on a registered scene.
    scenes.Register("Menu", [&scenes](platform::SceneContext& c) {
      BuildTileScreen(c, "Quorvel", "Level 1", scenes);
    });
    scenes.Register("Level 1", [&scenes](platform::SceneContext& c) {
      BuildTileScreen(c, "سطح ۱", "Menu", scenes);
    });
  }
};

// "dump FILE" writes wherever the script says and "sleep" waits real time: the fuzzer must
// neither write files at random nor stall, so those lines become comments.
std::string WithoutDumpsAndSleeps(std::string_view script) {
  std::istringstream in{std::string(script)};
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string verb;
    // Extraction skips leading blanks and takes a whole word, so an indented "  sleep 5" is caught
    // and "sleeper" is not. A blank line leaves the verb empty and passes through.
    words >> verb;
    // The line is replaced and not dropped, so the lines after it keep their numbers.
    out += verb == "dump" || verb == "sleep" ? std::string("#") : line;
    out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  constexpr std::string_view kSource = "tests/e2e/fuzz.qws";
  const std::string script = WithoutDumpsAndSleeps(fuzz::Text(data, size));

  // The world outlives each input, so the clock and the scene are put back here; otherwise a
  // script would start on whatever screen the last one left.
  platform::Time::Reset();
  world.engine.scenes().LoadNow("Menu");
  platform::ScriptDriver driver(world.engine, {});
  try {
    driver.LoadText(script, std::string(kSource));
  } catch (const std::runtime_error& error) {
    // A script may be refused, but the message has to name it. Only loading is inside the try: an
    // exception from a frame below escapes and counts as a failure.
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  for (int frame = 0; frame < kFrameBudget && !driver.finished(); ++frame) {
    driver.BeforeFrame();
    world.engine.Frame(1.0f / 60.0f);
  }
  // A command that fails at run time is an accepted outcome as long as its message names the
  // script. The text is wrapped in an exception because that is what NamesSource is given
  // elsewhere.
  if (driver.exitCode() != 0)
    QW_FUZZ_CHECK(fuzz::NamesSource(std::runtime_error(driver.error()), kSource));
  return 0;
}
