#pragma once

#include "platform/audio/Haptics.h"

typedef struct _SDL_Haptic SDL_Haptic;

namespace platform::sdl {

// The first haptic device SDL finds, rumbling briefly; without one Pop() does nothing.
class SdlHaptics final : public IHaptics {
 public:
  static constexpr unsigned kPopMilliseconds = 40;

  SdlHaptics() = default;
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Initialize() override;
  void Pop() override;
  bool HasDevice() const { return device_ != nullptr; }

 private:
  bool initialized_ = false;
  bool subsystem_ = false;
  SDL_Haptic* device_ = nullptr;
};

}  // namespace platform::sdl
