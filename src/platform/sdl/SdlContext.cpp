/*
 * Starts SDL, SDL_ttf and SDL_image for the first SdlContext alive and shuts them down with the
 * last, counting the live ones in g_contexts. Each context also starts and stops the subsystems it
 * asked for. The count is a plain int without a lock, so contexts must not be created or destroyed
 * on several threads at once.
 */
#include "platform/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

int g_contexts = 0;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " failed: " + SDL_GetError());
}

void InitLibraries() {
  // The game handles SIGTERM and SIGINT itself, headless runs too (SDL only turns them into events
  // that a headless run never polls).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(0) != 0) Fail("SDL_Init");
  if (TTF_Init() != 0) {
    SDL_Quit();
    Fail("TTF_Init");
  }
  constexpr int kFormats = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(kFormats) & kFormats) != kFormats) {
    TTF_Quit();
    SDL_Quit();
    Fail("IMG_Init (PNG, JPEG)");
  }
}

void QuitLibraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace

SdlContext::SdlContext(unsigned subsystems) {
  if (subsystems & kVideo) sdlFlags_ |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  if (subsystems & kAudio) sdlFlags_ |= SDL_INIT_AUDIO;
  if (g_contexts == 0) InitLibraries();
  ++g_contexts;
  if (sdlFlags_ && SDL_InitSubSystem(sdlFlags_) != 0) {
    // Copied before the shutdown can clear it. The destructor does not run after a constructor
    // throws, so the count is given back here.
    const std::string error = SDL_GetError();
    if (--g_contexts == 0) QuitLibraries();
    throw std::runtime_error("SDL_InitSubSystem failed: " + error);
  }
}

SdlContext::~SdlContext() {
  if (sdlFlags_) SDL_QuitSubSystem(sdlFlags_);
  if (--g_contexts == 0) QuitLibraries();
}

}  // namespace platform::sdl
