/*
 * Turns linear progress t into eased progress. Evaluate picks the formula: most curves are written
 * in place, while Bounce and Elastic go through helpers. The InOut curves are two half-height
 * pieces that meet at 0.5. Nothing is stored between calls, and the meaning of k depends on the
 * curve.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Vec.h"

namespace platform {

namespace {

constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. The second is centred on 1.5/d and ends 0.5/d away, where n * (0.5/d)² +
// 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Phase shift so the wave starts at 0; amplitudes below 1 cannot reach the end and act as 1.
float ElasticShift(float& amplitude, float period) {
  // Raised through the reference, so the caller's wave uses 1 as well. Without this, asin would
  // get a value above 1 and return NaN; period / 4 is what the formula below gives for 1.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float a, float p) {
  // The ends are returned exactly, because the decaying wave is still about 0.001 high at its far
  // end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  t -= 1;
  return -(a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  // At t = 0 the shift makes the sine -1/a, so the wave cancels the 1 and the curve starts at 0.
  return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  // Now -1 to 1, with the halves meeting at 0, where both give 0.5.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p);
  return 0.5f * a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

}  // namespace

float DefaultEaseParam(Ease ease) {
  switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return kDefaultAmplitude;
    default:
      return kDefaultOvershoot;
  }
}

float Evaluate(Ease ease, float t, float k, float period) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1;
      return t * t * t + 1;
    case Ease::InOutCubic:
      if (t < 0.5f) return 4 * t * t * t;
      // Maps the second half to -1..0; at the middle 0.5 * (-1) + 1 = 0.5 matches the first half.
      t = 2 * t - 2;
      return 0.5f * t * t * t + 1;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1;
      return 1 - t * t * t * t;
    case Ease::InOutQuart:
      if (t < 0.5f) return 8 * t * t * t * t;
      t -= 1;
      return 1 - 8 * t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1;
      return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      if (t < 0.5f) return 16 * t * t * t * t * t;
      t = 2 * t - 2;
      return 0.5f * t * t * t * t * t + 1;
    case Ease::InExpo:
      // The power alone would give 2^-10 at t = 0, not 0.
      return t <= 0 ? 0 : std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * std::exp2(20 * t - 10);
      return 1 - 0.5f * std::exp2(-20 * t + 10);
    case Ease::InCirc:
      // Needs t within -1..1, or the root is NaN.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      t -= 1;
      return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      t = 2 * t - 2;
      return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InBack:
      // Negative while t < k / (k + 1), about 0.63 for the default overshoot.
      return t * t * ((k + 1) * t - k);
    case Ease::OutBack:
      t -= 1;
      return t * t * ((k + 1) * t + k) + 1;
    case Ease::InOutBack:
      // Each half is drawn at half height, so k grows to keep the default overshoot near 10% of
      // the whole range.
      k *= 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((k + 1) * t - k));
      t -= 2;
      return 0.5f * (t * t * ((k + 1) * t + k) + 2);
    case Ease::InElastic:
      return InElastic(t, k, period);
    case Ease::OutElastic:
      return OutElastic(t, k, period);
    case Ease::InOutElastic:
      return InOutElastic(t, k, period);
    case Ease::InBounce:
      // The same curve turned around both axes, so the small bounces come first.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

}  // namespace platform
