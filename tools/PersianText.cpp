#include "tools/PersianText.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <cctype>

#include "platform/text/Utf8.h"

namespace tools {

namespace {

constexpr char32_t kZwnj = 0x200C;

bool IsPresentationForm(char32_t c) {
  return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || IsPresentationForm(c);
}

// Letters, not punctuation or digits of the Arabic block.
bool IsPersianLetter(char32_t c) {
  return IsArabicScript(c) && u_isalpha(static_cast<UChar32>(c));
}

// The Persian alphabet with its hamza forms (ۀ and the hamza above included).
bool IsPersianAlphabet(char32_t c) {
  static constexpr std::u32string_view kLetters = U"ءآأؤإئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیۀ";
  return kLetters.find(c) != std::u32string_view::npos || c == 0x0654;
}

bool IsPersianPunctuation(char32_t c) {
  static constexpr std::u32string_view kMarks = U"،؛؟«».!:()-";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Vowel marks and Quranic signs; the tanvin of «فوراً» (after alef) is written in Persian.
bool IsHaraka(char32_t c) {
  return (c >= 0x064B && c <= 0x0653) || (c >= 0x0655 && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06ED);
}

bool IsLatinLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x2009 || c == 0x202F || c == 0x3000;
}

std::u32string Nfkc(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
  UChar in[2];
  int32_t inLength = 0;
  U16_APPEND_UNSAFE(in, inLength, static_cast<UChar32>(c));
  UChar out[8];
  const int32_t length = unorm2_normalize(nfkc, in, inLength, out, 8, &status);
  if (U_FAILURE(status)) return std::u32string(1, c);
  std::u32string result;
  for (int32_t i = 0; i < length;) {
    UChar32 cp;
    U16_NEXT(out, i, length, cp);
    result += static_cast<char32_t>(cp);
  }
  return result;
}

int FormOf(char32_t c) {
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_DECOMPOSITION_TYPE);
}

// Which way neighbouring presentation forms join: in reading order a letter drawn joined to the
// next is followed by one drawn joined to the previous; text stored as drawn, left to right,
// has it the other way round. Positive when the text looks stored as drawn. Letters that join
// neither way ("داغ" is three isolated forms) say nothing.
int DrawnOrderEvidence(const std::u32string& text) {
  auto joinsNext = [](int form) { return form == U_DT_INITIAL || form == U_DT_MEDIAL; };
  auto joinsPrevious = [](int form) { return form == U_DT_FINAL || form == U_DT_MEDIAL; };
  int evidence = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (!IsPresentationForm(text[i]) || !IsPresentationForm(text[i + 1])) continue;
    const int a = FormOf(text[i]), b = FormOf(text[i + 1]);
    // Each way scores for forms that agree and again for a join it explains.
    const int reading = (joinsNext(a) == joinsPrevious(b)) + (joinsNext(a) && joinsPrevious(b));
    const int drawn = (joinsNext(b) == joinsPrevious(a)) + (joinsNext(b) && joinsPrevious(a));
    evidence += drawn - reading;
  }
  return evidence;
}

// Reversed whole, with brackets mirrored and runs of Latin letters and digits, which were
// drawn left to right, put back in their own order.
void TurnToLogicalOrder(std::u32string& text) {
  std::reverse(text.begin(), text.end());
  for (char32_t& c : text) {
    const char32_t* pairs = U"()[]{}<>";
    for (int i = 0; i < 8; ++i)
      if (c == pairs[i]) {
        c = pairs[i ^ 1];
        break;
      }
  }
  auto leftToRight = [](char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && leftToRight(text[end])) ++end;
    std::reverse(text.begin() + static_cast<std::ptrdiff_t>(i),
                 text.begin() + static_cast<std::ptrdiff_t>(end));
    i = end == i ? i + 1 : end;
  }
}

char32_t Closing(char32_t open) {
  switch (open) {
    case '(':
      return ')';
    case '[':
      return ']';
    case '{':
      return '}';
    case '<':
      return '>';
    case 0xAB:
      return 0xBB;
    default:
      return 0;
  }
}

bool AnyPersianLetter(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), IsPersianLetter);
}

// Where a transliteration opened at text[i] ('/') ends: at the first slash not followed by a
// letter of the transliteration, with any slashes doubled after it, so nested ones
// ("/zen/de/gi/", "/širr//") go whole. npos when a Persian letter comes first.
std::size_t TransliterationEnd(const std::u32string& text, std::size_t i) {
  auto spelled = [](char32_t c) {
    return IsLatinLetter(c) || (c >= 0x250 && c <= 0x36F) || c == 0x2C8 || c == 0x2CC;
  };
  for (std::size_t j = i + 1; j < text.size(); ++j) {
    if (IsPersianLetter(text[j])) return std::u32string::npos;
    if (text[j] != '/' || (j + 1 < text.size() && spelled(text[j + 1]))) continue;
    if (j == i + 1) return std::u32string::npos;  // "//" opens nothing
    while (j + 1 < text.size() && text[j + 1] == '/') ++j;
    return j;
  }
  return std::u32string::npos;
}

// Brackets holding no Persian are labels or English notes; slashes hold a transliteration.
std::u32string WithoutNotes(const std::u32string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const char32_t close = Closing(c);
    std::size_t end = close ? text.find(close, i + 1) : std::u32string::npos;
    if (c == '/') end = TransliterationEnd(text, i);
    if (end != std::u32string::npos &&
        !AnyPersianLetter(std::u32string_view(text.data() + i + 1, end - i - 1))) {
      out += ' ';
      i = end;
    } else if (c == '/') {  // between Persian words a slash is an alternative
      out += U"، ";
    } else {
      out += c;
    }
  }
  return out;
}

// A word that starts or ends with a tatweel is an affix cut out of a longer entry («ـدن»), not a
// word; inside a word the tatweel only stretches it.
std::u32string WithoutFragments(const std::u32string& text) {
  auto boundary = [](char32_t c) {
    return IsSpace(c) || c == ',' || c == ';' || c == U'،' || c == U'؛' || c == '(' || c == ')';
  };
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    if (boundary(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !boundary(text[end])) ++end;
    if (text[i] != 0x0640 && text[end - 1] != 0x0640) out.append(text, i, end - i);
    i = end;
  }
  return out;
}

bool Trim32Empty(const std::u32string& text) {
  return std::all_of(text.begin(), text.end(), [](char32_t c) { return IsSpace(c); });
}

bool IsDigit(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 0x6F0 && c <= 0x6F9);
}

// Sense numbers ("1)", "2.", "۳-") separate senses; "a)" only opens one.
std::u32string WithoutSenseNumbers(const std::u32string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool wordStart = i == 0 || IsSpace(text[i - 1]);
    std::size_t j = i;
    while (wordStart && j < text.size() && IsDigit(text[j])) ++j;
    if (j == i && wordStart && Trim32Empty(out) && text[i] >= 'a' && text[i] <= 'z') j = i + 1;
    if (j > i && j < text.size() && (text[j] == ')' || text[j] == '.' || text[j] == '-') &&
        (j + 1 == text.size() || IsSpace(text[j + 1]))) {
      out += U"، ";
      i = j;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string Hex(char32_t c) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
  return out;
}

}  // namespace

bool HasPersianLetter(std::string_view text) {
  return platform::Utf8IsValid(text) && AnyPersianLetter(platform::Utf8Decode(text));
}

std::string PersianProblem(std::string_view text) {
  if (!platform::Utf8IsValid(text)) return "not valid UTF-8";
  const std::u32string s = platform::Utf8Decode(text);
  if (!AnyPersianLetter(s)) return "has no Persian letter";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    if (c == 0x064A) return "holds the Arabic yeh ي (write ی)";
    if (c == 0x0649) return "holds the Arabic alef maksura ى (write ی)";
    if (c == 0x0643) return "holds the Arabic kaf ك (write ک)";
    if (IsPresentationForm(c)) return "holds a presentation form (write the plain letter)";
    if (IsLatinLetter(c)) return "holds Latin letters";
    if (IsControl(c)) return "holds a control character";
    if (IsDigit(c) || (c >= 0x660 && c <= 0x669) || (c >= '0' && c <= '9'))
      return "holds a digit (write the number in words)";
    if (c == 0x064B && i > 0 && s[i - 1] == 0x0627) continue;
    if (IsHaraka(c)) return "holds a diacritic (harakat)";
    const bool edge = i == 0 || i + 1 == s.size();
    if (IsSpace(c) && (c != ' ' || edge || s[i + 1] == ' ' || s[i + 1] == kZwnj))
      return "has a stray space";
    if (c == kZwnj && (edge || !IsPersianLetter(s[i - 1]) || !IsPersianLetter(s[i + 1])))
      return "has a half-space that is not between two letters";
    if (!IsSpace(c) && c != kZwnj && !IsPersianAlphabet(c) && !IsPersianPunctuation(c))
      return "holds " + platform::Utf8Encode(std::u32string(1, c)) + " (U+" + Hex(c) +
             "), not a letter of the Persian alphabet nor Persian punctuation";
  }
  return {};
}

int DrawnOrderEvidence(std::string_view text) {
  return DrawnOrderEvidence(platform::Utf8Decode(platform::Utf8Sanitize(text)));
}

std::string WithoutTransliterations(std::string_view bytes) {
  const std::u32string text = platform::Utf8Decode(platform::Utf8Sanitize(bytes));
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t end = text[i] == '/' ? TransliterationEnd(text, i) : std::u32string::npos;
    if (end == std::u32string::npos) {
      out += text[i];
      continue;
    }
    out += ' ';
    i = end;
  }
  return platform::Utf8Encode(out);
}

std::string CleanPersian(std::string_view bytes, bool drawnWhenUnsure) {
  std::u32string text = platform::Utf8Decode(platform::Utf8Sanitize(bytes));
  const int drawn = DrawnOrderEvidence(text);
  const bool anyForm = std::any_of(text.begin(), text.end(), IsPresentationForm);
  if (drawn > 0 || (drawn == 0 && anyForm && drawnWhenUnsure)) TurnToLogicalOrder(text);
  // Forms become plain letters first, so a presentation form of the Arabic yeh meets the rule
  // below like the plain letter does.
  std::u32string letters;
  for (char32_t c : text) letters += IsPresentationForm(c) ? Nfkc(c) : std::u32string(1, c);
  text = WithoutFragments(letters);
  std::u32string plain;
  for (char32_t c : text) {
    if (IsHaraka(c) && !(c == 0x064B && !plain.empty() && plain.back() == 0x0627)) continue;
    switch (c) {
      case 0x064A:
      case 0x0649:
        plain += U'\u06CC';
        break;
      case 0x0643:
        plain += U'\u06A9';
        break;
      case 0x0640:  // tatweel only stretches a word
      case 0x200E:
      case 0x200F:
      case 0x00AD:
      case 0xFEFF:
        break;
      case ',':
      case ';':
      case 0x061B:
        plain += U"، ";
        break;
      case 0x200D:
        plain += kZwnj;
        break;
      default:
        plain += c;
    }
  }
  plain = WithoutSenseNumbers(WithoutNotes(plain));

  // One space between words; a half-space only between two letters, never beside a space.
  std::u32string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    char32_t c = plain[i];
    // Tabs, line and page breaks and other control characters only ever separate words.
    if (IsSpace(c) || IsControl(c)) c = ' ';
    if (c == kZwnj) {
      const bool between = !out.empty() && IsPersianLetter(out.back()) && i + 1 < plain.size() &&
                           IsPersianLetter(plain[i + 1]);
      if (!between) continue;
    }
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    if ((c == U'،' || c == '.') && !out.empty() && out.back() == ' ') out.pop_back();
    out += c;
  }
  // Separators left dangling by what was taken out.
  auto strip = [](char32_t ch) { return ch == ' ' || ch == U'،' || ch == '-' || ch == ':'; };
  while (!out.empty() && strip(out.back())) out.pop_back();
  std::size_t start = 0;
  while (start < out.size() && strip(out[start])) ++start;
  std::u32string result;
  for (std::size_t i = start; i < out.size(); ++i) {
    if (out[i] == U'،' && !result.empty() && result.back() == U'،') continue;  // ،، from a gap
    if (out[i] == U'،' && result.size() >= 2 && result.back() == ' ' &&
        result[result.size() - 2] == U'،')
      continue;
    result += out[i];
  }
  return platform::Utf8Encode(result);
}

std::string FoldEnglish(std::string_view headword) {
  if (!platform::Utf8IsValid(headword)) return {};
  std::string out;
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  if (U_FAILURE(status)) return {};
  for (char32_t c : platform::Utf8Decode(headword)) {
    UChar in[2], decomposed[8];
    int32_t inLength = 0;
    U16_APPEND_UNSAFE(in, inLength, static_cast<UChar32>(c));
    const int32_t length = unorm2_normalize(nfd, in, inLength, decomposed, 8, &status);
    if (U_FAILURE(status) || length < 1) return {};
    // The base letter must be a-z and everything after it an accent.
    UChar base = decomposed[0];
    if (base >= 'A' && base <= 'Z') base = static_cast<UChar>(base - 'A' + 'a');
    if (base < 'a' || base > 'z') return {};
    for (int32_t i = 1; i < length; ++i)
      if (u_charType(decomposed[i]) != U_NON_SPACING_MARK) return {};
    out += static_cast<char>(base);
  }
  return out;
}

}  // namespace tools
