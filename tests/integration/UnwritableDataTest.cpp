/*
 * Runs the real game on a data folder it cannot write to, once through missing permissions and
 * once through a file size limit of zero. A normal run first creates the saves, whose bytes are
 * kept; a second run then plays under the restriction and must finish its script and leave those
 * bytes unchanged. The restriction is applied in the forked child before the game starts, so the
 * test process keeps its own rights and limits.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "events/Texts.h"
#include "shell/PlayerDataNotice.h"
#include "support/GameProcess.h"
#include "unit/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// A folder the game may read but not write, as a user other than its owner sees it. Root
// writes anywhere, so a root run plays as nobody instead.
struct ReadOnlyFolder {
  explicit ReadOnlyFolder(const fs::path& data) : data(data) {
    // Nobody but the owner, whatever the umask; the owner too unless the run is root's.
    const fs::perms write = ::geteuid() == 0 ? fs::perms::group_write | fs::perms::others_write
                                             : fs::perms::owner_write;
    for (const auto& entry : fs::recursive_directory_iterator(data))
      fs::permissions(entry.path(), write, fs::perm_options::remove);
    // The iterator does not yield the folder it walks, so the folder is changed on its own.
    fs::permissions(data, write, fs::perm_options::remove);
  }
  // The owner needs write permission back on the folders, or the files in them could not be
  // removed afterwards. Root can remove them without it.
  ~ReadOnlyFolder() {
    if (::geteuid() == 0) return;
    fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(data))
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  }
  static void InChild() {
    if (::geteuid() != 0) return;
    const gid_t nobody = 65534;
    // The order matters: once the user id is given up, the process may no longer change its
    // groups.
    if (::setgroups(1, &nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
      ::_exit(126);
  }
  // Whether the game and its content can be reached as that user: not from a checkout under
  // root's own home, say.
  static bool GameReachable() {
    if (::geteuid() != 0) return true;
    // Asked in a child because giving up root cannot be undone in the test process.
    const pid_t child = ::fork();
    if (child == 0) {
      InChild();
      const bool reach = ::access(QW_BINARY_DIR "/quorvel-words", X_OK) == 0 &&
                         ::access(QW_SOURCE_DIR "/resources", R_OK | X_OK) == 0;
      ::_exit(reach ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a death by signal and the 126 of a failed switch count as not reachable.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }
  fs::path data;
};

// No file may grow: what a full disk does to every write.
void FullDisk() {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit none{0, 0};
  ::getrlimit(RLIMIT_FSIZE, &none);
  // Just the soft limit drops to zero; the hard one stays as read. With the signal ignored, which
  // lasts across exec, a write that would grow a file returns an error instead of ending the game.
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
}

class UnwritableData : public ::testing::Test {
 protected:
  void SetUp() override {
    work = FreshTestFolder("qw-unwritable");
    fs::create_directories(work);
    data = work / "data";
  }
  void TearDown() override { fs::remove_all(work); }

  fs::path work, data;
};

TEST_F(UnwritableData, TheGamePlaysOnSaysSoOnceAndLeavesTheFilesAlone) {
  // The expected list holds exactly one text. The script checks it after the win and again on the
  // next level, so a repeated notice would fail the second check.
  const std::string cannotWrite = std::string(R"(expect state /state/notice/shown [")") +
                                  events::Texts::Get(events::Texts::Key::DataCannotWrite) + "\"]\n";
  const std::string script =
      "wait 0.5\nexpect state /state/level/submittedWords [\"WAKE\"]\n"
      "drag tile:W tile:E\nwait 3\nexpect state /state/level/openPanel \"win\"\n" +
      cannotWrite + "tap NextButton\nwait 1\nexpect state /state/level/number 3\n" + cannotWrite +
      "quit\n";
  struct Case {
    const char* name;
    std::function<void()> inChild;
    bool readOnlyFolder;
  };
  const Case cases[] = {{"a read-only data folder", ReadOnlyFolder::InChild, true},
                        {"a full disk", FullDisk, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.readOnlyFolder && !ReadOnlyFolder::GameReachable()) {
      std::printf("skipped %s: run as root, and the nobody user cannot reach the build\n", c.name);
      continue;
    }
    fs::remove_all(data);
    const auto first = game_process::Run(
        data, "wait 0.5\ndrag tile:W tile:A tile:K tile:E\nframes 2\nquit\n", {"--level", "2"});
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const std::string db = platform::ReadFile(data / "player.db");
    const std::string words = platform::ReadFile(data / "FoundWords" / "FoundWords.txt");

    game_process::Ending ending;
    {
      // Lives for this block alone, so write permission is back before the next case clears the
      // folder.
      std::optional<ReadOnlyFolder> readOnly;
      if (c.readOnlyFolder) readOnly.emplace(data);
      ending = game_process::Run(data, script, {"--level", "2"}, {}, c.inChild);
    }
    EXPECT_EQ(ending.exitCode, 0) << ending.log;
    EXPECT_EQ(platform::ReadFile(data / "player.db"), db);
    EXPECT_EQ(platform::ReadFile(data / "FoundWords" / "FoundWords.txt"), words);
  }
}

}  // namespace
