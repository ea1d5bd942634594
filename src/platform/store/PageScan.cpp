/*
 * Recovers rows from the raw bytes of a SQLite file without following its tree. The file is cut
 * into pages of the size its header gives, each index page is searched cell by cell, and each
 * cell's payload is decoded as a record. Bounds are checked at each level, and whatever does not
 * fit is dropped without ending the scan. The result follows the order of pages and cells in the
 * file, and may hold the same key more than once.
 */
#include "platform/store/PageScan.h"

#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr unsigned char kInteriorIndex = 2;
constexpr unsigned char kLeafIndex = 10;

// Reads width bytes, highest first: 0x10 0x00 gives 4096. The caller makes sure that they lie
// inside b.
std::uint32_t Big(std::string_view b, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// A SQLite varint: up to nine bytes, big-endian seven bits at a time, all eight in the ninth.
std::optional<std::uint64_t> Varint(std::string_view b, std::size_t& at, std::size_t end) {
  std::uint64_t v = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end) return std::nullopt;
    const auto byte = static_cast<unsigned char>(b[at++]);
    if (i == 8) return (v << 8) | byte;
    v = (v << 7) | (byte & 0x7f);
    // A clear top bit ends the number: 0x81 0x00 gives 1 * 128 + 0 = 128.
    if (!(byte & 0x80)) return v;
  }
  return v;
}

// A record is a header of type codes followed by the values in the same order. The header size
// counts its own varint, so a size smaller than the bytes already read is refused.
std::optional<std::vector<ScannedValue>> Record(std::string_view r) {
  std::size_t at = 0;
  const auto headerSize = Varint(r, at, r.size());
  if (!headerSize || *headerSize > r.size() || *headerSize < at) return std::nullopt;
  std::vector<std::uint64_t> types;
  while (at < *headerSize) {
    const auto type = Varint(r, at, *headerSize);
    // SQLite reserves codes 10 and 11, so a stored row does not contain them.
    if (!type || *type == 10 || *type == 11) return std::nullopt;
    types.push_back(*type);
  }
  std::vector<ScannedValue> values;
  std::size_t body = *headerSize;
  for (std::uint64_t type : types) {
    ScannedValue& v = values.emplace_back();
    if (type == 0) continue;
    // Codes 8 and 9 are the integers 0 and 1 themselves and take no bytes in the body.
    if (type == 8 || type == 9) {
      v.type = ScannedValue::Type::Integer;
      v.integer = static_cast<std::int64_t>(type - 8);
      continue;
    }
    if (type <= 7) {
      // Indexed by type code: code 5 is a six-byte integer, 6 an eight-byte integer and 7 an
      // eight-byte float.
      static constexpr int kWidth[] = {0, 1, 2, 3, 4, 6, 8, 8};
      const int width = kWidth[type];
      if (body + static_cast<std::size_t>(width) > r.size()) return std::nullopt;
      std::uint64_t raw = 0;
      for (int i = 0; i < width; ++i) raw = (raw << 8) | static_cast<unsigned char>(r[body + i]);
      body += static_cast<std::size_t>(width);
      if (type == 7) {
        v.type = ScannedValue::Type::Real;
        std::memcpy(&v.real, &raw, sizeof v.real);
      } else {
        // Sign-extend from the stored width.
        const int shift = 64 - 8 * width;
        v.type = ScannedValue::Type::Integer;
        // For one byte 0xFF the shift is 56: moving it up and back gives -1, not 255.
        v.integer = static_cast<std::int64_t>(raw << shift) >> shift;
      }
      continue;
    }
    // Even codes are blobs and odd ones text, and the division suits both: 18 and 19 each mean 3
    // bytes.
    const std::uint64_t size = (type - 12) / 2;
    // Compared with what remains, because body + size could overflow for a huge size. body never
    // passes r.size(), so the subtraction cannot wrap.
    if (size > r.size() - body) return std::nullopt;
    v.type = ScannedValue::Type::Bytes;
    v.bytes.assign(r.substr(body, static_cast<std::size_t>(size)));
    body += static_cast<std::size_t>(size);
  }
  if (body != r.size()) return std::nullopt;
  return values;
}

void ScanPage(std::string_view page, std::size_t headerAt, std::size_t usable,
              std::vector<std::vector<ScannedValue>>& out) {
  const auto type = static_cast<unsigned char>(page[headerAt]);
  // Interior pages count too, since in an index b-tree their cells carry complete rows, not just
  // separators.
  if (type != kInteriorIndex && type != kLeafIndex) return;
  const std::size_t headerSize = type == kLeafIndex ? 8 : 12;
  const std::size_t cells = Big(page, headerAt + 3, 2);
  const std::size_t pointers = headerAt + headerSize;
  if (pointers + 2 * cells > usable) return;
  // An index cell keeps at most maxLocal bytes on its page; more spills to overflow pages.
  const std::size_t maxLocal = (usable - 12) * 64 / 255 - 23;
  for (std::size_t i = 0; i < cells; ++i) {
    std::size_t at = Big(page, pointers + 2 * i, 2);
    if (at < pointers + 2 * cells || at >= usable) continue;
    if (type == kInteriorIndex) at += 4;  // the left child
    const auto payload = Varint(page, at, usable);
    // With 4096 usable bytes maxLocal is 4084 * 64 / 255 - 23 = 1002; a larger payload would
    // continue on another page.
    if (!payload || *payload > maxLocal || *payload > usable - at) continue;
    if (auto record = Record(page.substr(at, static_cast<std::size_t>(*payload))))
      out.push_back(std::move(*record));
  }
}

}  // namespace

std::vector<std::vector<ScannedValue>> ScanIndexPages(std::string_view file) {
  std::vector<std::vector<ScannedValue>> out;
  std::size_t pageSize = 4096, reserved = 0;
  if (file.size() >= 100 && file.substr(0, 16) == std::string_view("SQLite format 3\0", 16)) {
    const std::size_t stored = Big(file, 16, 2);
    // 65536 does not fit the two-byte field, so the format writes it as 1.
    const std::size_t size = stored == 1 ? 65536 : stored;
    // A power of two from 512 to 65536, or the header is not to be trusted.
    if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0) {
      pageSize = size;
      reserved = static_cast<unsigned char>(file[20]);
    }
  }
  const std::size_t usable = pageSize - reserved;
  // The smallest usable size SQLite allows; it also keeps maxLocal from wrapping below zero.
  if (usable < 480) return out;
  for (std::size_t start = 0; start + pageSize <= file.size(); start += pageSize) {
    // Page 1 starts with the file header; its tree is the schema, never an index.
    if (start == 0) continue;
    ScanPage(file.substr(start, pageSize), 0, usable, out);
  }
  return out;
}

}  // namespace platform
