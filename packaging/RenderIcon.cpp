// Renders the application icon's SVG as a square PNG of one size, for the icon theme's folders.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/SdlImageDecoder.h"

// Returns 2 for a wrong argument count, 1 for a failure while reading, decoding or saving, and 0
// once the PNG is saved.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: quorvel-render-icon SOURCE.svg SIZE OUT.png\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const int size = std::stoi(argv[2]);
    // Both ends are allowed: 8 and 1024 pass, 7 and 1025 are refused before decoding.
    if (size < 8 || size > 1024) throw std::runtime_error("size must be 8 to 1024");
    const platform::Bitmap icon = platform::sdl::DecodeImage(bytes.str(), argv[1], size, size);
    // The size was requested for both sides, so a result differing in either one is refused before
    // anything is written to argv[3].
    if (icon.width != size || icon.height != size)
      throw std::runtime_error(std::string(argv[1]) + " is not square");
    platform::sdl::SavePng(icon, argv[3]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvel-render-icon: %s\n", e.what());
    return 1;
  }
}
