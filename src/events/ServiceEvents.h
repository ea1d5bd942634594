#pragma once

namespace GameEvents {

struct OnServicesDependencyCheckComplete {};

}  // namespace GameEvents
