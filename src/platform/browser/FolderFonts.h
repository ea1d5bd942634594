#pragma once

#include <filesystem>
#include <vector>

#include "platform/sdl/FontFinder.h"

namespace platform::browser {

// A browser has no font configuration: the faces ship with the game, named as their makers name
// them ("Noto Sans" bold is NotoSans-Bold.ttf), in the first of `folders` that has them.
class FolderFontFinder final : public sdl::FontFinder {
 public:
  explicit FolderFontFinder(std::vector<std::filesystem::path> folders)
      : folders_(std::move(folders)) {}
  sdl::FontFile Find(const char* family, FontWeight weight) override;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace platform::browser
