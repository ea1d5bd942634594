/*
 * Finds a font by building its file name from the family and weight, then trying each folder in
 * order.
 */
#include "platform/browser/FolderFonts.h"

#include <stdexcept>
#include <string>

namespace platform::browser {

sdl::FontFile FolderFontFinder::Find(const char* family, FontWeight weight) {
  std::string name;
  for (const char* c = family; *c; ++c)
    if (*c != ' ') name += *c;
  name += weight == FontWeight::Bold ? "-Bold.ttf" : "-Regular.ttf";
  for (const std::filesystem::path& folder : folders_) {
    // With an error code, a folder that cannot be read counts as having no match instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / name, error)) return {(folder / name).string()};
  }
  throw std::runtime_error("font family '" + std::string(family) + "' not found: no " + name +
                           " in the game's font folders");
}

}  // namespace platform::browser
