#include "platform/app/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  // A record lock rather than flock: the kernel names the process that holds it.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd_, F_SETLK, &lock) == 0) return;
  if (errno != EACCES && errno != EAGAIN) {
    problem_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
    return;
  }
  struct flock holder {};
  holder.l_type = F_WRLCK;
  holder.l_whence = SEEK_SET;
  heldElsewhere_ =
      ::fcntl(fd_, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK ? holder.l_pid : -1;
  // Released between the two calls: still refused, as a start at that moment would be racing
  // the other one's.
  if (heldElsewhere_ == 0) heldElsewhere_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {
volatile std::sig_atomic_t g_raise = 0;
void OnRaise(int) {
  g_raise = 1;
}
}  // namespace

void InstallRaiseSignal() {
  struct sigaction action {};
  action.sa_handler = OnRaise;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR2, &action, nullptr);
}

bool TakeRaiseRequest() {
  if (!g_raise) return false;
  g_raise = 0;
  return true;
}

}  // namespace platform
