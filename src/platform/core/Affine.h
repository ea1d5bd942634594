/*
 * Builds, composes, applies and inverts 2D affine maps, where (a, b) is the image of the x axis
 * and (c, d) that of the y axis.
 */
#pragma once

#include <cmath>

#include "platform/math/Vec.h"

namespace platform {

// 2D affine map: [a c tx; b d ty]. Enough for position, rotation about z and scale.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Trs(Vec2 t, float degrees, Vec2 s) {
    const float r = degrees * kPi / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The right operand acts first: (m * o).Apply(p) works like m.Apply(o.Apply(p)), so the order of
  // the factors matters.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on one axis makes det 0; the identity is returned instead of dividing by it.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace platform
