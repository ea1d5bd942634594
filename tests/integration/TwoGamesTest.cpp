// Two games started on one player folder: the second is turned away, and even without the lock
// a run that only looked at the progress never writes it back over the other's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/LevelMapData.h"
#include "events/GameEvents.h"
#include "events/WordEvents.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/store/ReviewTable.h"
#include "shell/SaveSystem.h"
#include "support/GameProcess.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"

namespace {

using namespace std::chrono_literals;

// Whether some process holds the folder's lock, asked without taking it.
bool Locked(const std::filesystem::path& data) {
  const int fd = ::open((data / "game.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

TEST(TwoGames, TheSecondStartOnAFolderIsTurnedAwayUntilTheFirstEnds) {
  const std::filesystem::path work = FreshTestFolder("qw-two-games");
  const std::filesystem::path data = work / "data";
  std::filesystem::create_directories(work);
  std::ofstream(work / "first.qws") << "sleep 60\nquit\n";
  const pid_t first = ::fork();
  if (first == 0) {
    const std::string log = (work / "first.log").string();
    std::FILE* out = std::fopen(log.c_str(), "w");
    if (out) ::dup2(::fileno(out), STDERR_FILENO);
    ::execl(QW_BINARY_DIR "/quorvel-words", "quorvel-words", "--headless", "--no-tutorials",
            "--data-dir", data.c_str(), "--resources", QW_SOURCE_DIR "/resources", "--script",
            (work / "first.qws").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The first game ends with the test, whichever check stops it.
  struct Reap {
    pid_t pid;
    ~Reap() {
      if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    }
  } reap{first};
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!Locked(data) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(Locked(data)) << "the first game never locked its folder";

  const game_process::Ending second = game_process::Run(data, "quit\n");
  EXPECT_EQ(second.exitCode, 3) << second.log;
  EXPECT_NE(second.log.find("بازی همین حالا باز است."), std::string::npos) << second.log;

  ::kill(first, SIGTERM);
  int status = 0;
  ::waitpid(first, &status, 0);
  reap.pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM);

  // A lock dies with its process: the next start plays.
  const game_process::Ending third =
      game_process::Run(data, "wait 1.5\nexpect scene MainMenu\nquit\n");
  EXPECT_EQ(third.exitCode, 0) << third.log;
  std::filesystem::remove_all(work);
}

// Both runs as the game holds them: the player store, the map progress of a scene, the found
// words and the review answers, over one folder.
struct GameRun {
  explicit GameRun(const std::filesystem::path& data)
      : store(data / "player.db"), scenes(project), map(store.Values(), scenes), found(bus, store) {
    events::DeclareGameEvents(bus);
    found.Initialize();
  }
  platform::PlayerStore store;
  platform::di::Container project;
  platform::SceneManager scenes;
  platform::SignalBus bus;
  content::LevelMapData map;
  words::FoundWordManager found;

  void Find(const std::string& word, int level) {
    bus.Fire(GameEvents::NewWordFound{::events::Word{word, level, false}});
  }
  void Answer(const std::string& word) {
    store.Reviews().Add({word, 100, 2, 1});
    store.Reviews().Save();
    store.Flush();
  }
};

TEST(TwoGames, AnIdleSecondRunLeavesTheFirstRunsProgressWhole) {
  const std::filesystem::path data = FreshTestFolder("qw-two-runs");
  std::filesystem::create_directories(data);
  shell::SaveSystem::SetPersistentDataPath(data);
  {
    auto a = std::make_unique<GameRun>(data);
    auto b = std::make_unique<GameRun>(data);  // on the menu, level 1 as it read it
    a->Find("hi", 1);
    a->Find("him", 1);
    a->map.UnlockNextLevel();
    a->map.UnlockNextLevel();
    a->map.ChangeSelectedLevel(3, 1);
    a->Answer("hi");
    a->map.Dispose();
    a->store.Flush();

    b->map.Dispose();  // B leaves its menu having changed nothing
    b->store.Flush();
    b->Find("cat", 1);  // and then finds a word of its own
    b->Answer("cat");
    b->found.AddToFavorite({::events::Word{"him", 1, false}, true});
    a->Find("tea", 2);  // A goes on after B's changes
  }
  GameRun after(data);
  EXPECT_EQ(after.map.LastLevelUnlocked(), 3u);
  EXPECT_EQ(after.map.SelectedLevelNumber(), 3u);
  std::vector<std::string> names;
  for (const events::Word& word : after.found.GetFromFile())
    names.push_back(word.name + (word.isFavorite ? "*" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"hi", "him*", "cat", "tea"}));
  std::vector<std::string> answered;
  for (const auto& answer : after.store.Reviews().History()) answered.push_back(answer.word);
  EXPECT_EQ(answered, (std::vector<std::string>{"hi", "cat"}));
  std::filesystem::remove_all(data);
}

}  // namespace
