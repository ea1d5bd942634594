#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace sdltest {

// One SDL initialisation per suite; the dummy drivers keep tests off any real display or sound
// card even when the binary runs outside CTest.
template <unsigned kSubsystems = platform::sdl::SdlContext::kNone>
class SdlSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    context_ = std::make_unique<platform::sdl::SdlContext>(kSubsystems);
  }
  static void TearDownTestSuite() { context_.reset(); }

  static inline std::unique_ptr<platform::sdl::SdlContext> context_;
};

// The same, with one text rasterizer for the whole suite.
class SdlTextSuite : public SdlSuite<> {
 protected:
  static void SetUpTestSuite() {
    SdlSuite::SetUpTestSuite();
    text_ = std::make_unique<platform::sdl::SdlTextRasterizer>();
  }
  static void TearDownTestSuite() {
    text_.reset();
    SdlSuite::TearDownTestSuite();
  }

  static inline std::unique_ptr<platform::sdl::SdlTextRasterizer> text_;
};

}  // namespace sdltest
