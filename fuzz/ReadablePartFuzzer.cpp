// platform::json::ReadablePart, which the game uses on damaged saved records (found words,
// level progress). On any text it returns without failing; on a document cut short it returns
// only what the whole document says: members equal to the whole's, and a cut list a prefix of
// the whole list.
#include <set>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/json/Json.h"

namespace {

using nlohmann::json;

// Whether any object of the document names a key twice: a cut may then keep the first value
// where the whole document has the last, which is not a fault.
class RepeatedKeys : public nlohmann::json_sax<json> {
 public:
  bool found = false;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& k) override {
    found = found || !keys_.back().insert(k).second;
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  std::vector<std::set<std::string>> keys_;
};

bool PrefixOf(const json& part, const json& whole) {
  if (!part.is_array() || !whole.is_array() || part.size() > whole.size()) return false;
  for (std::size_t i = 0; i < part.size(); ++i)
    if (part[i] != whole[i] && !(i + 1 == part.size() && PrefixOf(part[i], whole[i]))) return false;
  return true;
}

// `part` says nothing the whole document does not.
bool Within(const json& part, const json& whole) {
  if (part.is_null()) return true;
  if (whole.is_array()) return PrefixOf(part, whole);
  if (!part.is_object() || !whole.is_object()) return false;
  for (auto it = part.begin(); it != part.end(); ++it) {
    const auto there = whole.find(it.key());
    if (there == whole.end()) return false;
    if (it.value() != *there && !PrefixOf(it.value(), *there)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const json part = platform::json::ReadablePart(text);
  const json whole = json::parse(text, nullptr, false);
  if (whole.is_discarded() || !(whole.is_object() || whole.is_array())) return 0;
  QW_FUZZ_CHECK(part == whole);

  RepeatedKeys repeated;
  json::sax_parse(text, &repeated);
  if (repeated.found) return 0;
  constexpr std::size_t kCuts = 16;
  for (std::size_t k = 0; k < kCuts; ++k) {
    const std::string_view cut = text.substr(0, size * k / kCuts);
    const json salvaged = platform::json::ReadablePart(cut);
    if (!Within(salvaged, whole))
      std::fprintf(stderr, "cut at %zu: %s\nwhole: %s\n", cut.size(), salvaged.dump().c_str(),
                   whole.dump().c_str());
    QW_FUZZ_CHECK(Within(salvaged, whole));
  }
  return 0;
}
