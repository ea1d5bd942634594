#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/TextRasterizer.h"

typedef struct _FcConfig FcConfig;

namespace platform::sdl {

struct FontFile {
  std::string path;
  int index = 0;
  bool needsFakeBold = false;
};

// Where a family's face is: fontconfig on the desktop, the folders shipped with the game in the
// browser.
class FontFinder {
 public:
  virtual ~FontFinder() = default;
  // Throws naming the family when there is no face of it.
  virtual FontFile Find(const char* family, FontWeight weight) = 0;
};

// The system's fonts and those in `fontFolders` (a folder that does not exist adds nothing).
class FontconfigFinder final : public FontFinder {
 public:
  explicit FontconfigFinder(const std::vector<std::filesystem::path>& fontFolders);
  ~FontconfigFinder() override;
  FontconfigFinder(const FontconfigFinder&) = delete;
  FontconfigFinder& operator=(const FontconfigFinder&) = delete;
  FontFile Find(const char* family, FontWeight weight) override;

 private:
  FcConfig* config_ = nullptr;
};

}  // namespace platform::sdl
