#pragma once

#include "platform/math/Vec.h"

namespace scenes {

// The game's palette: calm blue-violet night behind everything, cream tiles, gold coins, teal
// accents, white cards.
namespace Theme {
using platform::Color;
inline constexpr Color kSkyTop = Color::Hex(0x3A2A7A);
inline constexpr Color kSkyBottom = Color::Hex(0x140F33);
inline constexpr Color kCream = Color::Hex(0xFFF3D9);
inline constexpr Color kCreamShadow = Color::Hex(0xD9BE8F);
inline constexpr Color kGold = Color::Hex(0xF6B93B);
inline constexpr Color kTeal = Color::Hex(0x2EC4B6);
inline constexpr Color kTealDark = Color::Hex(0x1D8F85);
inline constexpr Color kInk = Color::Hex(0x2B2150);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kSoftWhite = Color::Hex(0xFFFFFF, 0.72f);
inline constexpr Color kDisabled = Color::Hex(0x8C86A8);
}  // namespace Theme

}  // namespace scenes
