#include "content/DictionaryData.h"

#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <simdjson.h>

namespace content {

namespace {

bool KeyIs(std::string_view key, std::string_view name) {
  if (key.size() != name.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char a = key[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != name[i]) return false;
  }
  return true;
}

struct Read {
  std::vector<WordModel> words;
  bool hadData = false;
};

struct State {
  DictionaryData::Loader loader;
  std::string source = "dictionary";
  std::optional<std::vector<WordModel>> words;
  DictionaryIndex index;
  std::future<Read> ahead;
  std::thread reader;  // the read ahead's; joined once its words are taken
  ~State() {
    if (reader.joinable()) reader.join();
  }
};

State& state() {
  static State s;
  return s;
}

[[noreturn]] void Fail(std::string_view source, const std::string& where, simdjson::error_code e) {
  throw platform::json::JsonError(std::string(source) + ": " + where + simdjson::error_message(e));
}

}  // namespace

namespace {
constexpr char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Eight bytes at a time: 'a'-'z' (and no other byte) lose 0x20, as Upper does one by one.
std::uint64_t UpperEight(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const std::uint64_t low = x & ~kHigh;
  const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;
  const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;
  const std::uint64_t lower = fromA & ~pastZ & ~x & kHigh;
  return x ^ (lower >> 2);
}

// Inlined into the index's build and lookup: a call per entry costs as much as the hash.
[[gnu::always_inline]] inline std::uint64_t HashUpper(std::string_view s) {
  const auto load = [&s](std::size_t at, std::size_t bytes) {
    std::uint64_t v = 0;
    std::memcpy(&v, s.data() + at, bytes);
    return v;
  };
  const std::size_t n = s.size();
  std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
  const auto mix = [&h](std::uint64_t chunk) {
    h = (h ^ UpperEight(chunk)) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  };
  // Whole blocks of eight, then the last eight (overlapping) or, for a short text, its bytes
  // gathered from overlapping loads: which bytes go where depends on the length alone.
  std::size_t at = 0;
  for (; at + 8 < n; at += 8) mix(load(at, 8));
  if (n >= 8) {
    mix(load(n - 8, 8));
  } else if (n >= 4) {
    mix(load(0, 4) | load(n - 4, 4) << 32);
  } else if (n > 0) {
    mix(load(0, 1) | load(n / 2, 1) << 8 | load(n - 1, 1) << 16);
  }
  h ^= h >> 33;  // the low bits pick the slot: let every byte reach them
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

}  // namespace

std::size_t DictionaryIndex::UpperHash::operator()(std::string_view s) const {
  return static_cast<std::size_t>(HashUpper(s));
}

bool DictionaryIndex::UpperEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

DictionaryIndex::DictionaryIndex(const std::vector<WordModel>& words) : words(&words) {
  std::size_t capacity = 16;
  while (capacity * 3 < words.size() * 4) capacity *= 2;
  slots.assign(capacity, Slot{});
  const std::size_t mask = capacity - 1;
  // Each entry is hashed a few entries ahead of its insert and its slot fetched from memory
  // meanwhile: the table is larger than the cache and the inserts would wait on it one by one.
  constexpr std::size_t kAhead = 16;
  std::uint64_t ahead[kAhead];  // 64 bits on every target: the tag is the top half
  for (std::size_t i = 0; i < kAhead && i < words.size(); ++i)
    ahead[i] = HashUpper(words[i].english);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint64_t hash = ahead[i % kAhead];
    if (i + kAhead < words.size()) {
      const std::uint64_t next = HashUpper(words[i + kAhead].english);
      ahead[i % kAhead] = next;
      __builtin_prefetch(&slots[next & mask], 1);
    }
    const std::string_view key = words[i].english;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      Slot& s = slots[slot];
      if (s.entry == 0) {
        s = {static_cast<std::uint32_t>(i + 1), tag};
        ++count;
        break;
      }
      // The first entry in file order keeps the key.
      if (s.tag == tag && UpperEqual{}(words[s.entry - 1].english, key)) break;
    }
  }
}

const WordModel* DictionaryIndex::Find(std::string_view upperWord) const {
  if (!words || slots.empty()) return nullptr;
  // The keys compare without case, so a candidate with lower-case letters must be turned away
  // here: no upper-cased entry can equal it.
  for (char c : upperWord)
    if (c >= 'a' && c <= 'z') return nullptr;
  const std::size_t mask = slots.size() - 1;
  const std::uint64_t hash = HashUpper(upperWord);
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  for (std::size_t slot = hash & mask; slots[slot].entry != 0; slot = (slot + 1) & mask) {
    const Slot& s = slots[slot];
    if (s.tag != tag) continue;
    const WordModel& entry = (*words)[s.entry - 1];
    if (UpperEqual{}(entry.english, upperWord)) return &entry;
  }
  return nullptr;
}

const WordModel* DictionaryIndex::LinearFind(const std::vector<WordModel>& words,
                                             std::string_view upperWord) {
  for (const WordModel& w : words) {
    if (w.english.size() != upperWord.size()) continue;
    if (ToUpper(w.english) == upperWord) return &w;
  }
  return nullptr;
}

std::string DictionaryIndex::ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

namespace {

namespace od = simdjson::ondemand;

// Below the whole-text reader's depth limit, so the quick reader never takes a text it refuses.
constexpr int kQuickMaxDepth = static_cast<int>(simdjson::DEFAULT_MAX_DEPTH) - 24;

// A key as written when it has no escapes (nearly always), else unescaped and checked.
bool ReadKey(od::field& field, std::string_view& out) {
  const char* begin = field.key().raw();
  const char* end = begin;
  while (*end != '"' && *end != '\\') ++end;
  if (*end == '"') {
    out = std::string_view(begin, static_cast<std::size_t>(end - begin));
    return true;
  }
  return !field.unescaped_key().get(out);
}

// Whether the key starting at `raw` (after its opening quote) is `name`, in any case, as
// written: the file's own check guarantees a closing quote, so no read passes it.
bool RawKeyIs(const char* raw, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = raw[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != name[i]) return false;
  }
  return raw[name.size()] == '"';
}

// A string's text straight from the file when it has no escapes (nearly always), so it is not
// copied to be unescaped; otherwise unescaped and checked.
bool ReadString(od::value value, std::string_view& out) {
  std::string_view raw = value.raw_json_token();
  while (!raw.empty() &&
         (raw.back() == ' ' || raw.back() == '\n' || raw.back() == '\r' || raw.back() == '\t'))
    raw.remove_suffix(1);
  if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"' &&
      raw.find('\\') == std::string_view::npos) {
    // Taken, not only looked at: a value left behind would be skipped over unchecked.
    od::raw_json_string taken;
    if (value.get_raw_json_string().get(taken)) return false;
    out = raw.substr(1, raw.size() - 2);
    return true;
  }
  return !value.get_string().get(out);
}

// Reads every part of a value the game does not use as the whole-text reader does, so what it
// refuses is refused here too.
bool Valid(od::value value, int depth) {
  if (depth > kQuickMaxDepth) return false;
  od::json_type type;
  if (value.type().get(type)) return false;
  switch (type) {
    case od::json_type::object: {
      od::object object;
      if (value.get_object().get(object)) return false;
      for (auto member : object) {
        if (member.error()) return false;
        od::field&& field = std::move(member).value_unsafe();  // no copy of the iterator
        std::string_view key;
        if (!ReadKey(field, key)) return false;
        if (!Valid(field.value(), depth + 1)) return false;
      }
      return true;
    }
    case od::json_type::array: {
      od::array array;
      if (value.get_array().get(array)) return false;
      for (auto item : array) {
        od::value element;
        if (item.get(element) || !Valid(element, depth + 1)) return false;
      }
      return true;
    }
    case od::json_type::string: {
      std::string_view s;
      return !value.get_string().get(s);
    }
    case od::json_type::number: {
      od::number n;
      return !value.get_number().get(n);
    }
    case od::json_type::boolean: {
      bool b;
      return !value.get_bool().get(b);
    }
    case od::json_type::null: {
      bool null = false;
      return !value.is_null().get(null) && null;
    }
  }
  return false;
}

// Made straight in the list's own storage: its texts are not moved there from a temporary.
struct NewEntry {
  std::string_view english, persian;
  operator WordModel() const { return WordModel{std::string(english), std::string(persian)}; }
};

// One pass over the text, no document built. False for anything it does not take (every bad
// file among them): the whole-text reader then gives the answer and its error.
bool QuickRead(const simdjson::padded_string& text, std::vector<WordModel>& words, bool& hadData) {
  od::parser parser;
  od::document doc;
  od::object root;
  if (parser.iterate(text).get(doc) || doc.get_object().get(root)) return false;
  for (auto member : root) {
    if (member.error()) return false;
    od::field&& field = std::move(member).value_unsafe();
    std::string_view key;
    if (!ReadKey(field, key)) return false;
    od::value value = field.value();
    if (!KeyIs(key, "data")) {
      if (!Valid(value, 2)) return false;
      continue;
    }
    bool null = false;
    if (value.is_null().get(null)) return false;
    if (null) continue;
    hadData = true;
    od::array array;
    std::size_t count = 0;
    if (value.get_array().get(array) || array.count_elements().get(count)) return false;
    words.reserve(words.size() + count);
    for (auto item : array) {
      od::object entry;
      if (item.get_object().get(entry)) return false;
      // Views into the padded copy; the last of a repeated field counts.
      std::string_view english, persian;
      for (auto entryMember : entry) {
        if (entryMember.error()) return false;
        od::field&& f = std::move(entryMember).value_unsafe();
        std::string_view name;
        // The two keys every entry has are known on sight; any other is read out.
        const char* raw = f.key().raw();
        std::string_view* target = RawKeyIs(raw, "english")   ? &english
                                   : RawKeyIs(raw, "persian") ? &persian
                                                              : nullptr;
        if (!target) {
          if (!ReadKey(f, name)) return false;
          target = KeyIs(name, "english") ? &english : KeyIs(name, "persian") ? &persian : nullptr;
        }
        if (!target) {
          if (!Valid(f.value(), 4)) return false;
        } else if (!ReadString(f.value(), *target)) {
          return false;
        }
      }
      if (english.empty()) return false;
      words.emplace_back(NewEntry{english, persian});
    }
  }
  return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

std::vector<WordModel> ParseWholeText(const simdjson::padded_string& padded,
                                      std::string_view source, bool* hadData) {
  const std::string_view text(padded.data(), padded.size());
  if (hadData) *hadData = false;
  // On a syntax error the record reader parses again to say where.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (const auto e = parser.parse(padded).get(root)) {
    platform::json::Parse<WordModelList>(text, source);
    // Valid to the record reader but not to simdjson (nesting past its depth limit): say why.
    throw platform::json::JsonError(std::string(source) +
                                    ": not valid JSON: " + simdjson::error_message(e));
  }
  simdjson::dom::object object;
  if (auto e = root.get_object().get(object)) Fail(source, "top level: expected an object: ", e);
  std::vector<WordModel> words;
  for (auto field : object) {
    // A null list is no list, as if the field were absent.
    if (!KeyIs(field.key, "data") || field.value.is_null()) continue;
    if (hadData) *hadData = true;
    simdjson::dom::array array;
    if (auto e = field.value.get_array().get(array)) Fail(source, "data: ", e);
    words.reserve(array.size());
    std::size_t i = 0;
    for (simdjson::dom::element item : array) {
      // Labels are made only for an error: building one per entry costs more than the entry.
      const std::size_t at = i++;
      auto where = [at] { return "data[" + std::to_string(at) + "]"; };
      simdjson::dom::object entry;
      if (auto e = item.get_object().get(entry)) Fail(source, where() + ": ", e);
      WordModel& w = words.emplace_back();
      for (auto f : entry) {
        std::string* target = KeyIs(f.key, "english")   ? &w.english
                              : KeyIs(f.key, "persian") ? &w.persian
                                                        : nullptr;
        if (!target) continue;
        std::string_view value;
        if (auto e = f.value.get_string().get(value))
          Fail(source, where() + "." + std::string(f.key) + ": ", e);
        target->assign(value);
      }
      // Such an entry matches no word: the file is wrong, not the player.
      if (w.english.empty())
        throw platform::json::JsonError(std::string(source) + ": " + where() +
                                        ": no \"english\" text");
    }
  }
  return words;
}

}  // namespace

std::vector<WordModel> DictionaryData::Parse(std::string_view text, std::string_view source,
                                             bool* hadData) {
  const simdjson::padded_string padded(text);
  std::vector<WordModel> words;
  bool had = false;
  if (QuickRead(padded, words, had)) {
    if (hadData) *hadData = had;
    return words;
  }
  return ParseWholeText(padded, source, hadData);
}

std::vector<WordModel> DictionaryData::ParseWhole(std::string_view text, std::string_view source,
                                                  bool* hadData) {
  return ParseWholeText(simdjson::padded_string(text), source, hadData);
}

void DictionaryData::SetSource(Loader loader, std::string sourceName) {
  State& s = state();
  // A read ahead of the old source ends before the source it reads goes.
  if (s.reader.joinable()) s.reader.join();
  s.ahead = {};
  s.loader = std::move(loader);
  s.source = std::move(sourceName);
  s.words.reset();
  s.index = {};
}

void DictionaryData::ReadAhead() {
  State& s = state();
  if (s.words || s.ahead.valid() || !s.loader) return;
  std::packaged_task<Read()> task([loader = s.loader, source = s.source] {
    Read read;
    read.words = Parse(loader(), source, &read.hadData);
    return read;
  });
  std::future<Read> result = task.get_future();
  try {
    s.reader = std::thread(std::move(task));
  } catch (const std::system_error&) {
    return;  // No thread to be had (a browser build): the first use reads it.
  }
  s.ahead = std::move(result);
}

const std::vector<WordModel>& DictionaryData::GetWordModels() {
  State& s = state();
  if (!s.words) {
    if (!s.loader) throw std::logic_error("the dictionary has no source");
    bool hadData = false;
    std::vector<WordModel> words;
    if (s.ahead.valid()) {
      // Taken whatever it holds: a bad file is reported here, and the next use reads again.
      std::future<Read> ahead = std::move(s.ahead);
      s.reader.join();
      Read read = ahead.get();
      words = std::move(read.words);
      hadData = read.hadData;
    } else {
      words = Parse(s.loader(), s.source, &hadData);
    }
    // A file without a data list is read again on the next use.
    if (!hadData) {
      static const std::vector<WordModel> none;
      return none;
    }
    s.words = std::move(words);
    s.index = DictionaryIndex(*s.words);
  }
  return *s.words;
}

const std::string& DictionaryData::SourceName() {
  return state().source;
}

const WordModel* DictionaryData::Find(std::string_view upperWord) {
  GetWordModels();
  return state().index.Find(upperWord);
}

void DictionaryData::Reset() {
  SetSource({}, "dictionary");
}

}  // namespace content
