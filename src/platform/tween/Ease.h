#pragma once

namespace platform {

// Robert Penner's easing curves. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot
// in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;  // Back: about 10% past the end
inline constexpr float kDefaultAmplitude = 1.0f;      // Elastic; values below 1 act as 1
inline constexpr float kDefaultPeriod = 0.3f;         // Elastic

// The first parameter of an ease when the caller gives none: the overshoot for Back curves, the
// amplitude for Elastic ones (ignored by the rest).
float DefaultEaseParam(Ease ease);

// `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude; `period` is Elastic only.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period = kDefaultPeriod);
inline float Evaluate(Ease ease, float t) {
  return Evaluate(ease, t, DefaultEaseParam(ease), kDefaultPeriod);
}

}  // namespace platform
