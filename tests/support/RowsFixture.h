#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coins/ResourceManager.h"
#include "content/DictionaryData.h"
#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "content/LevelDataHandler.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "content/SeasonList.h"
#include "events/BoardEvents.h"
#include "events/GameEvents.h"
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
#include "play/WinHandler.h"
#include "play/WinPanelActivator.h"
#include "scenes/LevelHeaderMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/RowsMaterial.h"
#include "scenes/Widgets.h"
#include "scenes/WinPanelMaterial.h"
#include "scenes/WordPageMaterial.h"
#include "services/analytics/EventTracker.h"
#include "shell/SaveSystem.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"

// A level scene put together the way the game does it, over a throwaway store: the real level
// manager, validator, level store and win flow, with the answer rows and win panel of the scene
// material. Letter pictures are named sprites without pixels.
class RowsLevel : public ::testing::Test {
 protected:
  static constexpr int kLevelCount = 20;

  struct Sprites : ISpriteManager {
    platform::SpritePtr GetDataFromResource(const std::string& name) override {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = name;
      return sprite;
    }
  };
  struct Analytics : platform::IAnalyticsService {
    void LogEvent(std::string name, std::vector<platform::AnalyticsParameter>) override {
      events.push_back(std::move(name));
    }
    std::vector<std::string> events;
  };

  void SetUp() override {
    platform::Time::Reset();
    dir = FreshTestFolder("qw-rows");
    std::filesystem::create_directories(dir);
    playerStore = std::make_unique<platform::PlayerStore>(dir / "player.db");
    store = &playerStore->Values();
    platform::Prefs::Install(store);
    SaveSystem::SetPersistentDataPath(dir);
    DictionaryData::SetSource([] { return std::string(kDictionary); }, "rows test dictionary");

    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(platform::EngineServices{app.get()}, dir);
    engine->project().BindInstance<platform::PlayerStore>(*playerStore);
    engine->project().BindInstance<platform::IKeyValueStore>(*store);
    engine->project().BindInstance<platform::IAnalyticsService>(analytics);
    engine->InstallProject([this](platform::di::Container& c) { InstallProject(c); });
    engine->scenes().Register(SceneNames::kGame,
                              [this](platform::SceneContext& s) { BuildLevel(s); });
    engine->scenes().Register(SceneNames::kMainMenu, [this](platform::SceneContext& s) {
      auto* setting = s.container().TryResolve<MenuLevelMapSceneSetting>();
      menuVisits.push_back(setting && setting->OpenSeasonList);
    });
  }

  void TearDown() override {
    engine.reset();
    app.reset();
    platform::Prefs::Install(nullptr);
    store = nullptr;
    playerStore.reset();
    DictionaryData::Reset();
    std::filesystem::remove_all(dir);
  }

  void InstallProject(platform::di::Container& c) {
    auto bus = std::make_shared<platform::SignalBus>();
    DeclareGameEvents(*bus);
    c.BindInstance<platform::SignalBus>(bus);
    c.Bind<EventTracker>().AsSingle();
    SeasonList::SeasonData seasons;
    seasons.seasonTemplate.levelButtonCount = kLevelCount;
    seasons.seasonReversTemplate.levelButtonCount = kLevelCount;
    seasons.seasonCount = 1;
    seasons.levelInSeasonCount = kLevelCount;
    c.BindInstance<SeasonList>(std::make_shared<SeasonList>(seasons, *store));
    c.Bind<LevelMap::LevelDataHandler>().AsSingle();
    c.Bind<ResourceManager>().AsSingle();
    c.BindInterfacesAndSelfTo<FoundWordManager>().AsSingle();
  }

  void BuildLevel(platform::SceneContext& scene) {
    using platform::di::Container;
    Container& c = scene.container();
    const int number = c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
    auto model = std::make_shared<Brisola::LevelModel>(Model(number));
    c.BindInstance<Brisola::LevelModel>(model);
    c.Bind<ILevelDataHandler>().To<Brisola::LevelDataHandler>();
    c.Bind<ISpriteManager>().To<Sprites>().AsSingle();
    LevelMapData::Bind(c);
    c.Bind<LevelSaveLoader>().AsTransient().FromFactory([this](Container& c) {
      return std::make_unique<LevelSaveLoader>(c.Resolve<LevelMap::LevelDataHandler>(),
                                               *playerStore, dir);
    });
    c.BindInterfacesAndSelfTo<LevelSave, ILevelRecord>().AsSingle();
    c.BindInterfacesAndSelfTo<LevelTimer>().AsSingle().OnInstantiated(
        [number](Container&, LevelTimer& timer) { timer.Init(number, "main"); });
    c.BindFactory<void(std::string)>(
        [this](Container&, std::string word) { openedWords.push_back(std::move(word)); });

    auto& canvas = Widgets::MakeCanvas(scene.scene(), "Canvas");
    LevelHeaderMaterial::Build(canvas.gameObject());
    RowsMaterial::AnswerArea area = RowsMaterial::BuildAnswerArea(
        canvas.gameObject(),
        LevelLayout::For(platform::Canvas::kReferenceResolution,
                         static_cast<int>(model->letters.size()), 150, model->phrases));
    c.BindInstance<WinPanelActivator>(WinPanelMaterial::Build(scene.scene()));
    WordPageMaterial::BindWordFactory(c, scene.scene(), nullptr);
    WinHandler::Bind(c);
    c.BindInterfacesAndSelfTo<LevelManager, ILevelWords>().AsSingle().NonLazy();
    c.Bind<PhraseValidator>().AsSingle().NonLazy();
    area.installer.InstallBindings(c);
    c.Resolve<platform::SignalBus>().Subscribe<GameEvents::WinLevel>(
        this, std::function<void()>([this] { ++winLevels; }));
  }

  // One row of three letters unless a test says otherwise.
  Brisola::LevelModel Model(int number) const {
    auto it = phrases.find(number);
    return Brisola::LevelModel{{"C", "A", "T"},
                               it != phrases.end() ? it->second : std::vector<std::int32_t>{3}};
  }

  // Opens a level the way the map does, with `unlocked` as the newest open level.
  void Play(int level, int unlocked) {
    store->SetInt(LevelMapData::LastUnlockedLevelNumberKey, unlocked);
    Handler().SetLevelNumber(level);
    Handler().LoadLevel();
    Frames(2);  // the load at the end of one frame; the rows make their cells in the next
    Seconds(LevelManager::kRestoreDelay * 3);  // as a player would, after the restore
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  LevelMap::LevelDataHandler& Handler() {
    return engine->project().Resolve<LevelMap::LevelDataHandler>();
  }
  platform::SceneContext& Scene() { return *engine->scenes().active(); }
  platform::SignalBus& Bus() { return Scene().signalBus(); }
  AnswerSymbolGroupSpawner& Spawner() {
    return Scene().container().Resolve<AnswerSymbolGroupSpawner>();
  }
  platform::GameObject* Find(const char* name) { return Scene().scene().FindDeep(name); }

  // The validator's road: what the board fires when the finger is lifted.
  void Type(const std::string& word) {
    GameEvents::SubmitEvent e;
    for (char ch : word) {
      e.imageIds.emplace_back(1, ch);
      e.answer.push_back(ch);
    }
    Bus().Fire(e);
  }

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
  std::unique_ptr<platform::PlayerStore> playerStore;
  platform::IKeyValueStore* store = nullptr;
  Analytics analytics;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
  std::map<int, std::vector<std::int32_t>> phrases;
  std::vector<bool> menuVisits;  // one per main-menu load: was the season list asked for
  std::vector<std::string> openedWords;
  int winLevels = 0;
};
