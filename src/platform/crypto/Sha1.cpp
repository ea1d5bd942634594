/*
 * Hashes bytes with OpenSSL's digest interface and turns bytes into hex text. The two functions
 * are independent; a digest can be passed to the hex one as a span.
 */
#include "platform/crypto/Sha1.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {

Sha1Digest Sha1(std::string_view bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Sha1Digest digest{};
  unsigned int size = 0;
  // The steps run in order and stop at the first failure, so a partly filled digest is never
  // returned; the context is freed on the throwing path too.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &size) != 1 || size != digest.size()) {
    throw std::runtime_error("SHA-1: OpenSSL digest failed");
  }
  return digest;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
  }
  return out;
}

}  // namespace platform
