#include "platform/json/Json.h"

#include <charconv>
#include <system_error>

namespace platform::json {
namespace {

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Describe(const nlohmann::json& value) {
  std::string text = value.type_name();
  if (value.is_primitive() && !value.is_null()) {
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    text += ' ';
    text += shown;
  }
  return text;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

nlohmann::json ParseDocument(std::string_view text, std::string_view source) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // nlohmann already says "line L, column C: problem"; keep that and drop its own prefix.
    std::string_view what = error.what();
    constexpr std::string_view kMarker = "parse error at ";
    if (const auto at = what.find(kMarker); at != std::string_view::npos)
      what.remove_prefix(at + kMarker.size());
    throw JsonError(std::string(source) + ": " + std::string(what));
  }
}

std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace detail {

void Reader::Fail(std::string_view problem) const {
  std::string message(source_);
  message += ": ";
  message += path_.empty() ? std::string_view("top level") : std::string_view(path_);
  message += ": ";
  message += problem;
  throw JsonError(message);
}

void Reader::WrongType(std::string_view expected, const nlohmann::json& found) const {
  Fail("expected " + std::string(expected) + ", found " + Describe(found));
}

std::size_t Reader::EnterField(std::string_view name) {
  const std::size_t mark = path_.size();
  if (!path_.empty()) path_ += '.';
  path_ += name;
  return mark;
}

std::size_t Reader::EnterIndex(std::size_t index) {
  const std::size_t mark = path_.size();
  path_ += '[';
  path_ += std::to_string(index);
  path_ += ']';
  return mark;
}

std::size_t Reader::EnterKey(std::string_view key) {
  const std::size_t mark = path_.size();
  path_ += "[\"";
  path_ += key;
  path_ += "\"]";
  return mark;
}

nlohmann::ordered_json FloatToValue(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double widened = value;
  std::from_chars(buffer, written.ptr, widened);
  return widened;
}

}  // namespace detail
}  // namespace platform::json
