#include "platform/app/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "platform/log/Log.h"

extern char** environ;

namespace platform {

bool XdgOpenLauncher::Open(const std::string& url) {
  // "--" is not understood by xdg-open; an address that starts with "-" is refused instead.
  if (url.empty() || url.front() == '-') return false;
  std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    log::Warning("could not start xdg-open (error ", error, ")");
    return false;
  }
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace platform
