#pragma once

namespace RemoteConfig {

// The asset stores these numbers.
enum class Type { String = 0, Double = 1, Long = 2, Bool = 3 };

}  // namespace RemoteConfig
