/*
 * Plays levels of the game's level scene in a test and records what comes out of it: event names,
 * main-menu visits, opened word pages and wins. SetUp() builds the store, the engine and the
 * project, with the test's season list bound ahead of the project's own bindings. A test fills
 * phrases if it wants other rows, calls Play() to load a level through the handler, and sends
 * words with Type(). TearDown() destroys the engine before the things it points to, then deletes
 * the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coins/ResourceManager.h"
#include "content/ContentInstaller.h"
#include "content/DictionaryData.h"
#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "content/LevelDataHandler.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "content/SeasonList.h"
#include "events/BoardEvents.h"
#include "events/EventsInstaller.h"
#include "events/MenuLevelMapSceneSetting.h"
#include "events/PlayEvents.h"
#include "events/SceneNames.h"
#include "platform/app/Analytics.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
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
#include "play/AnswerSymbol.h"
#include "play/AnswerSymbolGroup.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/LevelManager.h"
#include "play/LevelSave.h"
#include "play/LevelSaveLoader.h"
#include "play/LevelTimer.h"
#include "play/PhraseValidator.h"
#include "play/PlayInstaller.h"
#include "play/WinHandler.h"
#include "play/WinPanelActivator.h"
#include "scenes/Composition.h"
#include "scenes/LevelHeaderMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/RowsMaterial.h"
#include "scenes/Widgets.h"
#include "scenes/WinPanelMaterial.h"
#include "scenes/WordPageMaterial.h"
#include "services/analytics/EventTracker.h"
#include "shell/SaveSystem.h"
#include "support/LetterSprites.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"

// The game's project and level scene over a throwaway store, one season of kLevelCount levels
// and level models of the test's choosing. Letter pictures are named sprites without pixels.
class RowsLevel : public ::testing::Test {
 protected:
  static constexpr int kLevelCount = 20;

  struct Analytics : platform::IAnalyticsService {
    // Keeps the names only; the parameters are dropped.
    void LogEvent(std::string name, std::vector<platform::AnalyticsParameter>) override {
      events.push_back(std::move(name));
    }
    std::vector<std::string> events;
  };

  void SetUp() override {
    platform::Time::Reset();
    dir = FreshTestFolder("qw-rows");
    // Does nothing if the folder is already there; the store needs it to exist for its file.
    std::filesystem::create_directories(dir);
    playerStore = std::make_unique<platform::PlayerStore>(dir / "player.db");
    store = &playerStore->Values();
    platform::Prefs::Install(store);
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images},
        std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources");
    AddLetterSprites(engine->resources());
    scenes::Composition::StartUp startUp;
    startUp.playerStore = playerStore.get();
    startUp.analytics = &analytics;
    startUp.allTutorialsSeen = true;
    // Runs inside Project() below, by which time store is set, as BindSeasons() needs.
    startUp.bindFirst = [this](platform::di::Container& c) {
      BindSeasons(c);
      // What a word's page would open.
      c.BindFactory<void(std::string)>(
          [this](platform::di::Container&, std::string word) { openedWords.push_back(word); });
    };
    scenes::Composition::Project(*engine, startUp);
    content::DictionaryData::SetSource([] { return std::string(kDictionary); },
                                       "rows test dictionary");
    // LoadLevel() in Play() reaches this builder by the scene's name, so the level scene is built
    // anew on each load.
    engine->scenes().Register(events::SceneNames::kGame,
                              [this](platform::SceneContext& s) { BuildLevel(s); });
    engine->scenes().Register(events::SceneNames::kMainMenu, [this](platform::SceneContext& s) {
      // The setting may not be bound. No setting and a setting with OpenSeasonList off are both
      // recorded as false, so the size of menuVisits is what tells that the menu was loaded.
      auto* setting = s.container().TryResolve<events::MenuLevelMapSceneSetting>();
      menuVisits.push_back(setting && setting->OpenSeasonList);
    });
  }

  // The engine and the app go before the store they work over, and Prefs lets go of the store
  // before it is destroyed. The dictionary source is static and would otherwise outlast the test.
  void TearDown() override {
    engine.reset();
    app.reset();
    platform::Prefs::Install(nullptr);
    store = nullptr;
    playerStore.reset();
    content::DictionaryData::Reset();
    std::filesystem::remove_all(dir);
  }

  // One season of kLevelCount levels.
  void BindSeasons(platform::di::Container& c) {
    content::SeasonList::SeasonData seasons;
    seasons.seasonTemplate.levelButtonCount = kLevelCount;
    // Both templates get the same count, so the season has 20 levels whichever of the two is used.
    seasons.seasonReversTemplate.levelButtonCount = kLevelCount;
    seasons.seasonCount = 1;
    seasons.levelInSeasonCount = kLevelCount;
    c.BindInstance<content::SeasonList>(std::make_shared<content::SeasonList>(seasons, *store));
  }

  // The game's level scene over the test's models; the legacy hint buttons beyond the season.
  void BuildLevel(platform::SceneContext& scene) {
    scenes::Composition::LevelHooks hooks;
    // Called with the level's number, so each level can have rows of its own; the model is a new
    // object each time.
    hooks.level = [this](int number) {
      return std::make_shared<Brisola::LevelModel>(Model(number));
    };
    // Comes to 22, past the 20 levels of the season.
    hooks.legacyHintsFrom = kLevelCount + 2;
    scenes::Composition::LevelScene(scene, hooks);
    // Subscribed again for each level scene that is built. The counter is not cleared in between,
    // so it adds up the wins of all levels played in one test.
    scene.container().Resolve<platform::SignalBus>().Subscribe<GameEvents::WinLevel>(
        this, std::function<void()>([this] { ++winLevels; }));
  }

  // One row of three letters unless a test says otherwise.
  Brisola::LevelModel Model(int number) const {
    // With phrases[2] = {3, 3}, level 2 gets two rows of three letters while level 1 falls back to
    // {3}. The tiles are C A T either way. An entry has to be in place before Play(), since it is
    // read as the scene is built.
    auto it = phrases.find(number);
    return Brisola::LevelModel{{"C", "A", "T"},
                               it != phrases.end() ? it->second : std::vector<std::int32_t>{3}};
  }

  // Opens a level the way the map does, with `unlocked` as the newest open level.
  void Play(int level, int unlocked) {
    // Written straight to the store, ahead of the load, so the level scene starts with this
    // progress already in place.
    store->SetInt(content::LevelMapData::LastUnlockedLevelNumberKey, unlocked);
    Handler().SetLevelNumber(level);
    Handler().LoadLevel();
    Frames(2);  // the load at the end of one frame; the rows make their cells in the next
    Seconds(play::LevelManager::kRestoreDelay * 3);  // as a player would, after the restore
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  // Rounded to the nearest frame: 0.02 seconds is 1.2 + 0.5, cut to 1 frame.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  LevelMap::LevelDataHandler& Handler() {
    return engine->project().Resolve<LevelMap::LevelDataHandler>();
  }
  // SetUp() registers scenes but loads none itself, so call Play() before using this or the
  // helpers that go through it.
  platform::SceneContext& Scene() { return *engine->scenes().active(); }
  platform::SignalBus& Bus() { return Scene().signalBus(); }
  play::AnswerSymbolGroupSpawner& Spawner() {
    return Scene().container().Resolve<play::AnswerSymbolGroupSpawner>();
  }
  // Searches the active scene's objects at any depth, by name.
  platform::GameObject* Find(const char* name) { return Scene().scene().FindDeep(name); }

  // The validator's road: what the board fires when the finger is lifted.
  void Type(const std::string& word) {
    // Each character becomes both an image id and a letter of the answer, unchanged in case. The
    // tiles aren't consulted, so a word the board can't spell is sent too.
    GameEvents::SubmitEvent e;
    for (char ch : word) {
      e.imageIds.emplace_back(1, ch);
      e.answer.push_back(ch);
    }
    Bus().Fire(e);
  }

  // Only cat and act can be spelled with the C A T tiles; Type() can submit the others all the
  // same.
  static constexpr const char* kDictionary = R"({"data":[
    {"english":"word","persian":"کلمه"},
    {"english":"wand","persian":"عصا"},
    {"english":"draw","persian":"کشیدن"},
    {"english":"tree","persian":"درخت"},
    {"english":"cat","persian":"گربه"},
    {"english":"act","persian":"عمل"},
    {"english":"dog","persian":"سگ"},
    {"english":"sun","persian":"خورشید"},
    {"english":"hello","persian":"سلام"}]})";

  std::filesystem::path dir;
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  std::unique_ptr<platform::PlayerStore> playerStore;
  platform::IKeyValueStore* store = nullptr;
  // Held by value, as the project gets its address; it stays valid until after TearDown() has
  // destroyed the engine.
  Analytics analytics;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
  // Row lengths by level number; a level without an entry gets one row of three.
  std::map<int, std::vector<std::int32_t>> phrases;
  std::vector<bool> menuVisits;  // one per main-menu load: was the season list asked for
  std::vector<std::string> openedWords;
  int winLevels = 0;
};
