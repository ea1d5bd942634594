#include "tools/TextEncoding.h"

#include <iconv.h>

#include <cerrno>

#include "platform/text/Utf8.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

enum class Encoding { Utf8, Utf16Le, Utf16Be };

// Dictionaries hold ASCII headwords, tabs and line ends: in UTF-16 every one of them has a zero
// byte, on the odd side for little-endian and the even side for big-endian. UTF-8 text never
// holds a zero byte.
Encoding Detect(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE") return Encoding::Utf16Le;
  if (bytes.substr(0, 2) == "\xFE\xFF") return Encoding::Utf16Be;
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') ++(i % 2 ? odd : even);
  // UTF-16 of such text has a zero byte in most pairs; a stray zero or two in UTF-8 does not
  // make it UTF-16.
  if ((even + odd) * 8 < bytes.size() / 2) return Encoding::Utf8;
  return odd >= even ? Encoding::Utf16Le : Encoding::Utf16Be;
}

std::string FromUtf16(std::string_view bytes, const char* encoding, std::string_view source) {
  const iconv_t cd = iconv_open("UTF-8", encoding);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw ToolError(std::string("this system cannot convert ") + encoding + " (iconv)");
  std::string out(bytes.size() * 2 + 16, '\0');  // 2 bytes of UTF-16 give at most 3 of UTF-8
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
  const int error = errno;
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) {
    const std::size_t at = bytes.size() - inLeft;
    throw ToolError(std::string(source) + ": not valid " + encoding + " at byte " +
                    std::to_string(at) +
                    (error == EINVAL ? " (the file ends inside a character)" : ""));
  }
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string DecodeText(std::string_view bytes, std::string_view source) {
  std::string text;
  switch (Detect(bytes)) {
    case Encoding::Utf16Le:
      if (bytes.substr(0, 2) == "\xFF\xFE") bytes.remove_prefix(2);
      text = FromUtf16(bytes, "UTF-16LE", source);
      break;
    case Encoding::Utf16Be:
      if (bytes.substr(0, 2) == "\xFE\xFF") bytes.remove_prefix(2);
      text = FromUtf16(bytes, "UTF-16BE", source);
      break;
    case Encoding::Utf8:
      if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
      text = bytes;
      ForEachLine(text, [&](std::string_view line, int number) {
        const std::string at = std::string(source) + ":" + std::to_string(number);
        if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
          throw ToolError(at + ": a NUL byte (0x00) at column " + std::to_string(nul + 1) +
                          " in UTF-8 text; text files hold none");
        if (!platform::Utf8IsValid(line)) throw ToolError(at + ": not valid UTF-8 (nor UTF-16)");
      });
      break;
  }
  return text;
}

}  // namespace tools
