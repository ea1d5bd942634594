#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text/Ascii.h"

// Records are plain structs made readable and writable by QW_JSON_RECORD, placed in the
// struct's own namespace (found by argument-dependent lookup):
//
//   struct Level { std::string letters; std::vector<std::string> words; int par = 3; };
//   QW_JSON_RECORD(Level, letters, words, par)
//
//   Level level = platform::json::Parse<Level>(text, "levels/12.json");
//   std::string text = platform::json::Write(level);
//
// Field names match without regard to ASCII case, unknown fields are skipped and missing ones
// keep the struct's default. Written objects keep the declared field order.

namespace platform::json {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An exact match wins over one that differs only in case. nullptr when absent or when
// `object` is not an object.
template <class BasicJson>
const BasicJson* FindField(const BasicJson& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  const BasicJson* folded = nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    if (key == name) return &it.value();
    if (!folded && ascii::SameIgnoringCase(key, name)) folded = &it.value();
  }
  return folded;
}

// Syntax errors become JsonError "<source>: line L, column C: <problem>".
nlohmann::json ParseDocument(std::string_view text, std::string_view source);

// For documents from outside, before they are parsed: JsonError "<source>: ..." when the text is
// longer than `maxBytes` or its arrays and objects nest deeper than `maxDepth`. One pass over the
// bytes, nothing built.
void CheckDocumentBounds(std::string_view text, std::string_view source, std::size_t maxBytes,
                         int maxDepth);

// What a document cut off or garbled part-way still says, for saved records of the shape
// {"flag": ..., "list": [{...}, {...}]}: the members of the top-level object (or the elements of
// a top-level array) that were complete before the text went wrong, and of a list that was cut,
// its complete elements. A number at the cut may have lost digits, so it is dropped too. Null
// when nothing is readable.
nlohmann::json ReadablePart(std::string_view text);

namespace detail {

template <class M>
struct Field {
  std::string_view name;
  M member;
};
template <class M>
constexpr Field<M> MakeField(std::string_view name, M member) {
  return {name, member};
}

// Carries the source name and the path of the value being read, for error messages.
class Reader {
 public:
  Reader(std::string_view source, std::string path) : source_(source), path_(std::move(path)) {}

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void WrongType(std::string_view expected, const nlohmann::json& found) const;

  std::size_t EnterField(std::string_view name);
  std::size_t EnterIndex(std::size_t index);
  std::size_t EnterKey(std::string_view key);
  void Leave(std::size_t mark) { path_.resize(mark); }

 private:
  std::string_view source_;
  std::string path_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
concept Record = requires {
  QwJsonFields(static_cast<const T*>(nullptr));
};

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
void ReadInteger(const nlohmann::json& j, T& out, Reader& reader) {
  if (j.is_number_unsigned()) {
    const auto value = j.get<std::uint64_t>();
    if (!std::in_range<T>(value)) reader.Fail("value " + j.dump() + " is out of range");
    out = static_cast<T>(value);
  } else if (j.is_number_integer()) {
    const auto value = j.get<std::int64_t>();
    if (!std::in_range<T>(value)) reader.Fail("value " + j.dump() + " is out of range");
    out = static_cast<T>(value);
  } else if (j.is_number_float()) {
    // Tools that only know doubles write 3.0; accept it, but never round 2.5 silently.
    const double value = j.get<double>();
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (value != std::trunc(value) || value < -kLimit || value >= kLimit)
      reader.WrongType("an integer", j);
    const auto whole = static_cast<std::int64_t>(value);
    if (!std::in_range<T>(whole)) reader.Fail("value " + j.dump() + " is out of range");
    out = static_cast<T>(whole);
  } else {
    reader.WrongType("an integer", j);
  }
}

template <class T>
void ReadValue(const nlohmann::json& j, T& out, Reader& reader) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) reader.WrongType("a boolean", j);
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadInteger(j, raw, reader);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(j, out, reader);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) reader.WrongType("a number", j);
    const double value = j.get<double>();
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
      reader.Fail("value " + j.dump() + " is out of range");
    out = static_cast<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) reader.WrongType("a string", j);
    out = j.get_ref<const std::string&>();
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = j;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      ReadValue(j, out.emplace(), reader);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) reader.WrongType("an array", j);
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::size_t mark = reader.EnterIndex(i);
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool flag = false;  // std::vector<bool> hands out proxies, not bool&
        ReadValue(j[i], flag, reader);
        out[i] = flag;
      } else {
        ReadValue(j[i], out[i], reader);
      }
      reader.Leave(mark);
    }
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) reader.WrongType("an object", j);
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::size_t mark = reader.EnterKey(it.key());
      ReadValue(it.value(), out[it.key()], reader);
      reader.Leave(mark);
    }
  } else if constexpr (Record<T>) {
    if (!j.is_object()) reader.WrongType("an object", j);
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                if (const nlohmann::json* value = FindField(j, field.name)) {
                  const std::size_t mark = reader.EnterField(field.name);
                  ReadValue(*value, out.*(field.member), reader);
                  reader.Leave(mark);
                }
              }(),
              ...);
        },
        QwJsonFields(static_cast<const T*>(nullptr)));
  } else {
    static_assert(kUnsupported<T>, "no JSON reader for this type; declare it with QW_JSON_RECORD");
  }
}

// Floats go out by their shortest decimal form (0.1f as 0.1, not 0.10000000149011612).
nlohmann::ordered_json FloatToValue(float value);

}  // namespace detail

template <class T>
nlohmann::ordered_json ToValue(const T& value) {
  using detail::IsOptional, detail::IsStringMap, detail::IsVector;
  if constexpr (std::is_same_v<T, float>) {
    return detail::FloatToValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return nlohmann::ordered_json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return nlohmann::ordered_json(value);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return nlohmann::ordered_json(value);
  } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
    return value;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToValue(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& item : value) out.push_back(ToValue(item));
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) out[key] = ToValue(item);
    return out;
  } else if constexpr (detail::Record<T>) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
          ((out[std::string(field.name)] = ToValue(value.*(field.member))), ...);
        },
        QwJsonFields(static_cast<const T*>(nullptr)));
    return out;
  } else {
    static_assert(detail::kUnsupported<T>,
                  "no JSON writer for this type; declare it with QW_JSON_RECORD");
  }
}

// Reads an already parsed value; `path` says where it sits in the document, for messages.
template <class T>
T FromValue(const nlohmann::json& value, std::string_view source, std::string path = {}) {
  T out{};
  detail::Reader reader(source, std::move(path));
  detail::ReadValue(value, out, reader);
  return out;
}

template <class T>
T Parse(std::string_view text, std::string_view source) {
  return FromValue<T>(ParseDocument(text, source), source);
}

// Compact text; invalid UTF-8 in strings is written as U+FFFD rather than failing a save.
std::string Dump(const nlohmann::ordered_json& value);

namespace detail {

// The text Dump gives a string / a value, appended to `out`.
void AppendString(std::string& out, std::string_view text);
void AppendDump(std::string& out, const nlohmann::ordered_json& value);

// What Dump(ToValue(value)) writes, made without building the document first.
template <class T>
void WriteTo(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using Wide =
        std::conditional_t<std::is_enum_v<T>, std::int64_t,
                           std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>;
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<Wide>(value));
    out.append(buffer, written.ptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendString(out, value);
  } else if constexpr (IsOptional<T>::value) {
    if (value)
      WriteTo(out, *value);
    else
      out += "null";
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ',';
      WriteTo(out, value[i]);
    }
    out += ']';
  } else if constexpr (IsStringMap<T>::value) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value) {
      if (!first) out += ',';
      first = false;
      AppendString(out, key);
      out += ':';
      WriteTo(out, item);
    }
    out += '}';
  } else if constexpr (Record<T>) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                if (!first) out += ',';
                first = false;
                AppendString(out, field.name);
                out += ':';
                WriteTo(out, value.*(field.member));
              }(),
              ...);
        },
        QwJsonFields(static_cast<const T*>(nullptr)));
    out += '}';
  } else {
    // Floats, doubles and free-form values: as the document would hold them.
    AppendDump(out, ToValue(value));
  }
}

}  // namespace detail

template <class T>
std::string Write(const T& value) {
  std::string out;
  detail::WriteTo(out, value);
  return out;
}

}  // namespace platform::json

#define QW_JSON_RECORD(Type, ...)                                                       \
  constexpr auto QwJsonFields(const Type*) {                                            \
    using QwJsonSelf = Type;                                                            \
    return std::make_tuple(QW_JSON_DETAIL_FOR_EACH(QW_JSON_DETAIL_FIELD, __VA_ARGS__)); \
  }

#define QW_JSON_DETAIL_FIELD(name) ::platform::json::detail::MakeField(#name, &QwJsonSelf::name)

#define QW_JSON_DETAIL_EXPAND(x) x
#define QW_JSON_DETAIL_CAT(a, b) QW_JSON_DETAIL_CAT2(a, b)
#define QW_JSON_DETAIL_CAT2(a, b) a##b
#define QW_JSON_DETAIL_FOR_EACH(m, ...) \
  QW_JSON_DETAIL_EXPAND(                \
      QW_JSON_DETAIL_CAT(QW_JSON_DETAIL_E, QW_JSON_DETAIL_COUNT(__VA_ARGS__))(m, __VA_ARGS__))
#define QW_JSON_DETAIL_NTH(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, \
                           _17, _18, _19, _20, _21, _22, _23, _24, N, ...)                        \
  N
#define QW_JSON_DETAIL_COUNT(...)                                                               \
  QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_NTH(__VA_ARGS__, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, \
                                           14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1))
#define QW_JSON_DETAIL_E1(m, a) m(a)
#define QW_JSON_DETAIL_E2(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E1(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E3(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E2(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E4(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E3(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E5(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E4(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E6(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E5(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E7(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E6(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E8(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E7(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E9(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E8(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E10(m, a, ...) m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E9(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E11(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E10(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E12(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E11(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E13(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E12(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E14(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E13(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E15(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E14(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E16(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E15(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E17(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E16(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E18(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E17(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E19(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E18(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E20(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E19(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E21(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E20(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E22(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E21(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E23(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E22(m, __VA_ARGS__))
#define QW_JSON_DETAIL_E24(m, a, ...) \
  m(a), QW_JSON_DETAIL_EXPAND(QW_JSON_DETAIL_E23(m, __VA_ARGS__))
