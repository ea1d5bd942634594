/*
 * Serves HTTP to tests on a loopback port, plain or over TLS with a certificate made on the spot.
 * One thread accepts connections and starts a thread for each, which reads a single request,
 * records it, answers from a route or the served folder, and closes. A mutex guards the routes,
 * the folder, the recorded requests and the list of threads, so tests may change routes while the
 * server runs. Stopping ends the accepting thread first and then waits for the connections still
 * running.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include "platform/text/Ascii.h"

namespace {

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      // Other codes get a filler phrase, as in "503 Status"; HTTP clients go by the number.
      return "Status";
  }
}

// A key and a certificate for 127.0.0.1 and localhost, signed by themselves, a day long.
SSL_CTX* MakeTlsContext(const std::filesystem::path& pemFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("cannot make a test key");
  // The field counts from zero, so 2 means X.509 version 3, the one that allows the extensions
  // below.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a minute ago, so a small difference in clocks does not make it too new.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  // Clients match the host against the alternative names, where an address needs an IP entry. The
  // CA flag and the signing usage let a client take the written file as its trust root.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                            std::pair{NID_key_usage, "digitalSignature,keyCertSign"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signed last, because the signature covers the fields and extensions set above.
  X509_sign(cert, key, EVP_sha256());

  FILE* out = std::fopen(pemFile.c_str(), "w");
  if (!out) throw std::runtime_error("cannot write " + pemFile.string());
  // The file holds just the certificate, for clients to trust; the key stays in memory.
  PEM_write_X509(out, cert);
  std::fclose(out);

  SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(tls, cert);
  SSL_CTX_use_PrivateKey(tls, key);
  // The context holds its own references to both, so releasing these leaves it usable.
  X509_free(cert);
  EVP_PKEY_free(key);
  return tls;
}

// One connection, plain or TLS.
class Stream {
 public:
  Stream(int socket, SSL_CTX* tls) : socket_(socket) {
    if (tls) {
      ssl_ = SSL_new(tls);
      SSL_set_fd(ssl_, socket);
      // The handshake runs on the connection's own thread, so a slow client does not hold up
      // accepting others.
      if (SSL_accept(ssl_) != 1) ok_ = false;
    }
  }
  ~Stream() {
    if (ssl_) {
      // OpenSSL does not allow a shutdown after a failed handshake, so that case goes straight to
      // freeing.
      if (ok_) SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    ::close(socket_);
  }
  bool ok() const { return ok_; }
  long Read(char* data, int size) {
    return ssl_ ? SSL_read(ssl_, data, size) : ::recv(socket_, data, size, 0);
  }
  void Write(const std::string& bytes) {
    std::size_t sent = 0;
    // A send may take just part of the bytes, so the rest is offered again until all are gone.
    // MSG_NOSIGNAL turns a closed peer into an error result instead of a SIGPIPE that would end
    // the test process.
    while (sent < bytes.size()) {
      const long n = ssl_ ? SSL_write(ssl_, bytes.data() + sent, int(bytes.size() - sent))
                          : ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client went away (time-out, refused size)
      sent += static_cast<std::size_t>(n);
    }
  }

 private:
  int socket_;
  SSL* ssl_ = nullptr;
  bool ok_ = true;
};

}  // namespace

std::optional<std::string> LoopbackServer::Recorded::Header(const std::string& name) const {
  // The first match wins when a header is repeated; Count tells how often it came.
  for (const auto& [k, v] : headers)
    if (platform::ascii::SameIgnoringCase(k, name)) return v;
  return std::nullopt;
}

int LoopbackServer::Recorded::Count(const std::string& name) const {
  int n = 0;
  for (const auto& h : headers) n += platform::ascii::SameIgnoringCase(h.first, name);
  return n;
}

LoopbackServer::LoopbackServer(Mode mode) : mode_(mode) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("no socket for the loopback server");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, and getsockname then reads back which it was.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the loopback server cannot listen");
  port_ = ntohs(address.sin_port);
  if (mode_ == Mode::Tls) {
    // Process id and port in the name keep servers that run at the same time from sharing a file.
    certificate_ =
        std::filesystem::temp_directory_path() /
        ("qw-loopback-" + std::to_string(::getpid()) + "-" + std::to_string(port_) + ".pem");
    tls_ = MakeTlsContext(certificate_);
  }
  // Started last, as the thread uses the listener and the TLS context set up above.
  acceptor_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
  // The connection threads use the TLS context, so they must have ended before it is freed.
  Stop();
  if (tls_) SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
  if (!certificate_.empty()) std::filesystem::remove(certificate_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string(mode_ == Mode::Tls ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Route(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

void LoopbackServer::ServeFolder(std::filesystem::path root) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(root);
}

std::vector<LoopbackServer::Recorded> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Stop() {
  // Only the first call does the work, so a test may stop the server itself and the destructor's
  // call then returns at once.
  if (stopping_.exchange(true)) return;
  // Once this thread is joined, no new connection can be added to the list taken below.
  if (acceptor_.joinable()) acceptor_.join();
  ::close(listener_);
  std::vector<std::thread> running;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but joined without it: a connection thread needs the same mutex to
    // record and answer, and would otherwise wait forever.
    running.swap(connections_);
  }
  for (auto& t : running) t.join();
}

void LoopbackServer::Accept() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    // Wakes at least every 50 ms to look at the stop flag, where a bare accept could block with no
    // client coming.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket < 0) continue;
    // A read that gets nothing for 5 s fails, so a silent client cannot keep Stop waiting without
    // end.
    timeval limit{5, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, socket] { Serve(socket); });
  }
}

void LoopbackServer::Serve(int socket) {
  Stream stream(socket, static_cast<SSL_CTX*>(tls_));
  if (!stream.ok()) return;
  std::string data;
  char buffer[16384];
  std::size_t end = std::string::npos;
  // The head may arrive in pieces, so the blank line that ends it is searched for after each read.
  while ((end = data.find("\r\n\r\n")) == std::string::npos) {
    const long n = stream.Read(buffer, sizeof buffer);
    if (n <= 0) return;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  Recorded request;
  std::istringstream head(data.substr(0, end));
  std::string line;
  std::getline(head, line);
  // "GET /a?b=1 HTTP/1.1" gives the method GET and the target /a?b=1; the version is dropped.
  std::istringstream(line) >> request.method >> request.target;
  std::size_t contentLength = 0;
  while (std::getline(head, line)) {
    // Lines are split at the newline, which leaves the carriage return on all but the last, whose
    // ending was cut off with the blank line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    // Drops leading spaces; a value of nothing but spaces becomes empty.
    value.erase(0, value.find_first_not_of(' '));
    request.headers.emplace_back(line.substr(0, colon), value);
    if (platform::ascii::SameIgnoringCase(request.headers.back().first, "Content-Length"))
      contentLength = std::stoul(value);
  }
  // The reads for the head may already have brought part of the body, so it starts with what
  // follows the 4 bytes of the blank line.
  request.body = data.substr(end + 4);
  while (request.body.size() < contentLength) {
    const long n = stream.Read(buffer, sizeof buffer);
    // A client that stops early leaves a short body, which is still recorded and answered.
    if (n <= 0) break;
    request.body.append(buffer, static_cast<std::size_t>(n));
  }
  {
    std::lock_guard lock(mutex_);
    // Recorded before the delay and the reply, so a request shows up even if its client gives up
    // waiting.
    requests_.push_back(request);
  }
  const Reply reply = Answer(request);
  const auto due =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
  // Waits in slices of 10 ms so that Stop can cut a long delay short.
  while (!stopping_ && std::chrono::steady_clock::now() < due)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                    "\r\nConnection: close\r\n";
  // Without the length, the client learns where the body ends from the connection closing.
  if (reply.sendLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
  out += "\r\n" + reply.body;
  stream.Write(out);
}

LoopbackServer::Reply LoopbackServer::Answer(const Recorded& request) {
  // The query and fragment are cut off, so /a?b=1 finds the route /a; with neither present the
  // whole target is kept.
  const std::string path = request.target.substr(0, request.target.find_first_of("?#"));
  std::filesystem::path root;
  {
    std::lock_guard lock(mutex_);
    // A route wins over a file of the same path. The folder is copied under the lock so that the
    // file can be read without holding it.
    if (auto it = routes_.find(path); it != routes_.end()) return it->second;
    root = folder_;
  }
  Reply missing{404, "not found", {}, 0, true};
  if (root.empty() || path.empty() || path[0] != '/' || path.find("..") != std::string::npos)
    return missing;
  // The leading slash must go: joining a path that starts with one would replace the root instead
  // of extending it.
  const auto file = root / path.substr(1);
  std::ifstream in(file, std::ios::binary);
  if (!std::filesystem::is_regular_file(file) || !in) return missing;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return {200, bytes.str(), {{"Content-Type", "application/octet-stream"}}, 0, true};
}
