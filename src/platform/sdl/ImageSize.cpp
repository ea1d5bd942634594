/*
 * Reads a picture's claimed dimensions from its leading bytes or root tag without decoding any
 * pixels. The signature picks one of three parsers, each of which fills in either a size or a
 * problem text, never both. The SVG parser isolates the root tag, then pulls attributes from it
 * and converts their lengths to pixels. A size that was read is not yet an acceptable one: zero or
 * huge values come back as they stand, and a separate check judges them against the limits.
 */
#include "platform/sdl/ImageSize.h"
#include "platform/text/FloatChars.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace platform::sdl {

namespace {

// Big-endian, as PNG and JPEG store numbers: bytes 01 2C give 300. The cast to unsigned char keeps
// bytes from 80 up from being sign-extended into the result. Nothing is bounds-checked here, so
// callers must make sure that at + bytes fits.
std::uint32_t Be(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

ImageSize Png(std::string_view b) {
  ImageSize out;
  out.format = ImageFormat::Png;
  // Eight signature bytes and a four-byte chunk length put the chunk name at 12, the width at 16
  // and the height at 20, so 24 bytes are enough.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") {
    out.problem = "the PNG header is cut short or damaged";
    return out;
  }
  out.width = Be(b, 16, 4);
  out.height = Be(b, 20, 4);
  return out;
}

ImageSize Jpeg(std::string_view b) {
  ImageSize out;
  out.format = ImageFormat::Jpeg;
  // Starts after the two-byte start-of-image marker. On each round `at` stands on an FF; the inner
  // loop also passes repeated FF fill bytes and stops on the marker code.
  std::size_t at = 2;
  while (at < b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) break;
    while (at < b.size() && static_cast<unsigned char>(b[at]) == 0xFF) ++at;
    if (at >= b.size()) break;
    const auto marker = static_cast<unsigned char>(b[at]);
    // These markers stand alone, with no length field to skip by.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      ++at;
      continue;
    }
    // End of image or start of scan: no frame header came before the data. The size test protects
    // the two length bytes read next.
    if (marker == 0xD9 || marker == 0xDA || at + 2 >= b.size()) break;
    const std::uint32_t length = Be(b, at + 1, 2);
    // Every start-of-frame marker but DHT (C4), JPG (C8) and DAC (CC) carries the size.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // From the marker code, the length takes offsets 1 and 2, the sample precision 3, the height
      // 4 and 5, the width 6 and 7.
      if (at + 7 >= b.size()) break;
      out.height = Be(b, at + 4, 2);
      out.width = Be(b, at + 6, 2);
      return out;
    }
    // The length counts its own two bytes, so a smaller one is damaged. With the marker code at 3
    // and a length of 16, the next segment starts at 3 + 1 + 16 = 20.
    if (length < 2) break;
    at += 1 + length;
  }
  out.problem = "the JPEG has no frame header before its data";
  return out;
}

bool Space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A length in pixels at 96 per inch; nullopt for a relative or unknown unit, or none at all.
std::optional<double> Pixels(std::string_view text) {
  while (!text.empty() && Space(text.front())) text.remove_prefix(1);
  while (!text.empty() && Space(text.back())) text.remove_suffix(1);
  double value = 0;
  const auto [end, ec] = FromChars(text.data(), text.data() + text.size(), value);
  // Zero and negative lengths count as absent too, which lets the caller fall back to the viewBox.
  if (ec != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
  // Whatever follows the number must equal a listed unit exactly: "10mm" gives about 37.8, while
  // "10 mm", "10MM" and "100%" give nothing.
  const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
  const std::pair<std::string_view, double> units[] = {
      {"", 1},    {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
      {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}};
  for (const auto& [name, scale] : units)
    if (unit == name) return value * scale;
  return std::nullopt;
}

// The value of `name` among the root element's attributes, if present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while (at < tag.size()) {
    while (at < tag.size() && Space(tag[at])) ++at;
    const std::size_t nameStart = at;
    while (at < tag.size() && tag[at] != '=' && !Space(tag[at])) ++at;
    const std::string_view key = tag.substr(nameStart, at - nameStart);
    while (at < tag.size() && Space(tag[at])) ++at;
    if (at >= tag.size() || tag[at] != '=') {
      ++at;
      continue;
    }
    ++at;
    while (at < tag.size() && Space(tag[at])) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
    const char quote = tag[at++];
    // A value ends only at the same kind of quote that opened it, so the other kind may appear
    // inside. The returned view points into the tag and lives no longer than the picture's bytes.
    const std::size_t close = tag.find(quote, at);
    if (close == std::string_view::npos) return std::nullopt;
    if (key == name) return tag.substr(at, close - at);
    at = close + 1;
  }
  return std::nullopt;
}

ImageSize Svg(std::string_view b) {
  ImageSize out;
  out.format = ImageFormat::Svg;
  // The root is the first element after the prolog, comments and doctype.
  std::size_t start = 0;
  for (;;) {
    start = b.find('<', start);
    if (start == std::string_view::npos) break;
    const std::string_view rest = b.substr(start);
    const std::size_t skip = rest.starts_with("<!--") ? rest.find("-->")
                             : rest.starts_with("<?") ? rest.find("?>")
                             : rest.starts_with("<!") ? rest.find('>')
                                                      : 0;
    // A skip of 0 can only mean an element, because a '<' stands at position 0 and no terminator
    // is found there. An unterminated comment or declaration gives npos and ends the search.
    if (skip == 0) break;
    start = skip == std::string_view::npos ? std::string_view::npos : start + skip + 1;
    if (start == std::string_view::npos) break;
  }
  if (start == std::string_view::npos || b.substr(start, 4) != "<svg" ||
      (start + 4 < b.size() && !Space(b[start + 4]) && b[start + 4] != '>' &&
       b[start + 4] != '/')) {
    out.problem = "the SVG does not start with an <svg> element";
    return out;
  }
  start += 4;
  // The tag ends at the first '>' outside quotes.
  std::size_t end = start;
  // Holds the open quote character, or 0 outside quotes, so a '>' within an attribute value does
  // not cut the tag short.
  char quote = 0;
  for (; end < b.size(); ++end) {
    if (quote) {
      if (b[end] == quote) quote = 0;
    } else if (b[end] == '"' || b[end] == '\'') {
      quote = b[end];
    } else if (b[end] == '>') {
      break;
    }
  }
  const std::string_view tag = b.substr(start, end - start);
  // As the SVG loader does: width and height where given in absolute units, else the
  // viewBox's, side by side.
  std::optional<double> width, height, boxWidth, boxHeight;
  if (auto w = Attribute(tag, "width")) width = Pixels(*w);
  if (auto h = Attribute(tag, "height")) height = Pixels(*h);
  if (auto box = Attribute(tag, "viewBox")) {
    // Copied because the commas are overwritten with spaces, leaving one kind of separator to
    // skip. Only the third and fourth numbers, the box's width and height, are used.
    std::string numbers(*box);
    for (char& c : numbers)
      if (c == ',') c = ' ';
    double v[4];
    const char* p = numbers.data();
    const char* last = numbers.data() + numbers.size();
    int n = 0;
    for (; n < 4; ++n) {
      while (p < last && Space(*p)) ++p;
      const auto [next, ec] = FromChars(p, last, v[n]);
      if (ec != std::errc()) break;
      p = next;
    }
    if (n == 4 && std::isfinite(v[2]) && std::isfinite(v[3]) && v[2] > 0 && v[3] > 0) {
      boxWidth = v[2];
      boxHeight = v[3];
    }
  }
  // Each side falls back on its own, without keeping proportions: width="48" with a viewBox of 0 0
  // 24 24 gives 48x24.
  if (!width) width = boxWidth;
  if (!height) height = boxHeight;
  if (!width || !height) {
    out.problem = "the SVG gives no width and height in px, pt, pc, in, cm or mm, nor a viewBox";
    return out;
  }
  // Sizes this large are refused anyway; the clamp keeps the conversion defined.
  const double limit = 1e12;
  // Rounded up, so a fraction of a pixel still gets a whole one: 24.2 becomes 25, and 0.3 becomes
  // 1 rather than 0.
  out.width = static_cast<std::int64_t>(std::ceil(std::min(*width, limit)));
  out.height = static_cast<std::int64_t>(std::ceil(std::min(*height, limit)));
  return out;
}

}  // namespace

// The binary signatures are tested first, since "<svg" may turn up anywhere in the bytes. Finding
// it only selects the parser, which still insists that it is the root element.
ImageSize ReadImageSize(std::string_view b) {
  if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return Png(b);
  if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF") return Jpeg(b);
  if (b.find("<svg") != std::string_view::npos) return Svg(b);
  ImageSize out;
  out.problem = "not a PNG, JPEG or SVG picture";
  return out;
}

std::string CheckImageSize(std::int64_t width, std::int64_t height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width <= 0 || height <= 0) return "the picture claims a size of " + size;
  // The side tests come first so that the product is only formed from sides up to 16384 and cannot
  // overflow. 16384x1024 is exactly the pixel limit and passes; 16384x1025 does not.
  if (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels)
    return "the picture claims " + size + " pixels, more than the " +
           std::to_string(kMaxImagePixels) + " (at most " + std::to_string(kMaxImageSide) +
           " a side) a picture may have";
  return {};
}

}  // namespace platform::sdl
