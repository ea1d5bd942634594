#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Bitmap.h"

namespace platform::sdl {
class SdlTextRasterizer;
}

namespace tools {

struct LetterStyle {
  int size = 160;  // the square picture, pixels
  float fontSize = 150;
  float maxInk = 0.8f;  // the letter's ink may fill this share of the square at most
  std::uint8_t ink[3] = {0x2B, 0x21, 0x50};
};

// One letter in the bold Latin face, its ink centred on a transparent square.
platform::Bitmap RenderLetter(platform::sdl::SdlTextRasterizer& text, char letter,
                              const LetterStyle& style = {});

// A.png ... Z.png in `folder`. Needs an SdlContext for the text rasterizer.
void WriteLetterPictures(const std::filesystem::path& folder, const LetterStyle& style = {});

}  // namespace tools
