/*
 * Runs the game's level scene inside a test, with a fixed screen size and random seed, a store on
 * disk and analytics kept in memory. Open() builds everything from the store up to the engine and
 * registers the scenes; Close() takes it down again, so Close() followed by Open() acts as a
 * restart over the same player.db. OpenLevel() fills the shared model and then loads the level
 * scene, whose hook copies that model. From there Frames() and Wait() move the game on, Submit()
 * sends words, and the lookups on logged events show what was reported.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "board/SymbolManager.h"
#include "board/SymbolPlace.h"
#include "board/SymbolPositionChanger.h"
#include "board/SymbolSpawner.h"
#include "content/DictionaryData.h"
#include "content/ILevelDataHandler.h"
#include "content/LevelDataHandler.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "events/SceneNames.h"
#include "platform/app/Analytics.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/Canvas.h"
#include "play/LevelManager.h"
#include "play/LevelSaver.h"
#include "play/WinHandler.h"
#include "play/WinPanelActivator.h"
#include "scenes/BoardMaterial.h"
#include "scenes/Composition.h"
#include "scenes/HintMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/RowsMaterial.h"
#include "scenes/Widgets.h"
#include "services/analytics/EventTracker.h"
#include "shell/CustomLifeCycle.h"
#include "support/LetterSprites.h"
#include "unit/TestFolder.h"

namespace play_test {

struct LoggedEvent {
  std::string name;
  std::vector<platform::AnalyticsParameter> parameters;

  // Gives the first parameter with that name, or null; the pointer leads into this event's own
  // vector.
  const platform::AnalyticsParameter* Find(const std::string& key) const {
    for (const auto& p : parameters)
      if (p.name == key) return &p;
    return nullptr;
  }
  std::string Text(const std::string& key) const {
    const auto* p = Find(key);
    return p && std::holds_alternative<std::string>(p->value) ? std::get<std::string>(p->value)
                                                              : "<none>";
  }
  // A missing key and a value of another type both give -1, so a logged -1 can't be told from
  // either.
  std::int64_t Integer(const std::string& key) const {
    const auto* p = Find(key);
    return p && std::holds_alternative<std::int64_t>(p->value) ? std::get<std::int64_t>(p->value)
                                                               : -1;
  }
  // No conversion between number types: a parameter logged as the integer 3 reads as -1 here and
  // as 3 through Integer().
  double Double(const std::string& key) const {
    const auto* p = Find(key);
    return p && std::holds_alternative<double>(p->value) ? std::get<double>(p->value) : -1;
  }
};

class RecordingAnalytics : public platform::IAnalyticsService {
 public:
  void LogEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters) override {
    events.push_back({std::move(name), std::move(parameters)});
  }
  // The pointers lead into events, and a later LogEvent may move that vector, so call this again
  // after running more frames.
  std::vector<const LoggedEvent*> Named(const std::string& name) const {
    std::vector<const LoggedEvent*> out;
    for (const auto& e : events)
      if (e.name == name) out.push_back(&e);
    return out;
  }
  std::vector<LoggedEvent> events;
};

// The default tiles C A T D O G can spell every word but toads, which needs an S. Coat keeps its
// capital, unlike the rest.
inline constexpr const char* kDictionary = R"({"data":[
  {"english":"cat","persian":"گربه"},
  {"english":"act","persian":"عمل"},
  {"english":"dog","persian":"سگ"},
  {"english":"Coat","persian":"کت"},
  {"english":"goat","persian":"بز"},
  {"english":"toads","persian":"وزغ‌ها"}
]})";

// A whole project over a data folder that survives Close()/Open(), and the game's level scene
// around a level model of the test's choosing (tiles C A T D O G). The seasons of the fixture
// resources hold 6 levels.
class PlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-play");
    Open();
  }
  // Close() comes first, because the store has its file in this folder.
  void TearDown() override {
    Close();
    std::filesystem::remove_all(dir);
  }

  // Also called by a test after Close(). The clock, the screen size and the seed are set again
  // each time, so a reopened game starts from the same state apart from what the store kept.
  void Open() {
    platform::Time::Reset();
    platform::Screen::SetSize({720, 1280});
    platform::Random::Seed(1);
    shell::CustomLifeCycle::Clear();
    // The store comes before the rest, since both Prefs and the project are handed pointers to it.
    playerStore = std::make_unique<platform::PlayerStore>(dir / "player.db");
    store = &playerStore->Values();
    platform::Prefs::Install(store);
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images},
        std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources");
    AddLetterSprites(engine->resources());
    analytics = std::make_unique<RecordingAnalytics>();
    scenes::Composition::StartUp startUp;
    startUp.playerStore = playerStore.get();
    startUp.analytics = analytics.get();
    startUp.allTutorialsSeen = true;
    scenes::Composition::Project(*engine, startUp);
    content::DictionaryData::SetSource([] { return std::string(kDictionary); }, "test dictionary");
    // The builder captures the fixture, which outlives the engine because Close() destroys the
    // engine first.
    engine->scenes().Register(LevelMap::LevelDataHandler::NewModelSceneName,
                              [this](platform::SceneContext& context) { BuildLevel(context); });
    // An empty scene, there so that LeaveLevel() has somewhere to go.
    engine->scenes().Register(events::SceneNames::kMainMenu, [](platform::SceneContext&) {});
  }
  // The engine goes first, as it was given pointers to the app and the analytics; the store goes
  // last, once Prefs no longer points to it. The dictionary source and the life cycle are static,
  // so they are cleared by hand or they would carry over into the next test.
  void Close() {
    engine.reset();
    analytics.reset();
    app.reset();
    shell::CustomLifeCycle::Clear();
    content::DictionaryData::Reset();
    platform::Prefs::Install(nullptr);
    store = nullptr;
    playerStore.reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  // Adding a half rounds to the nearest frame: 0.25 seconds is 15 frames, and 0.01 seconds is 0.6
  // + 0.5, cut to 1.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  platform::di::Container& project() { return engine->project(); }
  platform::SignalBus& bus() { return project().Resolve<platform::SignalBus>(); }
  LevelMap::LevelDataHandler& handler() { return project().Resolve<LevelMap::LevelDataHandler>(); }
  // Goes through the active scene, so this and the helpers built on it are for use after
  // OpenLevel().
  platform::di::Container& scene() { return engine->scenes().active()->container(); }
  play::LevelManager& manager() { return scene().Resolve<play::LevelManager>(); }

  // Opens level `number` of `phrases`, as the map does.
  void OpenLevel(int number, std::vector<std::int32_t> phrases,
                 std::vector<std::string> letters = {"C", "A", "T", "D", "O", "G"}) {
    // Set before the load, because the level hook copies the model when the scene asks for its
    // level.
    model.letters = std::move(letters);
    model.phrases = std::move(phrases);
    handler().SetLevelNumber(number);
    auto* levelData = &handler();
    engine->scenes().LoadNow(LevelMap::LevelDataHandler::NewModelSceneName,
                             [levelData](platform::di::Container& c) {
                               // Hands the project's own handler to the new scene, so both work on
                               // the same level number.
                               c.BindInstance<LevelMap::LevelDataHandler>(*levelData);
                             });
  }
  void LeaveLevel() { engine->scenes().LoadNow(events::SceneNames::kMainMenu); }

  // Skips the tiles: "cat" becomes the image ids c, a, t and the answer cat, in the case given,
  // whether or not the board has such letters.
  void Submit(const std::string& word) {
    GameEvents::SubmitEvent submit;
    for (char c : word) {
      submit.imageIds.emplace_back(1, c);
      submit.answer.push_back(c);
    }
    scene().Resolve<platform::SignalBus>().Fire(submit);
  }

  std::vector<std::string> Found() const {
    std::vector<std::string> out;
    auto* active = engine->scenes().active();
    for (const auto& w : active->container().Resolve<play::LevelManager>().GetSubmittedWords())
      out.push_back(w.word);
    return out;
  }

  std::vector<play::AnswerSymbolGroup*> Rows() {
    return scene().Resolve<play::AnswerSymbolGroupSpawner>().Rows();
  }
  board::SymbolManager& selection() { return scene().Resolve<board::SymbolManager>(); }
  board::SymbolPlace* Tile(char letter) {
    for (board::SymbolPlace* t : scene().Resolve<board::SymbolSpawner>().SymbolPlaces())
      if (t->GetImageId() == std::string(1, letter)) return t;
    // Marks the test as failed without ending it, so the null below still reaches the caller.
    ADD_FAILURE() << "no tile shows " << letter;
    return nullptr;
  }
  // Takes the tile's world position through the canvas, which is looked up by name among the
  // scene's roots.
  platform::Vec2 ScreenOf(char letter) {
    auto* canvas =
        engine->scenes().ActiveScene()->FindRoot("Canvas")->GetComponent<platform::Canvas>();
    return canvas->WorldToScreen(Tile(letter)->transform().Position().xy());
  }

  // The game's level scene, over the fixture's model.
  void BuildLevel(platform::SceneContext& context) {
    // The level number is ignored: whichever level is open gets a fresh copy of model, so changes
    // the game makes to its copy don't reach the fixture's.
    levelHooks.level = [this](int) { return std::make_shared<Brisola::LevelModel>(model); };
    scenes::Composition::LevelScene(context, levelHooks);
  }

  // Set once in SetUp() and left alone by Close(), which is what lets a second Open() find the
  // earlier player.db.
  std::filesystem::path dir;
  // Declared before the image decoder, so it is constructed first and destroyed after it.
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  std::unique_ptr<platform::PlayerStore> playerStore;
  platform::IKeyValueStore* store = nullptr;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<RecordingAnalytics> analytics;
  std::unique_ptr<platform::Engine> engine;
  Brisola::LevelModel model;
  scenes::Composition::LevelHooks levelHooks;
};

}  // namespace play_test
