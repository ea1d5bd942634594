/*
 * Pins the easing curves to numbers worked out by hand. Every curve has to run from 0 to 1, chosen
 * points must match their formulas, the exponential curves must hit their ends exactly, and the
 * overshoot of OutBack must follow its parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it relies on values without gaps and on InOutBounce being the
  // last; a curve added after it would be left out.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6) << "ease " << i;
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << "ease " << i;
  }
}

struct EaseCase {
  Ease ease;
  float t, param, period, expected;
};

TEST(Ease, ValuesMatchThePennerCurves) {
  // InBounce mirrors OutBounce, so their values at 0.5 add up to 1: 0.765625 + 0.234375.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, kDefaultOvershoot, kDefaultPeriod, 0.25f},
      {Ease::OutQuad, 0.5f, kDefaultOvershoot, kDefaultPeriod, 0.75f},
      {Ease::InOutQuad, 0.25f, kDefaultOvershoot, kDefaultPeriod, 0.125f},
      {Ease::InOutCubic, 0.25f, kDefaultOvershoot, kDefaultPeriod, 0.0625f},
      {Ease::InOutCubic, 0.75f, kDefaultOvershoot, kDefaultPeriod, 0.9375f},
      {Ease::OutBounce, 0.5f, kDefaultOvershoot, kDefaultPeriod, 0.765625f},
      {Ease::InBounce, 0.5f, kDefaultOvershoot, kDefaultPeriod, 0.234375f},
      // 1 + 2^-5 * sin(5pi/6)
      {Ease::OutElastic, 0.5f, 1, 0.3f, 1.015625f},
      // Amplitudes below 1 cannot reach the end value and behave as 1.
      {Ease::OutElastic, 0.5f, 0.5f, 0.3f, 1.015625f},
      // Amplitude 2, period 0.4: the shift is 0.4/12, so 1 + 2 * 2^-5 * sin(pi/3).
      {Ease::OutElastic, 0.5f, 2, 0.4f, 1.0541266f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t, c.param, c.period), c.expected, 1e-5)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, ExpoEndpointsAreExact) {
  // The bare formula 2^(10(t-1)) gives about 0.001 at 0, so the ends need values of their own.
  // Hence EXPECT_EQ with no tolerance.
  EXPECT_EQ(Evaluate(Ease::InExpo, 0), 0.0f);
  EXPECT_EQ(Evaluate(Ease::OutExpo, 0), 0.0f);
  EXPECT_EQ(Evaluate(Ease::OutExpo, 1), 1.0f);
  EXPECT_EQ(Evaluate(Ease::InOutExpo, 0), 0.0f);
  EXPECT_EQ(Evaluate(Ease::InOutExpo, 1), 1.0f);
}

float Peak(Ease ease, float param) {
  float peak = 0;
  // With 1001 samples the highest one lies well within the 1e-3 tolerance of the true peak.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(ease, i / 1000.0f, param));
  return peak;
}

TEST(Ease, OutBackOvershootsByItsParameter) {
  // The peak of OutBack is 1 + 4s^3 / (27 (s+1)^2).
  EXPECT_NEAR(Peak(Ease::OutBack, kDefaultOvershoot), 1.1f, 1e-3);
  // For s = 3 this is 1 + 108 / (27 * 16) = 1.25.
  EXPECT_NEAR(Peak(Ease::OutBack, 3), 1.25f, 1e-3);
}

}  // namespace
}  // namespace platform
