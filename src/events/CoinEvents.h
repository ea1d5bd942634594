/*
 * Defines the coin signal: a number and an animation flag, off by default.
 */
#pragma once

namespace GameEvents {

struct UpdateCoin {
  int value = 0;
  bool hasAnimation = false;
};

}  // namespace GameEvents
