/*
 * Turns JSON text into nlohmann values and back, and reports bad input as a JsonError that starts
 * with the source name. Strict reading goes through ParseDocument, with CheckDocumentBounds as a
 * cheap scan to run before it. ReadablePart is the lenient route: it feeds parser events to
 * Salvage and keeps what was finished when they stopped. Reader holds the path that the templates
 * in the header extend and shorten while they walk a value, so a failure deep inside can say where
 * it happened.
 */
#include "platform/json/Json.h"
#include "platform/text/FloatChars.h"

#include <algorithm>

#include <charconv>
#include <system_error>

namespace platform::json {
namespace {

// Gives the type name, plus the value itself for scalars, as in "number 2.5". Null and containers
// give the type name alone, so a large array never lands in a message.
std::string Describe(const nlohmann::json& value) {
  std::string text = value.type_name();
  if (value.is_primitive() && !value.is_null()) {
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // 37 bytes plus the three dots make 40, the longest value shown whole.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    text += ' ';
    text += shown;
  }
  return text;
}

}  // namespace

nlohmann::json ParseDocument(std::string_view text, std::string_view source) {
  try {
    // The parse_error handler has to come first, because the general exception type below is its
    // base class and would catch syntax errors too.
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // nlohmann already says "line L, column C: problem"; keep that and drop its own prefix.
    std::string_view what = error.what();
    constexpr std::string_view kMarker = "parse error at ";
    if (const auto at = what.find(kMarker); at != std::string_view::npos)
      what.remove_prefix(at + kMarker.size());
    throw JsonError(std::string(source) + ": " + std::string(what));
  } catch (const nlohmann::json::exception& error) {
    // A number too large for a double ("1e400") is not a syntax error to nlohmann, but it is
    // just as much a bad file.
    std::string_view what = error.what();
    // Cuts a prefix such as "[json.exception.out_of_range.406] " up to and including the first "]
    // "; a message of another form is kept whole.
    if (const auto end = what.find("] ");
        what.starts_with("[json.exception.") && end != std::string_view::npos)
      what.remove_prefix(end + 2);
    throw JsonError(std::string(source) + ": " + std::string(what));
  }
}

void CheckDocumentBounds(std::string_view text, std::string_view source, std::size_t maxBytes,
                         int maxDepth) {
  if (text.size() > maxBytes)
    throw JsonError(std::string(source) + ": the document is " + std::to_string(text.size()) +
                    " bytes, more than the " + std::to_string(maxBytes) + " it may have");
  // Depth counts open brackets of both kinds together and does not check that they pair up, which
  // is left to the parser. With maxDepth 2, "[[1]]" passes and "[[[" throws at its third bracket.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // not counted as nesting.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth)
        throw JsonError(std::string(source) + ": nested more than " + std::to_string(maxDepth) +
                        " deep");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

namespace {

// Builds values as the parser finishes them; what is still open when it stops is the cut part.
class Salvage : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Moves the values out, so call it once, after parsing has stopped. For {"flag": true, "list":
  // [{"a": 1}, {"a": 2 the open frames are the object, the list and the second element; the list
  // is attached under its key and the unfinished element is left behind.
  nlohmann::json Result() {
    if (complete_) return std::move(*complete_);
    if (open_.empty()) return nullptr;
    // Only frames 0 and 1 can reach the result, so a doubtful number in a deeper frame needs no
    // removal: it goes with its frame. "[1, 25" becomes [1], since 25 might have been the start of
    // 250.
    if (lastNumberAt_ && *lastNumberAt_ < 2) Drop(*lastNumberAt_);
    // Only a cut array is kept at the second level; a cut object there is discarded whole. This
    // runs after the drop above, which still needs the list in its own frame.
    if (open_.size() >= 2 && open_[1].value.is_array()) {
      Frame& top = open_[0];
      if (top.value.is_object())
        top.value[top.key] = std::move(open_[1].value);
      else
        top.value.push_back(std::move(open_[1].value));
    }
    return std::move(open_[0].value);
  }

  bool null() override { return Put(nullptr); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return PutNumber(v); }
  bool number_unsigned(number_unsigned_t v) override { return PutNumber(v); }
  bool number_float(number_float_t v, const string_t&) override { return PutNumber(v); }
  bool string(string_t& v) override { return Put(v); }
  bool binary(binary_t& v) override { return Put(nlohmann::json::binary(v)); }
  bool start_object(std::size_t) override { return Open(nlohmann::json::object()); }
  bool start_array(std::size_t) override { return Open(nlohmann::json::array()); }
  bool key(string_t& k) override {
    // A key following a number shows that the number was read to its end.
    lastNumberAt_.reset();
    open_.back().key = k;
    return true;
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // Returning false stops the parser without an exception, leaving the frames as they were for
  // Result.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // A container still being filled, and for an object the key its next value goes under. A parent
  // keeps that key while its child is open, which is how Close and Result know where to attach the
  // child.
  struct Frame {
    nlohmann::json value;
    std::string key;
  };

  bool Open(nlohmann::json container) {
    lastNumberAt_.reset();
    open_.push_back({std::move(container), {}});
    return true;
  }
  // The frame is popped before Put, so that the finished container goes into its parent, or
  // becomes the complete document when no parent is left.
  bool Close() {
    nlohmann::json done = std::move(open_.back().value);
    open_.pop_back();
    return Put(std::move(done));
  }
  bool Put(nlohmann::json v) {
    lastNumberAt_.reset();
    if (open_.empty()) {
      complete_ = std::move(v);
      return true;
    }
    Frame& top = open_.back();
    if (top.value.is_object())
      top.value[top.key] = std::move(v);
    else
      top.value.push_back(std::move(v));
    return true;
  }
  bool PutNumber(nlohmann::json v) {
    Put(std::move(v));
    // Set after Put, which clears the mark for every value. A number outside any container has no
    // frame to be dropped from.
    if (!open_.empty()) lastNumberAt_ = open_.size() - 1;
    return true;
  }
  void Drop(std::size_t depth) {
    Frame& frame = open_[depth];
    if (frame.value.is_object())
      frame.value.erase(frame.key);
    else if (!frame.value.empty())
      frame.value.erase(frame.value.size() - 1);
  }

  std::vector<Frame> open_;
  std::optional<nlohmann::json> complete_;
  std::optional<std::size_t> lastNumberAt_;  // the frame that took the last value, a number
};

}  // namespace

nlohmann::json ReadablePart(std::string_view text) {
  Salvage salvage;
  // The result flag is ignored because failure is expected here. If only text after a complete
  // document is wrong, the document is still returned whole.
  nlohmann::json::sax_parse(text, &salvage);
  return salvage.Result();
}

std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace detail {

void AppendString(std::string& out, std::string_view text) {
  // Printable ASCII without a quote or backslash is written as it is; anything else as Dump
  // escapes it (control characters, invalid UTF-8).
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
  });
  if (!plain) {
    out += Dump(nlohmann::ordered_json(std::string(text)));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void AppendDump(std::string& out, const nlohmann::ordered_json& value) {
  out += Dump(value);
}

}  // namespace detail

namespace detail {

// Builds messages such as "levels/12.json: words[3]: expected a string, found number 7".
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

// Returns the path length from before the addition; passing it to Leave cuts the path back, so
// marks must be undone in reverse order. "a" with field "b" becomes "a.b" and returns 1.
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
  // JSON has no infinity or NaN, so these become null.
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  const auto written = platform::ToChars(buffer, buffer + sizeof buffer, value);
  double widened = value;
  // Reads the short decimal text back as a double, so that a later dump of the double shows those
  // same digits.
  platform::FromChars(buffer, written.ptr, widened);
  return widened;
}

}  // namespace detail
}  // namespace platform::json
