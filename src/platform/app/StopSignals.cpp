#include "platform/app/StopSignals.h"

#include <csignal>
#include <initializer_list>
#include <stdexcept>

namespace platform {

namespace {

volatile std::sig_atomic_t g_signal = 0;

void OnStop(int signal) {
  if (g_signal != 0) {
    // Asked twice: restore the default and let the signal end the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  g_signal = signal;
}

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT})
    if (sigaction(signal, &action, nullptr) != 0)
      throw std::runtime_error("cannot install the stop signal handlers");
}

int StopSignalReceived() {
  return g_signal;
}

}  // namespace platform
