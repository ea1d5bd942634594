/*
 * Looks up font files through fontconfig for the text rasterizer. A finder loads the system's
 * configuration once, adds the given font folders to it and keeps it for every later lookup. Each
 * lookup builds a pattern, takes the best match and accepts it only if it carries the requested
 * family name, since fontconfig substitutes freely. The last constructor hands such a finder to
 * the rasterizer; a separate function writes the system configuration plus the folders as XML
 * text.
 */
#include "platform/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace platform::sdl {

// Folder names land in XML text, so the characters special there are escaped. Paths are made
// absolute first, which keeps the result independent of the reader's working directory.
std::string FontConfigFile(const std::vector<std::filesystem::path>& fontFolders) {
  std::string conf =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
  for (const std::filesystem::path& folder : fontFolders) {
    std::string escaped;
    for (const char c : std::filesystem::absolute(folder).lexically_normal().string()) {
      switch (c) {
        case '&':
          escaped += "&amp;";
          break;
        case '<':
          escaped += "&lt;";
          break;
        case '>':
          escaped += "&gt;";
          break;
        default:
          escaped += c;
      }
    }
    conf += "  <dir>" + escaped + "</dir>\n";
  }
  return conf + "</fontconfig>\n";
}

FontconfigFinder::FontconfigFinder(const std::vector<std::filesystem::path>& fontFolders) {
  // The finder owns this configuration until its destructor, so the folders added below do not
  // change the process's current one.
  config_ = FcInitLoadConfigAndFonts();
  if (!config_) throw std::runtime_error("fontconfig could not load its configuration");
  for (const std::filesystem::path& folder : fontFolders) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) continue;
    if (!FcConfigAppFontAddDir(config_, reinterpret_cast<const FcChar8*>(folder.c_str())))
      log::Warning("fontconfig could not read the fonts in ", folder.string());
  }
}

FontconfigFinder::~FontconfigFinder() {
  FcConfigDestroy(config_);
}

FontFile FontconfigFinder::Find(const char* family, FontWeight weight) {
  const bool bold = weight == FontWeight::Bold;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  const std::string hint = strcasecmp(family, SdlTextRasterizer::kPersianFamily) == 0
                               ? " (scripts/install-deps installs it in resources/fonts)"
                               : " (the game needs fonts-noto-core)";
  if (!match)
    throw std::runtime_error("font family '" + std::string(family) + "' not found" + hint);

  // fontconfig always offers something; only the family we asked for will do.
  bool familyMatches = false;
  std::string offered;
  FcChar8* value = nullptr;
  // A face can have several family names, for example in different languages, so each is compared,
  // ignoring case; the first serves the error message.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    const char* name = reinterpret_cast<const char*>(value);
    if (i == 0) offered = name;
    if (strcasecmp(name, family) == 0) familyMatches = true;
  }
  FcChar8* file = nullptr;
  int index = 0, matchedWeight = FC_WEIGHT_REGULAR;
  const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight);
  // Strings read from the match belong to it: the path is copied before the destroy, and the throw
  // waits until after it so nothing leaks.
  FontFile found;
  if (hasFile) found.path = reinterpret_cast<const char*>(file);
  FcPatternDestroy(match);
  if (!familyMatches || !hasFile)
    throw std::runtime_error("font family '" + std::string(family) +
                             "' not found; fontconfig offers '" + offered + "' instead" + hint);
  found.index = index;
  // A bold request answered with a regular face (80, below demibold's 180) gives true, one
  // answered with a demibold face false. A match without a weight counts as regular.
  found.needsFakeBold = bold && matchedWeight < FC_WEIGHT_DEMIBOLD;
  return found;
}

SdlTextRasterizer::SdlTextRasterizer(const std::vector<std::filesystem::path>& fontFolders)
    : SdlTextRasterizer(std::make_unique<FontconfigFinder>(fontFolders)) {}

}  // namespace platform::sdl
