// Every shipped level, opened the way the game opens it on three screens: nothing of the answer
// rows, the zoom band or the buttons lies over a tile, a press on a tile's centre selects it, and
// a straight swipe through the tiles of each word the level asks for selects exactly that word.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "board/SymbolManager.h"
#include "board/SymbolPlace.h"
#include "board/SymbolPositionChanger.h"
#include "board/SymbolSpawner.h"
#include "content/LevelDeserializer.h"
#include "content/LevelMapDataHandler.h"
#include "events/SceneNames.h"
#include "platform/app/Analytics.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "play/AnswerSymbol.h"
#include "play/AnswerSymbolGroup.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/AnswerText.h"
#include "play/LevelManager.h"
#include "scenes/Composition.h"
#include "shell/CustomLifeCycle.h"
#include "tools/LevelCheck.h"
#include "unit/sdl/SdlFixture.h"

namespace {

using platform::GameObject;
using platform::Vec2;

struct ScreenSize {
  int width;
  int height;
};
void PrintTo(const ScreenSize& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

// Levels are dealt out round-robin, so every part gets its share of the long late levels. A
// part is one player: the found-words file it rewrites with every word grows with its levels.
constexpr int kParts = 20;
// Swipe samples, in reference units: closer than a finger moves between two frames, and so close
// that a leg brushing a tile's disc by more than about a unit is seen.
constexpr float kSwipeStep = 20;
// Reported levels per part before the rest of the part is skipped.
constexpr int kMaxFailingLevels = 5;

// An axis-aligned box in screen pixels, y down.
struct Box {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;

  void Add(Vec2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void Add(const Box& b) {
    Add(Vec2{b.x0, b.y0});
    Add(Vec2{b.x1, b.y1});
  }
  // Touching edges do not count; half a pixel absorbs rounding.
  bool Overlaps(const Box& b) const {
    return x0 < b.x1 - 0.5f && b.x0 < x1 - 0.5f && y0 < b.y1 - 0.5f && b.y0 < y1 - 0.5f;
  }
  bool Inside(const Box& b) const {
    return x0 >= b.x0 - 0.5f && y0 >= b.y0 - 0.5f && x1 <= b.x1 + 0.5f && y1 <= b.y1 + 0.5f;
  }
  std::string Describe() const {
    std::ostringstream out;
    out << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
    return out.str();
  }
};

struct NoAnalytics : platform::IAnalyticsService {
  void LogEvent(std::string, std::vector<platform::AnalyticsParameter>) override {}
};

class LevelScreen : public sdltest::SdlSuite<>,
                    public ::testing::WithParamInterface<std::tuple<ScreenSize, int>> {
 protected:
  void SetUp() override {
    const ScreenSize size = std::get<0>(GetParam());
    platform::Time::Reset();
    platform::Random::Seed(11);
    // Most words have no pronunciation clip, and each says so.
    logLevel = platform::log::GetLevel();
    platform::log::SetLevel(platform::log::Level::Error);
    shell::CustomLifeCycle::Clear();
    // The subject is the screen, not the disk: the saves of a few hundred levels go to memory
    // where the machine has a memory-backed folder.
    const std::filesystem::path shm = "/dev/shm";
    dir = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
          ("qw-levels-" + std::to_string(::getpid()) + "-" + std::to_string(size.width) + "x" +
           std::to_string(size.height) + "-" + std::to_string(std::get<1>(GetParam())));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<platform::PlayerStore>(dir / "player.db");
    platform::Prefs::Install(&store->Values());
    app = std::make_unique<platform::DesktopApplication>(dir);
    renderer = platform::sdl::SdlRenderer::Offscreen(size.width, size.height);
    const std::filesystem::path resources = std::filesystem::path(QW_SOURCE_DIR) / "resources";
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), renderer.get(), &text, &images}, resources);
    engine->rasterise = platform::Engine::Rasterise::OnCapture;
    scenes::Composition::StartUp startUp;
    startUp.playerStore = store.get();
    startUp.analytics = &analytics;
    startUp.allTutorialsSeen = true;
    scenes::Composition::Project(*engine, startUp);
    scenes::Composition::RegisterScenes(engine->scenes());

    levels = Brisola::LevelDeserializer(engine->resources()).Models();
    dictionary = tools::IndexDictionary(tools::ReadDictionary((resources / "dictionary.json")));
  }
  void TearDown() override {
    engine.reset();
    renderer.reset();
    app.reset();
    shell::CustomLifeCycle::Clear();
    platform::log::SetLevel(logLevel);
    platform::Prefs::Install(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }

  // As `--level` and the map open a level.
  void Open(int number) {
    auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
    handler.SetLevelNumber(number);
    engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
      c.BindInstance<LevelMap::LevelDataHandler>(handler);
    });
    Frames(1);  // the rows make their cells as they start
    // Past the tiles' entrance and the restore: one long step settles every tween.
    engine->Frame(1.5f);
  }

  platform::Scene& scene() { return *engine->scenes().ActiveScene(); }
  platform::di::Container& container() { return engine->scenes().active()->container(); }
  platform::Canvas& canvas() {
    return *scene().FindRoot("Canvas")->GetComponent<platform::Canvas>();
  }
  const std::vector<board::SymbolPlace*>& Tiles() {
    return container().Resolve<board::SymbolSpawner>().SymbolPlaces();
  }
  std::string Selection() {
    std::string out;
    for (const std::string& id : container().Resolve<board::SymbolManager>().GetListOfSymbols())
      out += id;
    return out;
  }
  bool Found(const std::string& word) {
    for (const auto& found : container().Resolve<play::LevelManager>().GetSubmittedWords())
      if (found.word == word) return true;
    return false;
  }

  Box ScreenBox(const GameObject& node) {
    Box box;
    if (const auto* rect = node.rectTransform())
      for (Vec2 corner : rect->WorldCorners()) box.Add(canvas().WorldToScreen(corner));
    return box;
  }
  // Everything drawn for a tile: its halo, the letter's face, rim and shadow.
  Box TileBox(const board::SymbolPlace& tile) {
    Box box = ScreenBox(tile.gameObject());
    for (platform::Graphic* g : tile.gameObject().GetComponentsInChildren<platform::Graphic>())
      box.Add(ScreenBox(g->gameObject()));
    return box;
  }
  // Where a tile can take the pointer: the rects of its pointer targets.
  Box HitBox(const board::SymbolPlace& tile) {
    Box box;
    for (platform::Graphic* g : tile.gameObject().GetComponentsInChildren<platform::Graphic>())
      if (g->raycastTarget) box.Add(ScreenBox(g->gameObject()));
    return box;
  }
  Vec2 Centre(const board::SymbolPlace& tile) {
    return canvas().WorldToScreen(tile.transform().Position().xy());
  }

  // Records a problem of `level`; false tells the caller to stop checking it.
  bool Check(bool ok, int level, const std::string& what) {
    if (ok) return true;
    problems.push_back("level " + std::to_string(level) + ": " + what);
    return false;
  }

  // What stands over or beside the board must keep off every tile, and stay on the screen.
  bool CheckLayout(int level, bool answered) {
    const ScreenSize size = std::get<0>(GetParam());
    const Box screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    std::vector<Box> tiles;
    for (board::SymbolPlace* tile : Tiles()) {
      tiles.push_back(TileBox(*tile));
      if (!Check(tiles.back().Inside(screen), level,
                 "tile " + tile->GetImageId() + " leaves the screen"))
        return false;
    }
    auto clear = [&](const Box& box, const std::string& what) {
      for (std::size_t i = 0; i < tiles.size(); ++i)
        if (box.Overlaps(tiles[i]))
          return Check(false, level,
                       what + " " + box.Describe() + " lies over tile " + Tiles()[i]->GetImageId() +
                           " " + tiles[i].Describe());
      return Check(box.Inside(screen), level, what + " leaves the screen");
    };

    // The header's pieces side by side, the title's text inside its own rect.
    std::vector<std::pair<std::string, Box>> header;
    for (const char* name :
         {"ExitLevelButton", "PauseButton", "LevelTitle", "SkipButton", "CoinCounter"}) {
      const platform::GameObject* node = scene().FindDeep(name);
      if (node && node->activeInHierarchy()) header.emplace_back(name, ScreenBox(*node));
    }
    for (std::size_t i = 0; i < header.size(); ++i)
      for (std::size_t j = i + 1; j < header.size(); ++j)
        if (!Check(!header[i].second.Overlaps(header[j].second), level,
                   header[i].first + " overlaps " + header[j].first))
          return false;
    const auto* title = scene().FindDeep("LevelTitle")->GetComponent<platform::Text>();
    if (!Check(title->RenderedSize().x <= title->rectTransform()->Size().x + 0.5f, level,
               "the level title overflows its rect"))
      return false;

    const Box board = ScreenBox(*scene().FindDeep("Board"));
    const Box zoom = ScreenBox(*scene().FindDeep("ZoomRow"));
    const Box hints[] = {ScreenBox(*scene().FindDeep("LetterHintButton")),
                         ScreenBox(*scene().FindDeep("TranslationHintButton")),
                         ScreenBox(*scene().FindDeep("LevelDictionaryButton"))};
    const Box clearButton = ScreenBox(*scene().FindDeep("ClearSymbolButton"));
    if (!Check(!hints[2].Overlaps(hints[0]) && !hints[2].Overlaps(clearButton), level,
               "the dictionary button reaches the letter hint or the clear button"))
      return false;
    for (const Box& hint : hints)
      if (!clear(hint, "a hint button") ||
          !Check(!hint.Overlaps(zoom), level, "a hint button reaches the zoom band"))
        return false;
    for (play::AnswerSymbolGroup* row :
         container().Resolve<play::AnswerSymbolGroupSpawner>().Rows()) {
      const std::string name = "row " + std::to_string(row->Data().index);
      const Box hit = ScreenBox(row->gameObject());
      if (!clear(hit, name) ||
          !Check(!hit.Overlaps(board), level, name + "'s hit area reaches the board") ||
          !Check(!hit.Overlaps(hints[0]) && !hit.Overlaps(hints[1]) && !hit.Overlaps(hints[2]),
                 level, name + " reaches a hint button"))
        return false;
      for (play::AnswerSymbol* cell : row->Images())
        if (!Check(ScreenBox(cell->gameObject()).Inside(hit), level,
                   "a cell of " + name + " leaves its row"))
          return false;
      const Box line = ScreenBox(*row->textParent);
      if (!clear(line, "translation line of " + name)) return false;
      if (answered) {
        const play::AnswerText* label = row->Label();
        if (!Check(label && label->_text && !label->_text->text().empty(), level,
                   name + " shows no translation"))
          return false;
        const Vec2 drawn = label->_text->RenderedSize();
        const Vec2 room = label->_text->rectTransform()->Size();
        if (!Check(drawn.x <= room.x + 0.5f && drawn.y <= room.y + 0.5f, level,
                   "the translation of " + name + " overflows its line"))
          return false;
      }
    }
    return clear(zoom, "the zoom band") &&
           clear(ScreenBox(*scene().FindDeep("ShuffleButton")), "the shuffle button") &&
           clear(ScreenBox(*scene().FindDeep("ClearSymbolButton")), "the clear button");
  }

  // The circle of the level's letter count, as wide as the screen allows: the reference circle
  // on screens of the reference height or taller, a circle shrunk with the height on wider ones.
  bool CheckCircle(int level) {
    const ScreenSize size = std::get<0>(GetParam());
    const int n = static_cast<int>(Tiles().size());
    const float referenceHeight = 720.0f * size.height / size.width;
    const float expected =
        static_cast<float>(
            engine->project().Resolve<board::SymbolPositionChanger>().ReturnResponsiveRadius(n) *
            size.width) /
        720.0f * std::min(1.0f, referenceHeight / 1280.0f);
    for (board::SymbolPlace* tile : Tiles()) {
      const Vec2 p = tile->transform().Position().xy();
      if (!Check(std::fabs(std::hypot(p.x, p.y) - expected) < 0.5f, level,
                 "tile " + tile->GetImageId() + " stands off the circle"))
        return false;
    }
    return true;
  }

  // The event system's part of a frame: a backend that reports a press at once, before the
  // frame that follows it.
  void Deliver() {
    engine->events().Process(engine->input(), engine->Canvases());
    engine->input().BeginFrame();
  }

  // Tiles that begin no swipe get a press of their own.
  bool CheckPresses(int level, const std::vector<std::string>& words) {
    std::vector<board::SymbolPlace*> pressed;
    for (const std::string& word : words)
      if (const auto path = TilesFor(word); !path.empty()) pressed.push_back(path.front());
    for (board::SymbolPlace* tile : Tiles()) {
      if (std::find(pressed.begin(), pressed.end(), tile) != pressed.end()) continue;
      engine->input().PointerDown(Centre(*tile));
      Deliver();
      const std::string selected = Selection();
      engine->input().PointerUp(Centre(*tile));
      Frames(1);
      if (!Check(selected == tile->GetImageId(), level,
                 "a press on the centre of tile " + tile->GetImageId() + " selected \"" + selected +
                     "\""))
        return false;
    }
    return true;
  }

  // The tiles that spell `word`, a repeated letter taking the next tile that shows it.
  std::vector<board::SymbolPlace*> TilesFor(const std::string& word) {
    std::vector<board::SymbolPlace*> out;
    for (char letter : word)
      for (board::SymbolPlace* tile : Tiles())
        if (tile->GetImageId() == std::string(1, letter) &&
            std::find(out.begin(), out.end(), tile) == out.end()) {
          out.push_back(tile);
          break;
        }
    return out;
  }

  // Straight legs from tile centre to tile centre. The pointer is seen every few units wherever
  // a tile other than the leg's own two could take it, once more as it leaves such a stretch, and
  // at the end of the leg: elsewhere nothing can change the selection.
  bool CheckSwipe(int level, const std::string& word) {
    const std::vector<board::SymbolPlace*> path = TilesFor(word);
    if (!Check(path.size() == word.size(), level, "no tiles spell " + word)) return false;
    std::vector<std::pair<board::SymbolPlace*, Box>> hits;
    for (board::SymbolPlace* tile : Tiles()) hits.emplace_back(tile, HitBox(*tile));
    platform::Input& input = engine->input();
    const std::vector<platform::Canvas*> canvases = engine->Canvases();
    const float step = kSwipeStep * canvas().ScaleFactor();
    input.PointerDown(Centre(*path[0]));
    Deliver();
    bool ok = true;
    if (const std::string selected = Selection(); selected != word.substr(0, 1))
      ok = Check(
          false, level,
          "a press on the centre of tile " + word.substr(0, 1) + " selected \"" + selected + "\"");
    for (std::size_t i = 1; ok && i < path.size(); ++i) {
      const Vec2 from = Centre(*path[i - 1]), to = Centre(*path[i]);
      auto nearOther = [&](Vec2 p) {
        for (const auto& [tile, b] : hits)
          if (tile != path[i - 1] && tile != path[i] && p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 &&
              p.y <= b.y1)
            return true;
        return false;
      };
      const int samples = std::max(1, static_cast<int>(std::ceil((to - from).Length() / step)));
      bool wasNear = false;
      for (int k = 1; k <= samples; ++k) {
        const Vec2 p = from + (to - from) * (static_cast<float>(k) / samples);
        const bool near = nearOther(p);
        if (!near && !wasNear && k < samples) continue;
        wasNear = near;
        input.PointerMoved(p);
        engine->events().Process(input, canvases);
      }
      if (const std::string selected = Selection(); selected != word.substr(0, i + 1))
        ok = Check(false, level, "a swipe along " + word + " selected \"" + selected + "\"");
    }
    input.PointerUp(Centre(*path.back()));
    Frames(1);
    return ok && Check(Found(word), level, "the swipe along " + word + " was not accepted");
  }

  // A solver's choice: the first words of the dictionary of every length the level asks for.
  std::vector<std::string> Answers(const Brisola::LevelModel& level) {
    const tools::LevelSolution solution = tools::SolveLevel(level, dictionary);
    std::vector<std::string> out;
    for (const auto& [length, count] : solution.needed)
      for (int i = 0; i < count && i < static_cast<int>(solution.words.at(length).size()); ++i)
        out.push_back(solution.words.at(length)[static_cast<std::size_t>(i)]);
    return out;
  }

  std::filesystem::path dir;
  std::unique_ptr<platform::PlayerStore> store;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::sdl::SdlRenderer> renderer;
  // The fonts players see: Vazirmatn from the resources.
  platform::sdl::SdlTextRasterizer text{
      {std::filesystem::path(QW_SOURCE_DIR) / "resources" / platform::Resources::kFontFolder}};
  platform::sdl::SdlImageDecoder images;
  NoAnalytics analytics;
  std::unique_ptr<platform::Engine> engine;
  std::shared_ptr<content::LevelModels> levels;
  tools::WordIndex dictionary;
  std::vector<std::string> problems;
  platform::log::Level logLevel = platform::log::Level::Info;
};

TEST_P(LevelScreen, EveryLevelFitsAndPlaysByTouch) {
  const int part = std::get<1>(GetParam());
  const int count = static_cast<int>(levels->levelModels.size());
  ASSERT_GT(count, 0);
  int failing = 0;
  for (int level = part + 1; level <= count && failing < kMaxFailingLevels; level += kParts) {
    const std::size_t before = problems.size();
    Open(level);
    ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame) << "level " << level;
    const Brisola::LevelModel& model = levels->levelModels[static_cast<std::size_t>(level - 1)];
    const std::vector<std::string> words = Answers(model);
    bool ok = CheckLayout(level, false) && CheckCircle(level) && CheckPresses(level, words);
    for (const std::string& word : words) ok = ok && CheckSwipe(level, word);
    if (ok) {
      engine->Frame(1.0f);  // the last row's cells and translation settle
      ok = Check(container().Resolve<play::LevelManager>().GetSubmittedWords().size() ==
                     model.phrases.size(),
                 level, "the level's words did not fill its rows") &&
           CheckLayout(level, true);
    }
    if (problems.size() > before) ++failing;
  }
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

std::string Name(const ::testing::TestParamInfo<std::tuple<ScreenSize, int>>& info) {
  const ScreenSize size = std::get<0>(info.param);
  return std::to_string(size.width) + "x" + std::to_string(size.height) + "_part" +
         std::to_string(std::get<1>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelScreen,
                         ::testing::Combine(::testing::Values(ScreenSize{720, 1280},
                                                              ScreenSize{1080, 2400},
                                                              ScreenSize{1200, 1600}),
                                            ::testing::Range(0, kParts)),
                         Name);

}  // namespace
