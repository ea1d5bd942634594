#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::sdl {

// 16-bit mono PCM in a RIFF file.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int rate);

// Writes the clip beside `file` and renames it into place only once every byte is on the disk,
// so a full disk leaves no clip, and no part of one, rather than a short clip that plays cut.
// False (logged) when it could not.
bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              int rate);

}  // namespace platform::sdl
