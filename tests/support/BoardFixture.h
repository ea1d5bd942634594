/*
 * Gives board tests a scene with the real board bindings and helpers to play on it without a
 * window. SetUp prepares the static services, starts the project and registers the scene; Open
 * then fills the model and loads it, and the other helpers work on whichever scene is active.
 * Tests can drive the board through pointer movement and frames or hand tiles straight to the
 * selection, then read the outcome from the selection, the zoom row or the recorded submissions.
 * Open must come before any helper that touches tiles.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/LineConnector.h"
#include "board/Symbol.h"
#include "board/SymbolManager.h"
#include "board/SymbolPositionChanger.h"
#include "board/SymbolSpawner.h"
#include "board/WCSymbolPlace.h"
#include "board/ZoomSymbol.h"
#include "content/DictionaryData.h"
#include "content/LevelDataHandler.h"
#include "events/BoardEvents.h"
#include "events/GameEvents.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "scenes/BoardMaterial.h"
#include "scenes/Composition.h"
#include "scenes/LevelLayout.h"
#include "scenes/Widgets.h"
#include "support/LetterSprites.h"
#include "unit/TestFolder.h"

// The game's project and a scene holding only the board, bound the way the game binds it, over
// an engine without renderer. Letter pictures are registered in code.
class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Time::Reset();
    platform::Screen::SetSize({720, 1280});
    // A fixed seed makes whatever draws from this generator repeat from run to run.
    platform::Random::Seed(1);
    dir = FreshTestFolder("qw-board");
    app = std::make_unique<platform::DesktopApplication>(dir);
    playerStore = std::make_unique<platform::PlayerStore>(dir / "player.db");
    platform::Prefs::Install(&playerStore->Values());
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get()},
        std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources");
    AddLetterSprites(engine->resources());
    scenes::Composition::StartUp startUp;
    startUp.playerStore = playerStore.get();
    startUp.analytics = analytics.get();
    scenes::Composition::Project(*engine, startUp);
    // The callback runs when the scene is loaded, not here, so it sees the letters that Open has
    // put into the model by then. It also refills `nodes`, which ZoomRow reads.
    engine->scenes().Register("Board", [this](platform::SceneContext& context) {
      auto& c = context.container();
      auto& canvas = scenes::Widgets::MakeCanvas(context.scene(), "Canvas");
      nodes = scenes::BoardMaterial::Build(
          canvas.gameObject(),
          scenes::LevelLayout::Of(canvas, model, c.Resolve<board::SymbolPositionChanger>()));
      c.BindInstance<content::ILevelDataHandler>(
          std::make_shared<Brisola::LevelDataHandler>(model));
      scenes::Composition::BindBoard(c, nodes);
    });
  }
  void TearDown() override {
    // The engine is destroyed while the analytics, the application and the store it was started
    // with still exist. The store goes after Prefs is uninstalled, because Prefs points into it.
    engine.reset();
    analytics.reset();
    app.reset();
    content::DictionaryData::Reset();
    platform::Prefs::Install(nullptr);
    playerStore.reset();
    std::filesystem::remove_all(dir);
  }

  // Loads the board for these letters, e.g. "CAT". Submissions are recorded, not judged.
  void Open(const std::string& letters) {
    model.letters.clear();
    // Each character becomes a string of its own: "CAT" gives "C", "A", "T".
    for (char ch : letters) model.letters.emplace_back(1, ch);
    engine->scenes().LoadNow("Board");
    submitted.clear();
    // The bus is found through the active scene's container, so the scene has to be loaded before
    // this.
    bus().Subscribe<GameEvents::SubmitEvent>(this, [this](const GameEvents::SubmitEvent& e) {
      submitted.emplace_back(e.answer.begin(), e.answer.end());
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs 1, where plain truncation would
  // run none.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // Looked up anew on each call, so the helpers below follow the active scene after a reload. A
  // reference kept from before a reload may belong to the old scene.
  platform::di::Container& scene() { return engine->scenes().active()->container(); }
  platform::SignalBus& bus() { return scene().Resolve<platform::SignalBus>(); }
  board::SymbolSpawner& spawner() { return scene().Resolve<board::SymbolSpawner>(); }
  board::SymbolManager& selection() { return scene().Resolve<board::SymbolManager>(); }
  const std::vector<board::SymbolPlace*>& tiles() { return spawner().SymbolPlaces(); }

  // The first tile showing `letter`, after skipping `skip` others.
  board::WCSymbolPlace* Tile(char letter, int skip = 0) {
    for (board::SymbolPlace* t : tiles())
      if (t->GetImageId() == std::string(1, letter) && skip-- == 0)
        return dynamic_cast<board::WCSymbolPlace*>(t);
    ADD_FAILURE() << "no tile shows " << letter;
    // The failure does not stop the test, and the null goes on to the caller, so a test should
    // check it before using the tile.
    return nullptr;
  }
  // Moves the pointer in a straight line to `to`, one frame every `step` screen pixels.
  void SlideTo(platform::Vec2 to, float step = 4) {
    platform::Input& input = engine->input();
    const platform::Vec2 from = input.PointerPosition();
    // Rounding up keeps a move within `step`: 10 pixels at step 4 take 3 frames of about 3.3
    // pixels. The minimum of 1 still sends one move and runs one frame when the pointer is already
    // there.
    const int n = std::max(1, static_cast<int>(std::ceil((to - from).Length() / step)));
    for (int i = 1; i <= n; ++i) {
      input.PointerMoved(platform::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
      Frames(1);
    }
  }
  // Hands tiles to the selection as the pointer would, one letter per tile.
  void Enter(const std::string& path) {
    // Tile is called without a skip, so a repeated letter hands over the same first tile again:
    // "AA" does not reach a second A.
    for (char letter : path) selection().SetSymbolToList(Tile(letter));
  }
  std::string Selected() {
    std::string out;
    for (const std::string& id : selection().GetListOfSymbols()) out += id;
    return out;
  }
  // The zoom row as it reads: shown letters in child order; empty while the row is hidden.
  std::string ZoomRow() {
    std::string out;
    if (!nodes.zoomRow->activeSelf()) return out;
    for (const auto& child : nodes.zoomRow->children())
      if (child->activeSelf())
        out += board::LetterOf(*child->GetComponent<board::ZoomSymbol>()->image->sprite());
    return out;
  }
  // Turns a tile's place in the world into the screen pixels that SlideTo expects.
  platform::Vec2 ScreenOf(const board::SymbolPlace& tile) {
    auto* canvas =
        engine->scenes().ActiveScene()->FindRoot("Canvas")->GetComponent<platform::Canvas>();
    return canvas->WorldToScreen(tile.transform().Position().xy());
  }

  // Filled by Open and read when the scene loads; changing the letters later needs another load.
  Brisola::LevelModel model;
  scenes::BoardMaterial::BoardNodes nodes;
  std::vector<std::string> submitted;
  std::filesystem::path dir;
  std::unique_ptr<platform::PlayerStore> playerStore;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  std::unique_ptr<platform::DesktopApplication> app;
  // Declared last, so it would also be the first of these to be destroyed if TearDown had not
  // already released it.
  std::unique_ptr<platform::Engine> engine;
};
