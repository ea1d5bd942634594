// What a download host answers, byte for byte (status line, headers, body), through the game's
// request client: a loopback server gives the input as the answer to every connection, so a
// Location in it is followed back to the same server. Every "{port}" in the input becomes the
// server's port, so a redirect can name the same server under another host name (localhost).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FuzzCheck.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/text/Ascii.h"

namespace {

using platform::http::CurlHttpClient;

// Given to the client as its response limit and checked again on the body it returns, so both
// sides of the test use one number.
constexpr std::size_t kCap = 4096;
constexpr int kRedirects = 3;

// One request as it arrived: its Host header and whether it carried the game's headers.
struct Arrived {
  // Stays empty when the request has no Host line, which the final check counts as another host.
  std::string host;
  bool gameHeaders = false;
};

// One detached thread serves connections one after another, while the fuzzing thread sets the
// answer and reads the arrivals. The mutex guards `answer_` and `arrived_`, the two members both
// threads touch after start-up.
class Server {
 public:
  Server() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    // The address was bound with port 0, so the system picked a free port; reading the address
    // back is how the number becomes known. This comes before the thread starts, so `port_` needs
    // no lock.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Accept(); });
    thread_.detach();  // lives as long as the process
  }
  int port() const { return port_; }
  // Clearing the arrivals under the same lock as the new answer ties the recorded list to the
  // current input.
  void Answer(std::string bytes) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(bytes);
    arrived_.clear();
  }
  std::vector<Arrived> Arrivals() {
    std::lock_guard lock(mutex_);
    return arrived_;
  }

 private:
  void Accept() {
    for (;;) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      // A client that connects but stays silent would otherwise block the only serving thread;
      // after two seconds `recv` fails and the loop moves on.
      timeval wait{2, 0};
      ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
      std::string request;
      char buffer[4096];
      // The whole request is searched each time, so a blank line split between two reads is still
      // found.
      while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      Arrived arrived;
      // The first line break ends the request line, so headers start after it. In "GET
      // /version.json HTTP/1.1" the break is at 26 and the first header starts at 28.
      std::size_t at = request.find("\r\n");
      while (at != std::string::npos && at + 2 < request.size()) {
        const std::size_t end = request.find("\r\n", at + 2);
        // Without a further line break `end` is npos; the length is then huge, `substr` cuts it to
        // what remains, and the loop ends.
        const std::string line = request.substr(at + 2, end - at - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
          const std::string name = line.substr(0, colon);
          std::string value = line.substr(colon + 1);
          while (!value.empty() && value.front() == ' ') value.erase(0, 1);
          if (platform::ascii::SameIgnoringCase(name, "Host")) arrived.host = value;
          if (platform::ascii::SameIgnoringCase(name, "Device-Id") ||
              platform::ascii::SameIgnoringCase(name, "App-Version"))
            arrived.gameHeaders = true;
        }
        at = end;
      }
      std::string answer;
      {
        // The request is recorded before any byte is sent, so a client holding a response finds
        // its request already in the list.
        std::lock_guard lock(mutex_);
        arrived_.push_back(arrived);
        answer = answer_;
      }
      // `send` may take only part of the answer. MSG_NOSIGNAL turns a connection the client has
      // closed into an error here instead of a signal that would end the process.
      for (std::size_t sent = 0; sent < answer.size();) {
        const ssize_t put =
            ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) break;
        sent += static_cast<std::size_t>(put);
      }
      ::shutdown(client, SHUT_WR);
      ::close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
  std::vector<Arrived> arrived_;
  std::thread thread_;
};

CurlHttpClient::Settings Small() {
  CurlHttpClient::Settings settings;
  settings.maxResponseBytes = kCap;
  settings.maxRedirects = kRedirects;
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  static CurlHttpClient client(Small());
  const std::string port = std::to_string(server.port());
  std::string answer(fuzz::Text(data, size));
  // The search resumes at the inserted digits, which hold no brace, so it cannot loop on its own
  // output.
  for (std::size_t at = 0; (at = answer.find("{port}", at)) != std::string::npos;)
    answer.replace(at, 6, port);
  server.Answer(answer);

  platform::http::Request request;
  request.url = "http://127.0.0.1:" + port + "/version.json";
  request.headers = {{"App-Version", "0.1.0"}, {"Device-Id", "fuzz"}};
  request.timeoutSeconds = 5;
  std::optional<platform::http::Response> response;
  client.Send(request, [&](platform::http::Response r) { response = std::move(r); });
  // The callback writes to a local by reference, so the function must not go on until it has run.
  while (!response) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }

  const platform::http::Response& r = *response;
  QW_FUZZ_CHECK(r.ok == r.error.empty());
  QW_FUZZ_CHECK(!r.ok || (r.status >= 200 && r.status < 300));
  QW_FUZZ_CHECK(r.body.size() <= kCap);
  QW_FUZZ_CHECK(r.status != 0 || r.body.empty());
  const std::vector<Arrived> arrived = server.Arrivals();
  // One first request plus at most three redirects gives four arrivals.
  QW_FUZZ_CHECK(!arrived.empty() && arrived.size() <= 1 + kRedirects);
  // The game's headers reach only the host they were sent to.
  const std::string home = "127.0.0.1:" + port;
  bool left = false;
  for (const Arrived& a : arrived) {
    left = left || a.host != home;
    QW_FUZZ_CHECK(!left || !a.gameHeaders);
  }
  return 0;
}
