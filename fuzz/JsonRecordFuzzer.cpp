// The record reader every JSON file of the game goes through (QW_JSON_RECORD), over a record
// that uses each kind of field it supports.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/json/Json.h"

namespace fuzzrecord {

enum class Kind : std::uint8_t { Plain, Mirrored };

struct Inner {
  std::int8_t small = 0;
  std::uint16_t count = 0;
  float scale = 1;
  bool on = false;
};
QW_JSON_RECORD(Inner, small, count, scale, on)

struct Everything {
  std::int32_t number = 0;
  std::uint64_t big = 0;
  std::int64_t signedBig = 0;
  double ratio = 0;
  float speed = 0;
  std::string name;
  std::optional<std::int32_t> maybe;
  std::vector<bool> flags;
  std::vector<Inner> items;
  std::map<std::string, std::int16_t> counts;
  std::optional<Inner> extra;
  Kind kind = Kind::Plain;
  nlohmann::json raw;
};
QW_JSON_RECORD(Everything, number, big, signedBig, ratio, speed, name, maybe, flags, items, counts,
               extra, kind, raw)

}  // namespace fuzzrecord

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "record.json";
  fuzzrecord::Everything record;
  try {
    record = platform::json::Parse<fuzzrecord::Everything>(fuzz::Text(data, size), kSource);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  // Written and read again, a record is the same text: nothing read is lost or changed by
  // the writer.
  const std::string written = platform::json::Write(record);
  std::string rewritten;
  try {
    rewritten =
        platform::json::Write(platform::json::Parse<fuzzrecord::Everything>(written, "rewritten"));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the written record reads again");
  }
  if (rewritten != written) std::fprintf(stderr, "%s\n%s\n", written.c_str(), rewritten.c_str());
  QW_FUZZ_CHECK(rewritten == written);
  return 0;
}
