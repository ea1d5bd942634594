#pragma once

#include "platform/math/Vec.h"

namespace scenes {

// Places that more than one material builds against, so a part placed beside another follows it
// when it moves. Reference units; header places from the top edge (y negative, down) and from
// the side named.
namespace SharedLayout {

// The header of the level and review screens: from the left, the way back, pause and the level's
// title; from the right, the coin counter with the skip control beside it.
inline constexpr float kHeaderButton = 64;  // the side of its round buttons
inline constexpr float kHeaderButtonY = -70;
inline constexpr float kBackX = 52;  // from the left edge
inline constexpr float kHeaderButtonGap = 16;
inline constexpr float kPauseX = kBackX + kHeaderButton + kHeaderButtonGap;
inline constexpr platform::Vec2 kTitleSize{244, 80};
inline constexpr float kTitleGap = 10;  // from the pause button
inline constexpr float kTitleX = kPauseX + kHeaderButton / 2 + kTitleGap + kTitleSize.x / 2;

inline constexpr platform::Vec2 kCoinCounterSize{200, 72};
inline constexpr float kCoinCounterInset = 20;  // from the right edge
inline constexpr platform::Vec2 kCoinCounterAt{-kCoinCounterInset - kCoinCounterSize.x / 2, -72};
inline constexpr float kSkipControl = 64;
inline constexpr float kSkipGap = 10;  // from the coin counter
inline constexpr platform::Vec2 kSkipControlAt{
    kCoinCounterAt.x - kCoinCounterSize.x / 2 - kSkipGap - kSkipControl / 2, -66};

// The menu's bottom bar, whose pages keep their lists above it.
inline constexpr float kMenuBarHeight = 150;

}  // namespace SharedLayout

}  // namespace scenes
