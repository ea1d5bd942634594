// Serves a folder over HTTP on 127.0.0.1 until SIGTERM or SIGINT, for end-to-end runs:
//   quorvel-test-server --root DIR --port-file FILE
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/LoopbackServer.h"

int main(int argc, char** argv) {
  std::filesystem::path root, portFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--root")
      root = argv[i + 1];
    else if (flag == "--port-file")
      portFile = argv[i + 1];
  }
  if (root.empty() || portFile.empty() || !std::filesystem::is_directory(root)) {
    std::fprintf(stderr, "usage: quorvel-test-server --root DIR --port-file FILE\n");
    return 2;
  }
  // Blocked before the server's threads start, so only sigwait below sees them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  LoopbackServer server;
  server.ServeFolder(root);
  // Written whole and renamed, so a reader never sees half a number.
  const auto partial = portFile.string() + ".part";
  std::ofstream(partial) << server.port() << "\n";
  std::filesystem::rename(partial, portFile);

  int received = 0;
  sigwait(&stop, &received);
  server.Stop();
  return 0;
}
