#pragma once

namespace GameEvents {

struct FinishTutorialLevel1Part1 {};

}  // namespace GameEvents
