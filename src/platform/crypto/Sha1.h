#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest Sha1(std::string_view bytes);

// Lower-case, two digits per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace platform
