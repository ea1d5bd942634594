#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 for tests: canned answers by path, or the files of a folder,
// over plain TCP or TLS with a self-signed certificate made at start. It records every request.
class LoopbackServer {
 public:
  enum class Mode { Plain, Tls };

  struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double delaySeconds = 0;  // before anything is sent
    bool sendLength = true;   // false: the body just ends when the connection closes
  };

  struct Recorded {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The value of a header (name without case), if sent; Count says how often it was.
    std::optional<std::string> Header(const std::string& name) const;
    int Count(const std::string& name) const;
  };

  explicit LoopbackServer(Mode mode = Mode::Plain);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path (https in TLS mode).
  std::string Url(const std::string& path) const;
  // The certificate the TLS server presents, as PEM (empty in plain mode).
  const std::filesystem::path& certificateFile() const { return certificate_; }

  void Route(const std::string& path, Reply reply);
  // Paths without a route are looked up as files below `root` (never above it).
  void ServeFolder(std::filesystem::path root);
  std::vector<Recorded> Requests() const;
  void Stop();

 private:
  void Accept();
  void Serve(int socket);
  Reply Answer(const Recorded& request);

  Mode mode_;
  int listener_ = -1;
  int port_ = 0;
  void* tls_ = nullptr;  // SSL_CTX*
  std::filesystem::path certificate_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Reply> routes_;
  std::filesystem::path folder_;
  std::vector<Recorded> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};
