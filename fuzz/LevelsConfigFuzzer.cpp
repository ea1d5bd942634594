// The level generation settings (data/levels.conf).
#include "FuzzCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/ToolError.h"

// A ToolError that names the source is an accepted answer to bad input; an exception of another
// type leaves this function uncaught and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "data/levels.conf";
  tools::GeneratorOptions options;
  try {
    options = tools::ParseLevelsConfig(fuzz::Text(data, size), kSource);
  } catch (const tools::ToolError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  // Both bounds are inclusive, so 1 and 100000 pass.
  QW_FUZZ_CHECK(options.seasons >= 1 && options.seasons <= 100000);
  QW_FUZZ_CHECK(options.perSeason >= 1 && options.perSeason <= 100000);
  return 0;
}
