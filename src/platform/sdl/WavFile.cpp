/*
 * Builds a complete WAV image in memory, a 44-byte header and then the samples, before the atomic
 * file writer is called; exceptions from either step become a logged false.
 */
#include "platform/sdl/WavFile.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/store/Files.h"

namespace platform::sdl {

namespace {
void Put(std::string& out, std::uint32_t value, int bytes) {
  // Shifting puts the lowest byte first whatever the host's byte order: 0x1234 in 2 bytes becomes
  // 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + data);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36: 100 samples give 236.
  Put(out, 36 + data, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, 1, 2);
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate) * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, data, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              int rate) {
  try {
    WriteFileAtomically(file, EncodeWav(samples, rate));
    return true;
  } catch (const std::exception& error) {
    log::Warning("speech: ", error.what());
    return false;
  }
}

}  // namespace platform::sdl
