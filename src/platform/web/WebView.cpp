/*
 * Converts between paths and percent-encoded file addresses, and decides whether an address names
 * something below a folder. PathOfFileUrl does the decoding and returns an empty path for what it
 * cannot read; IsFileInside turns that into false and SiteAddress into an empty string. The
 * functions keep no state.
 */
#include "platform/web/WebView.h"

#include <cctype>

namespace platform::web {
namespace {

bool Unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Encode(std::string_view text, bool keepSlash) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (Unreserved(c) || (keepSlash && c == '/')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits, then the low four: a space (0x20) becomes "%20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string FileUrl(const std::filesystem::path& file) {
  return "file://" + Encode(std::filesystem::absolute(file).lexically_normal().string(), true);
}

std::string EncodeQueryValue(std::string_view value) {
  return Encode(value, false);
}

std::filesystem::path PathOfFileUrl(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (url.substr(0, kScheme.size()) != kScheme) return {};
  url.remove_prefix(kScheme.size());
  url = url.substr(0, url.find_first_of("?#"));
  if (url.empty() || url.front() != '/') return {};  // a host, or nothing
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      path += url[i];
      continue;
    }
    // Both digits must lie before the end: "%4" gives hi = -1 and the whole address is refused,
    // while "%41" gives 4 * 16 + 1 = 65, 'A'.
    const int hi = i + 2 < url.size() ? HexValue(url[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(url[i + 2]) : -1;
    if (lo < 0) return {};
    const char c = static_cast<char>(hi * 16 + lo);
    if (c == '\0') return {};
    path += c;
    i += 2;
  }
  return std::filesystem::path(path).lexically_normal();
}

bool IsFileInside(std::string_view url, const std::filesystem::path& folder) {
  const std::filesystem::path path = PathOfFileUrl(url);
  if (path.empty() || folder.empty()) return false;
  std::error_code error;
  // Links count where they lead.
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  // With the folder /g/dist, /g/dist2/a gives "../dist2/a" and is refused, where a plain text
  // prefix test would let it in; the folder itself gives "." and is refused too.
  const std::filesystem::path relative = real.lexically_relative(root);
  return !relative.empty() && *relative.begin() != ".." && *relative.begin() != "." &&
         !relative.is_absolute();
}

std::string SiteAddress(std::string_view url, const std::filesystem::path& folder,
                        std::string_view site) {
  if (!IsFileInside(url, folder)) return "";
  // Decoding and encoding again gives the address the same spelling as `base`, so the two compare
  // as text: "a b.html" in the folder, served under "dist/", comes out as "dist/a%20b.html".
  const std::string encoded = FileUrl(PathOfFileUrl(url));
  const std::string base = FileUrl(std::filesystem::path(folder).lexically_normal());
  if (encoded.size() <= base.size() + 1 || encoded.compare(0, base.size(), base) != 0 ||
      encoded[base.size()] != '/')
    return "";
  const std::size_t tail = url.find_first_of("?#");
  return std::string(site) + encoded.substr(base.size() + 1) +
         std::string(tail == std::string_view::npos ? "" : url.substr(tail));
}

}  // namespace platform::web
