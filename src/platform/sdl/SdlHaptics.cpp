/*
 * Plays a short rumble on SDL's first haptic device, which is looked for once, at the first
 * Initialize or Pop, so one plugged in later is not picked up.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace platform::sdl {

SdlHaptics::~SdlHaptics() {
  if (device_) SDL_HapticClose(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  // Tells the destructor that there is a successful start to undo.
  subsystem_ = true;
  if (SDL_NumHaptics() < 1) return;
  device_ = SDL_HapticOpen(0);
  if (device_ && SDL_HapticRumbleInit(device_) != 0) {
    log::Debug("haptic device without rumble: ", SDL_GetError());
    SDL_HapticClose(device_);
    device_ = nullptr;
  }
}

void SdlHaptics::Pop() {
  if (!initialized_) Initialize();
  if (device_) SDL_HapticRumblePlay(device_, 0.6f, kPopMilliseconds);
}

}  // namespace platform::sdl
