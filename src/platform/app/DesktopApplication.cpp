/*
 * Settles where player data lives and which device identifier the run uses, both in the
 * constructor. The folder is made first because the identifier is kept in a file inside it.
 * Failing to make the folder is fatal, while failing to save the identifier is only logged.
 */
#include "platform/app/DesktopApplication.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/store/Files.h"

namespace platform {

std::filesystem::path DesktopApplication::DefaultDataDir() {
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "quorvel-words";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/quorvel-words";
  return std::filesystem::current_path() / "quorvel-words-data";
}

namespace {
std::string NewDeviceId() {
  std::random_device rd;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) {
    // Dashes before digits 8, 12, 16 and 20 give groups of 8-4-4-4-12, so 32 digits and 4 dashes
    // make the 36 characters the constructor checks for.
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += "0123456789abcdef"[hex(rd)];
  }
  return id;
}
}  // namespace

DesktopApplication::DesktopApplication(std::filesystem::path dataDir)
    : dataDir_(dataDir.empty() ? DefaultDataDir() : std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec)
    throw std::runtime_error("cannot create data folder " + dataDir_.string() + ": " +
                             ec.message());
  const auto idFile = dataDir_ / "device-id";
  std::ifstream in(idFile);
  std::getline(in, deviceId_);
  // A missing file leaves the string empty, so a first run and a cut-off file both get a new id.
  if (deviceId_.size() != 36) {
    deviceId_ = NewDeviceId();
    // A torn write would give the device a new identity on every start.
    try {
      WriteFileAtomically(idFile, deviceId_ + '\n');
    } catch (const FileError& e) {
      log::Error(e.what(), "; the device id lasts this run only");
    }
  }
}

}  // namespace platform
