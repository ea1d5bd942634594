#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One value of a record found on a page.
struct ScannedValue {
  enum class Type { Null, Integer, Real, Bytes };
  Type type = Type::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // text or blob
};

// The records of every index b-tree page of a SQLite file, read straight from its bytes: what
// is left when the tree itself cannot be walked (a lost interior page, a cut-off file). Tables
// WITHOUT ROWID keep their rows in such pages. Records that spill onto overflow pages, and
// anything that does not parse, are skipped. A damaged header falls back to 4096-byte pages.
std::vector<std::vector<ScannedValue>> ScanIndexPages(std::string_view file);

}  // namespace platform
