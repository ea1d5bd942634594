#pragma once

#include <cstdint>

namespace platform {

// The frame clocks. The engine advances them once per frame; game code reads them like a
// clock on the wall. Scaled time stops when the time scale is 0, unscaled time does not.
class Time {
 public:
  static float DeltaTime() { return delta_; }
  static float UnscaledDeltaTime() { return unscaledDelta_; }
  static double Now() { return time_; }
  static double UnscaledNow() { return unscaledTime_; }
  static float TimeScale() { return scale_; }
  static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  static std::int64_t FrameCount() { return frames_; }

  // Engine side.
  static void Advance(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frames_;
  }
  static void Reset() {
    delta_ = unscaledDelta_ = 0;
    time_ = unscaledTime_ = 0;
    scale_ = 1;
    frames_ = 0;
  }

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline std::int64_t frames_ = 0;
};

}  // namespace platform
