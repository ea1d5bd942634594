// A content pack holding more than level content is refused by name before the game does
// anything with it: its addresses and headers never reach a request.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/Files.h"
#include "unit/TestFolder.h"
#include "support/GameProcess.h"

namespace {

// Shows the refusal from both sides: the game ends with status 1 and its log names both files, and
// the listener the pack points to has no connection waiting.
TEST(ContentPackRefused, APackNamingItsOwnHostAndHeadersSendsNothing) {
  // A listener whose queue shows any connection the game would make.
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // The port stays 0, so the kernel picks a free one; getsockname reads it back for the address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 8), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string host = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  const std::filesystem::path work = FreshTestFolder("qw-pack-refused");
  const std::filesystem::path pack = work / "pack", shipped = QW_SOURCE_DIR "/resources";
  // The level files are the shipped ones, so the pack's content is in order and the refusal has to
  // come from the two configuration files.
  for (const char* file : {"wengine.json", "dictionary.json", "SeasonList.json"})
    platform::WriteFileAtomically(pack / file, platform::ReadFile(shipped / file));
  platform::WriteFileAtomically(pack / "dist" / "index.html", "<p>pack</p>");
  // Both url modes lead to the listener, so a request would show up whichever mode is used.
  platform::WriteFileAtomically(pack / "WebRequestUrl.json",
                                R"({"baseUrl":[{"urlMode":0,"url":")" + host +
                                    R"("},{"urlMode":1,"url":")" + host +
                                    R"("}],"urlPath":[{"name":"version","path":"version.json"},)"
                                    R"({"name":"remote_config","path":"remote-config.json"}]})");
  platform::WriteFileAtomically(pack / "HttpConfig.json",
                                R"({"Headers":[{"Key":"X-Pack","Value":"1"}],"Timout":10})");

  // The script leaves time for a request to go out, and its quit would end an accepted run
  // normally.
  const game_process::Ending run = game_process::Run(
      work / "data", "wait 1.5\nsleep 0.5\nframes 30\nquit\n", {"--content", pack.string()});
  EXPECT_EQ(run.exitCode, 1) << run.log;
  for (const char* name : {"WebRequestUrl.json", "HttpConfig.json"})
    EXPECT_NE(run.log.find(name), std::string::npos) << run.log;
  // The kernel completes connections into the queue without an accept, so one made during the run
  // would still be found now. The socket is non-blocking: an empty queue gives -1 at once.
  EXPECT_LT(::accept(listener, nullptr, nullptr), 0) << "the pack's host was asked";
  ::close(listener);
  std::filesystem::remove_all(work);
}

}  // namespace
