#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::remoteconfig {

enum class ValueSource { Static, Default, Remote };

// The strict forms a value's text must have to count as its type: the words true or false in
// any letter case, a signed 64-bit integer, a finite double. Nothing else, not even spaces.
std::optional<bool> ParseBool(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// A value as the service holds it: its text and where it came from. A text that does not read
// as the asked type gives the empty value of that type.
struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  bool BooleanValue() const { return ParseBool(text).value_or(false); }
  std::int64_t LongValue() const { return ParseLong(text).value_or(0); }
  double DoubleValue() const { return ParseDouble(text).value_or(0.0); }
  const std::string& StringValue() const { return text; }
};

}  // namespace platform::remoteconfig
