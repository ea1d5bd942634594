// The player's database file (player.db) as PlayerStore opens it: whatever the bytes, opening
// does not fail, the store it gives works, and the file it leaves opens next time without
// another recovery.
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "platform/log/Log.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerStore.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    platform::log::SetLevel(platform::log::Level::Off);
    return fuzz::Scratch("player-db");
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "player.db";
  platform::WriteFileAtomically(file, fuzz::Text(data, size));

  {
    platform::PlayerStore store(file);
    platform::IKeyValueStore& values = store.Values();
    // Every reader of the game's values, over every type of value.
    (void)values.GetInt("Coin");
    (void)values.GetFloat("LevelTimer2");
    (void)values.GetBool("ShowMainMenuTutorial");
    (void)values.GetString("deviceName");
    (void)values.GetDateTime("FirstOpen");
    platform::NamedStore& progress = store.Named("LevelProgress");
    for (const std::string& key : progress.Keys()) QW_FUZZ_CHECK(progress.Get(key).has_value());
    values.SetInt("Coin", 170);
    progress.Set("k9", "{}");
    store.Flush();
    QW_FUZZ_CHECK(values.GetInt("Coin") == 170);
    for (const auto& p : store.TakeProblems())
      std::fprintf(stderr, "first: %d %s\n", int(p.kind), p.detail.c_str());
  }
  platform::PlayerStore again(file);
  for (const auto& problem : again.TakeProblems()) {
    std::fprintf(stderr, "again: %d %s\n", int(problem.kind), problem.detail.c_str());
  }
  for (const auto& problem : again.TakeProblems())
    QW_FUZZ_CHECK(problem.kind != platform::PlayerStore::Problem::Kind::Recovered);
  QW_FUZZ_CHECK(again.Values().GetInt("Coin") == 170);
  QW_FUZZ_CHECK(again.Named("LevelProgress").Get("k9").value_or("") == "{}");
  return 0;
}
