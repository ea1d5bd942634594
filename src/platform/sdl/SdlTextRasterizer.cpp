/*
 * Lays out text that may mix Latin and Arabic script and draws it as white pixels whose alpha is
 * the glyphs' coverage. Measure, Clusters and Render all start from CachedLayout, so sizes, hit
 * areas and pixels agree. On a miss MakeLayout splits the text into paragraphs and lines,
 * LayoutLine turns each line into runs of one direction and one font, and Ellipsize shortens what
 * doesn't fit. Open fonts are shared and carry a direction and script setting, so Prepare has to
 * run before a run is measured or drawn. A layout reference from the cache holds until the next
 * lookup.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/text/TextBreaks.h"
#include "platform/text/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/store/Files.h"

namespace platform::sdl {

namespace {

constexpr std::size_t kMaxFonts = 48;  // a few sizes of four faces; beyond that the oldest go
constexpr std::size_t kMaxLayouts = 512;
// Longer texts are laid out afresh each time rather than kept as keys.
constexpr std::size_t kMaxCachedText = 4096;
constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kZeroWidthJoiner = U'\u200D';

// Clamped before rounding, so a huge size can't overflow the integer; a NaN or infinite one
// becomes 1. The result is at least 1, which MakeLayout relies on when it divides by it.
int FontPixels(const TextStyle& style) {
  if (!std::isfinite(style.size)) return 1;
  return static_cast<int>(
      std::lround(std::clamp(style.size, 1.0f, float{SdlTextRasterizer::kMaxFontPixels})));
}

// Zero or less means the caller set no limit, and the rasterizer's own maximum applies.
int Limit(int asked) {
  return asked > 0 ? std::min(asked, SdlTextRasterizer::kMaxSide) : SdlTextRasterizer::kMaxSide;
}

// At least one pixel, even for zero or negative spacing, so each line starts below the last and
// MakeLayout can divide by the step. A height of 20 at spacing 1.2 gives 24.
int LineStep(int height, float spacing) {
  return std::max(1, static_cast<int>(std::lround(height * spacing)));
}

// Covers the Arabic blocks and the presentation forms, with their digits and punctuation. The last
// range stops at U+FEFC, which keeps the byte order mark U+FEFF out.
bool IsArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x0870 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFC);
}

std::vector<FriBidiCharType> BidiTypes(const std::vector<char32_t>& text) {
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
  return types;
}

// The first strong letter decides. Text without one, such as digits alone or an empty line, counts
// as left to right.
bool IsRtlParagraph(const std::vector<char32_t>& text) {
  const auto types = BidiTypes(text);
  return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size())) ==
         FRIBIDI_PAR_RTL;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

bool IsAllSpace(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The settings stay on the font until the next call, and runs of both directions share it.
// Skipping this would shape a run with its predecessor's direction and give it another width than
// the layout recorded.
void Prepare(TTF_Font* font, const TextRun& run) {
  TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, run.arabicScript ? "Arab" : "Latn");
}

// A half-open range of the line's characters in reading order; an odd level reads right to left.
struct LogicalRun {
  std::size_t begin, end;
  FriBidiLevel level;
  bool arabic;
};

// Rule L2 over whole runs: from the highest level down to the lowest odd one, reverse every
// stretch of runs at that level or above.
void ReorderVisually(std::vector<LogicalRun>& runs) {
  if (runs.empty()) return;
  // 1000 lies above any level FriBidi gives, so a line without odd levels skips the loop and keeps
  // its order.
  int highest = 0, lowestOdd = 1000;
  for (const auto& r : runs) {
    highest = std::max(highest, static_cast<int>(r.level));
    if (r.level % 2) lowestOdd = std::min(lowestOdd, static_cast<int>(r.level));
  }
  // Runs A B C D at levels 0 1 2 1: the pass for level 2 turns C alone, the pass for level 1 turns
  // B C D, and the line reads A D C B from left to right.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
}

}  // namespace

void SdlTextRasterizer::FontCloser::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}

SdlTextRasterizer::SdlTextRasterizer(std::unique_ptr<FontFinder> finder)
    : finder_(std::move(finder)) {
  if (!TTF_WasInit())
    throw std::logic_error("SdlTextRasterizer needs SDL_ttf initialised (create an SdlContext)");
}

// Looked up once; the outcome is kept either way, so a missing family is searched for and logged a
// single time. Only the regular weight is tried.
const std::string& SdlTextRasterizer::PersianFamily() {
  if (!persianFamily_.empty()) return persianFamily_;
  try {
    Locate(kPersianFamily, FontWeight::Regular);
    persianFamily_ = kPersianFamily;
  } catch (const std::runtime_error& e) {
    log::Warning("Persian text falls back to ", kArabicFamily, ": ", e.what());
    persianFamily_ = kArabicFamily;
  }
  return persianFamily_;
}

// Fills the file caches ahead of the first label without opening a font. A failure is merely
// logged, because Font repeats the same lookups and reports it then.
void SdlTextRasterizer::ReadFaces() {
  try {
    const std::string persian = PersianFamily();
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
      for (const char* family : {kLatinFamily, persian.c_str()})
        FileBytes(Locate(family, weight).path);
  } catch (const std::runtime_error& e) {
    log::Debug("fonts are read with the first label: ", e.what());
  }
}

SdlTextRasterizer::~SdlTextRasterizer() {
  // Open fonts read from the bytes in fileBytes_, so they are closed here, before any member is
  // destroyed.
  fonts_.clear();
}

const FontFile& SdlTextRasterizer::Locate(const char* family, FontWeight weight) {
  const auto key = std::make_tuple(std::string(family), weight);
  if (auto it = files_.find(key); it != files_.end()) return it->second;
  // If Find throws, nothing is stored, and the next call searches again.
  return files_.emplace(key, finder_->Find(family, weight)).first->second;
}

// Regular and bold, or several sizes, may share one file, so bytes are kept by path. Open fonts
// point into them, so an entry must not be changed or removed while a font uses it.
const std::string& SdlTextRasterizer::FileBytes(const std::string& path) {
  if (auto it = fileBytes_.find(path); it != fileBytes_.end()) return it->second;
  try {
    return fileBytes_.emplace(path, platform::ReadFile(path)).first->second;
  } catch (const platform::FileError& e) {
    throw std::runtime_error(std::string("cannot read font: ") + e.what());
  }
}

TTF_Font* SdlTextRasterizer::Font(const char* family, FontWeight weight, int pixels) {
  const FontKey key{std::string(family), weight, pixels};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font.get();
  }
  const FontFile& file = Locate(family, weight);
  const std::string& bytes = FileBytes(file.path);
  // SDL reads this memory in place without copying it. The 1 in the next call hands the source to
  // SDL_ttf, which closes it with the font or when opening fails.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, pixels, file.index) : nullptr;
  if (!font)
    throw std::runtime_error("cannot open font " + file.path + " for '" + family +
                             "': " + TTF_GetError());
  // Owned before the checks that follow, so a throw closes the font.
  std::unique_ptr<TTF_Font, FontCloser> owned(font);
  if (TTF_SetFontDirection(font, TTF_DIRECTION_LTR) != 0)
    throw std::runtime_error("SDL_ttf was built without HarfBuzz, so Persian text can't be shaped");
  if (file.needsFakeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return fonts_.emplace(key, OpenFont{std::move(owned), ++uses_}).first->second.font.get();
}

SdlTextRasterizer::Fonts SdlTextRasterizer::FontsFor(const TextStyle& style) {
  const int pixels = FontPixels(style);
  // Both faces must survive the call, so any trimming happens before either is looked up.
  const std::string& persian = PersianFamily();
  const FontKey latin{kLatinFamily, style.weight, pixels}, arabic{persian, style.weight, pixels};
  // Counts the faces still to be opened. With 47 fonts open and both missing, 47 + 2 is over 48,
  // so one has to go.
  const std::size_t missing = !fonts_.count(latin) + !fonts_.count(arabic);
  while (!fonts_.empty() && fonts_.size() + missing > kMaxFonts) {
    auto oldest = fonts_.end();
    // Finds the least recently used font other than the two wanted ones. Font itself doesn't trim,
    // so both pointers returned below stay valid until a later FontsFor makes room.
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
      if (it->first != latin && it->first != arabic &&
          (oldest == fonts_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == fonts_.end()) break;
    fonts_.erase(oldest);
  }
  return {Font(kLatinFamily, style.weight, pixels), Font(persian.c_str(), style.weight, pixels)};
}

TextLine SdlTextRasterizer::LayoutLine(const std::vector<char32_t>& text, bool rtlParagraph,
                                       const Fonts& fonts) {
  TextLine line;
  const std::size_t n = text.size();
  auto useMetrics = [&line](TTF_Font* font) {
    line.ascent = std::max(line.ascent, TTF_FontAscent(font));
    line.height = std::max(line.height - line.ascent, -TTF_FontDescent(font)) + line.ascent;
  };
  // A blank line has no runs but still takes its height from the paragraph's face, so it leaves a
  // gap between its neighbours.
  if (n == 0) {
    useMetrics(fonts.For(rtlParagraph));
    return line;
  }

  std::vector<FriBidiChar> chars(text.begin(), text.end());
  const auto types = BidiTypes(text);
  std::vector<FriBidiBracketType> brackets(n);
  const auto len = static_cast<FriBidiStrIndex>(n);
  fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
  std::vector<FriBidiLevel> levels(n);
  FriBidiParType direction = rtlParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // Returns the highest level plus one, so zero means failure. The bracket types let a pair of
  // brackets take one direction together.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction,
                                           levels.data()))
    throw std::runtime_error("FriBidi could not resolve the text's directions");

  // Joiners and other format characters take their neighbour's level, so a ZWNJ stays inside
  // its word's run and HarfBuzz sees it between the letters it separates.
  std::size_t firstStrong = 0;
  while (firstStrong < n && FRIBIDI_IS_EXPLICIT_OR_BN(types[firstStrong])) ++firstStrong;
  // A format character at the very start takes the level of the first ordinary one, and later ones
  // copy the character before them. Text made of nothing else keeps FriBidi's levels.
  for (std::size_t i = 0; i < n; ++i) {
    if (!FRIBIDI_IS_EXPLICIT_OR_BN(types[i])) continue;
    if (i > 0)
      levels[i] = levels[i - 1];
    else if (firstStrong < n)
      levels[i] = levels[firstStrong];
  }

  // Font per character: Arabic-script letters and digits use the Arabic face, other letters and
  // digits the Latin one; spaces and punctuation follow their neighbours at the same level.
  enum : signed char { kInherit = -1, kLatin = 0, kArabic = 1 };
  std::vector<signed char> script(n, kInherit);
  // The script test comes first, so digits from the Arabic blocks get the Arabic face while ASCII
  // digits fall through to the Latin one.
  for (std::size_t i = 0; i < n; ++i) {
    if (IsArabicScript(text[i]))
      script[i] = kArabic;
    else if (FRIBIDI_IS_LETTER(types[i]) || FRIBIDI_IS_NUMBER(types[i]))
      script[i] = kLatin;
  }
  // Forwards first, then backwards for what has nothing before it. In a bracketed Arabic word the
  // closing bracket takes the face in this pass and the opening one in the next.
  for (std::size_t i = 1; i < n; ++i)
    if (script[i] == kInherit && levels[i - 1] == levels[i]) script[i] = script[i - 1];
  for (std::size_t i = n - 1; i-- > 0;)
    if (script[i] == kInherit && levels[i + 1] == levels[i]) script[i] = script[i + 1];
  for (std::size_t i = 0; i < n; ++i) {
    // Nothing at the same level to follow, as in a line of punctuation alone: the direction picks
    // the face.
    if (script[i] == kInherit) script[i] = (levels[i] % 2) ? kArabic : kLatin;
    if (FRIBIDI_IS_EXPLICIT_OR_BN(types[i])) continue;
    // Punctuation the chosen face lacks comes from the other one.
    TTF_Font* chosen = fonts.For(script[i] == kArabic);
    TTF_Font* other = fonts.For(script[i] != kArabic);
    // Changes over only if the other face really has the glyph. When both lack it the choice
    // stands, which avoids breaking the run for no gain.
    if (!TTF_GlyphIsProvided32(chosen, text[i]) && TTF_GlyphIsProvided32(other, text[i]))
      script[i] = script[i] == kArabic ? kLatin : kArabic;
  }

  std::vector<LogicalRun> runs;
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && levels[j] == levels[i] && script[j] == script[i]) ++j;
    runs.push_back({i, j, levels[i], script[i] == kArabic});
    i = j;
  }
  // In a right-to-left paragraph an Arabic word followed by a Latin one has levels 1 and 2.
  // Reordering puts the Latin run first, so the loop below can place runs from left to right by
  // adding up widths.
  ReorderVisually(runs);

  for (const LogicalRun& r : runs) {
    TextRun run;
    run.utf8 = platform::Utf8Encode(std::u32string_view(text.data() + r.begin, r.end - r.begin));
    // Still the position in reading order, although the runs are now in visual order; Clusters
    // needs it to get back to the text.
    run.begin = r.begin;
    run.rtl = r.level % 2 != 0;
    run.arabicScript = r.arabic;
    TTF_Font* font = fonts.For(r.arabic);
    Prepare(font, run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0)
      throw std::runtime_error("cannot measure text '" + platform::TextPreview(run.utf8) +
                               "': " + TTF_GetError());
    run.x = line.width;
    run.width = w;
    line.width += w;
    useMetrics(font);
    line.runs.push_back(std::move(run));
  }
  return line;
}

TextLine SdlTextRasterizer::Ellipsize(const std::vector<char32_t>& text, bool rtlParagraph,
                                      const Fonts& fonts, int width) {
  // Entry i rates a break before character i, and there is one for the end of the text too, so
  // ends may include the whole text.
  const std::vector<Cut> cuts = TextCuts(std::u32string_view(text.data(), text.size()));
  // Cuts within the leading spaces aren't offered, so a shortened line doesn't consist of spaces
  // and an ellipsis.
  std::size_t firstInk = 0;
  while (firstInk < text.size() && IsSpace(text[firstInk])) ++firstInk;
  auto shortened = [&](std::size_t end) {
    // Cutting at the very end is allowed and gives the full text plus an ellipsis, which is what a
    // last line with more text after it needs. Spaces before the ellipsis are dropped.
    std::vector<char32_t> s(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end));
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    // The joiner keeps the last letter in the shape it has inside its word.
    if (cuts[end] == Cut::Joined) s.push_back(kZeroWidthJoiner);
    s.push_back(kEllipsis);
    return LayoutLine(s, rtlParagraph, fonts);
  };
  // Whole words if any fit, else whole letters that don't join, else any grapheme.
  for (Cut least : {Cut::Word, Cut::Letter, Cut::Joined}) {
    std::vector<std::size_t> ends;
    for (std::size_t i = firstInk + 1; i <= text.size(); ++i)
      if (cuts[i] >= least) ends.push_back(i);
    std::optional<TextLine> best;
    std::size_t lo = 0, hi = ends.size();
    // Takes the width to grow with the cut and looks for the longest that fits, so 100 candidates
    // cost about seven layouts. The best line so far is kept and needn't be laid out again.
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      TextLine line = shortened(ends[mid]);
      if (line.width <= width) {
        best = std::move(line);
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    if (best) return std::move(*best);
  }
  // When not even one grapheme fits beside the ellipsis, it stands alone; if that is too wide as
  // well, the line is empty but keeps a height.
  TextLine dots = LayoutLine({kEllipsis}, rtlParagraph, fonts);
  return dots.width <= width ? dots : LayoutLine({}, rtlParagraph, fonts);
}

// Equal keys have to hash alike, and std::hash gives 0.0 and -0.0 the same value as they compare
// equal. A style field left out here would cost collisions, not wrong hits, since the index still
// compares keys.
std::size_t SdlTextRasterizer::LayoutKeyHash::operator()(const LayoutKey& key) const {
  std::size_t h = std::hash<std::string>{}(key.text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  const TextStyle& s = key.style;
  mix(std::hash<float>{}(s.size));
  mix(static_cast<std::size_t>(s.weight));
  mix(static_cast<std::size_t>(s.align));
  mix(std::hash<int>{}(s.wrapWidth));
  mix(std::hash<float>{}(s.lineSpacing));
  mix(std::hash<int>{}(s.maxWidth));
  mix(std::hash<int>{}(s.maxHeight));
  return h;
}

const TextLayout& SdlTextRasterizer::CachedLayout(const std::string& utf8, const TextStyle& style) {
  // A NaN in the style would make a key that never equals itself, so could not be found again.
  if (utf8.size() > kMaxCachedText || std::isnan(style.size) || std::isnan(style.lineSpacing)) {
    // One slot for all such texts: the next one overwrites it, and with it the reference returned
    // here.
    uncached_ = MakeLayout(utf8, style);
    return uncached_;
  }
  LayoutKey key{utf8, style};
  if (auto it = layoutIndex_.find(key); it != layoutIndex_.end()) {
    // Moves the entry to the front, marking it as last used. Splicing leaves list iterators valid,
    // so the index needs no update.
    layouts_.splice(layouts_.begin(), layouts_, it->second);
    return it->second->second;
  }
  // Made before anything is evicted, so an exception leaves the cache as it was.
  TextLayout layout = MakeLayout(utf8, style);
  if (layouts_.size() >= kMaxLayouts) {
    // The index goes first, because the key to erase lives in the list entry removed next.
    layoutIndex_.erase(layouts_.back().first);
    layouts_.pop_back();
  }
  layouts_.emplace_front(key, std::move(layout));
  layoutIndex_.emplace(std::move(key), layouts_.begin());
  return layouts_.front().second;
}

TextLayout SdlTextRasterizer::MakeLayout(const std::string& utf8, const TextStyle& style) {
  TextLayout layout;
  if (utf8.empty()) return layout;
  const Fonts fonts = FontsFor(style);
  const int maxWidth = Limit(style.maxWidth), maxHeight = Limit(style.maxHeight);
  // Zero stands for no wrapping. A wrap width beyond the maximum is lowered to it, so wrapped
  // lines aren't filled past the point where push would shorten them.
  const int wrap = style.wrapWidth > 0 ? std::min(style.wrapWidth, maxWidth) : 0;
  const float spacing = std::isfinite(style.lineSpacing) ? style.lineSpacing : 1.0f;

  // What could show at most, so a huge text is cut before it is decoded or shaped: a grapheme
  // advances at least a tenth of an em and holds at most four code points.
  const std::size_t perLine =
      4 *
      (static_cast<std::size_t>(maxWidth) * 10 / static_cast<std::size_t>(FontPixels(style)) + 2);
  const int lowestLine = std::min(TTF_FontAscent(fonts.latin) - TTF_FontDescent(fonts.latin),
                                  TTF_FontAscent(fonts.arabic) - TTF_FontDescent(fonts.arabic));
  // One line more than fits at the smallest step: a height of 100 at a step of 24 gives 4 + 1. The
  // extra line is what makes push notice that the text goes on.
  const std::size_t maxLines =
      static_cast<std::size_t>(maxHeight / LineStep(std::max(1, lowestLine), spacing)) + 1;
  // The logical text and the top of every line so far.
  struct Source {
    std::vector<char32_t> text;
    bool rtl;
    int y;
    std::size_t begin;
  };
  // Runs parallel to layout.lines; whatever adds or removes a line has to do the same here. The
  // text is kept because an earlier line may have to be shortened later.
  std::vector<Source> sources;
  // The last line says there is more; if "…" makes it too tall, the line before says it.
  auto endWithEllipsis = [&] {
    layout.cut = true;
    while (!layout.lines.empty()) {
      TextLine line = Ellipsize(sources.back().text, sources.back().rtl, fonts, maxWidth);
      // The first line stays whatever its height, so a text with any line at all shows something.
      if (layout.lines.size() == 1 || sources.back().y + line.height <= maxHeight) {
        layout.lines.back() = std::move(line);
        return;
      }
      layout.lines.pop_back();
      sources.pop_back();
    }
  };
  bool full = false;
  // Adds a line while the height lasts; a line past the width, or `shortened`, ends in "…".
  auto push = [&](std::vector<char32_t> chars, bool rtl, bool shortened, std::size_t begin) {
    TextLine line = LayoutLine(chars, rtl, fonts);
    if (shortened || line.width > maxWidth) {
      line = Ellipsize(chars, rtl, fonts, maxWidth);
      layout.cut = true;
    }
    int y = 0;
    if (!layout.lines.empty()) {
      // The step comes from the line above, which may be taller or lower than this one. The first
      // line skips the height test and sits at 0.
      y = sources.back().y + LineStep(layout.lines.back().height, spacing);
      if (y + line.height > maxHeight) {
        // The line that doesn't fit is discarded and the one above ends in the ellipsis; `full`
        // then stops the loops outside.
        endWithEllipsis();
        full = true;
        return;
      }
    }
    layout.lines.push_back(std::move(line));
    sources.push_back({std::move(chars), rtl, y, begin});
  };

  // Paragraphs are decoded one at a time, and only as far as the lines left could show.
  std::size_t paragraphBegin = 0;
  for (std::string_view rest(utf8); !full;) {
    const std::size_t newline = rest.find('\n');
    const std::string_view whole = rest.substr(0, newline);
    // The inner minimum keeps the result at one or more, so the subtraction can't wrap. With 5
    // lines possible and 2 laid out, 3 are left.
    const std::size_t linesLeft = maxLines - std::min(maxLines - 1, layout.lines.size());
    // At a width of 300 and 20 pixel text, perLine is 4 * (150 + 2) = 608 characters. Without
    // wrapping a paragraph is one line, so it needs no more than that.
    const std::size_t reach = wrap > 0 ? perLine * linesLeft : perLine;
    std::vector<char32_t> paragraph;
    for (char32_t c : platform::Utf8Decode(whole.substr(0, std::min(whole.size(), reach * 4))))
      if (c != U'\r') paragraph.push_back(c);
    // Four bytes or fewer make a code point, so a cut of the bytes leaves more than `reach`.
    const bool shortened = paragraph.size() > reach;
    if (shortened) paragraph.resize(reach);
    // Wrapped lines keep the paragraph's direction, not their own first strong letter's.
    const bool rtl = IsRtlParagraph(paragraph);
    const std::size_t n = paragraph.size();
    if (wrap <= 0) {
      push(paragraph, rtl, shortened, paragraphBegin);
    } else {
      // Each line takes as many words as fit, and always its first word, however long.
      for (std::size_t start = 0; !full;) {
        // Places where the line may end: before a space, or at the paragraph's end if that is
        // within reach. No entry at all means one unbroken word longer than perLine.
        std::vector<std::size_t> ends;
        for (std::size_t i = start; i < n && i - start <= perLine; ++i)
          if (paragraph[i] == U' ') ends.push_back(i);
        if (n - start <= perLine) ends.push_back(n);
        auto slice = [&](std::size_t end) {
          return std::vector<char32_t>(paragraph.begin() + static_cast<std::ptrdiff_t>(start),
                                       paragraph.begin() + static_cast<std::ptrdiff_t>(end));
        };
        auto fits = [&](std::size_t end) {
          return LayoutLine(slice(end), rtl, fonts).width <= wrap;
        };
        std::size_t end = start + perLine;  // a word longer than any line could show
        if (!ends.empty()) {
          // Gallop, then halve: widths grow with the words, and lines are short next to texts.
          std::size_t good = 0, bad = ends.size();
          // The first word is taken unmeasured, hence good = 0. With ten ends of which the first
          // six fit, probes 1, 2 and 4 fit and 8 doesn't; halving between 4 and 8 then rejects 6,
          // accepts 5 and stops.
          for (std::size_t probe = 1; probe < bad; probe *= 2) {
            if (!fits(ends[probe])) {
              bad = probe;
              break;
            }
            good = probe;
          }
          while (bad - good > 1) {
            const std::size_t mid = good + (bad - good) / 2;
            (fits(ends[mid]) ? good : bad) = mid;
          }
          end = ends[good];
        }
        const bool overlong = ends.empty();
        push(slice(end), rtl, overlong, paragraphBegin + start);
        // Push has ended the line in an ellipsis, so the rest of the word is skipped and the next
        // line starts at the following word.
        if (overlong)
          while (end < n && paragraph[end] != U' ') ++end;
        if (end >= n) break;
        // Steps over the space the line broke at; it belongs to neither line.
        start = end + 1;
      }
      // The loop has used up the decoded part but the paragraph goes on, so its last line has to
      // say so.
      if (shortened && !full) {
        endWithEllipsis();
        full = true;
      }
    }
    if (newline == std::string_view::npos) break;
    // Counted in code points over the whole paragraph, including any part not decoded, plus one
    // for the newline.
    paragraphBegin += platform::Utf8Length(whole) + 1;
    rest.remove_prefix(newline + 1);
  }

  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    line.y = sources[i].y;
    line.begin = sources[i].begin;
    layout.width = std::max(layout.width, line.width);
    layout.height = std::max(layout.height, line.y + line.height);
  }
  // A second pass, since alignment needs the widest line. Centring 61 in 100 gives (100 - 61) / 2
  // = 19.
  for (TextLine& line : layout.lines) {
    if (style.align == TextAlign::Center) line.x = (layout.width - line.width) / 2;
    if (style.align == TextAlign::Right) line.x = layout.width - line.width;
  }
  return layout;
}

// Render uses the same layout, so this is exactly the size of its bitmap.
TextExtent SdlTextRasterizer::Measure(const std::string& utf8, const TextStyle& style) {
  const TextLayout& layout = CachedLayout(utf8, style);
  return {{static_cast<float>(layout.width), static_cast<float>(layout.height)}, layout.cut};
}

std::vector<TextCluster> SdlTextRasterizer::Clusters(const std::string& utf8,
                                                     const TextStyle& style) {
  const TextLayout& layout = CachedLayout(utf8, style);
  std::vector<TextCluster> out;
  // An ellipsized line no longer says which letters of the text it shows.
  if (layout.cut) return out;
  const Fonts fonts = FontsFor(style);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    // Each line's area reaches down to the top of the next and the last to the layout's bottom, so
    // line spacing leaves no dead strip between lines.
    const int top = i == 0 ? 0 : line.y;
    const int bottom = i + 1 < layout.lines.size() ? layout.lines[i + 1].y : layout.height;
    const std::size_t first = out.size();
    for (const TextRun& run : line.runs) {
      const std::u32string chars = platform::Utf8Decode(run.utf8);
      const std::vector<Cut> cuts = TextCuts(chars);
      TTF_Font* font = fonts.For(run.arabicScript);
      Prepare(font, run);
      // A grapheme ends where the advance of the text up to its end does. The shaped start of
      // the run keeps its joining form through a joiner, as the letter has inside the word.
      auto advance = [&](std::size_t end) {
        if (end == chars.size()) return run.width;
        std::u32string head = chars.substr(0, end);
        if (cuts[end] == Cut::Joined) head.push_back(kZeroWidthJoiner);
        int w = 0, h = 0;
        // A failed measurement gives 0, which the clamp below turns into a grapheme of no width.
        if (TTF_SizeUTF8(font, platform::Utf8Encode(head).c_str(), &w, &h) != 0) return 0;
        return w;
      };
      int before = 0;
      for (std::size_t start = 0; start < chars.size();) {
        std::size_t end = start + 1;
        while (end < chars.size() && cuts[end] == Cut::None) ++end;
        // Shaping can make a longer start of the run narrower than a shorter one. The clamp keeps
        // the edges in order and inside the run, so no width is negative.
        const int after = std::clamp(advance(end), before, run.width);
        // Right-to-left runs are filled from their right edge: in a run 50 wide, a first grapheme
        // of 12 sits at 38.
        const int left = run.rtl ? run.width - after : before;
        out.push_back({line.begin + run.begin + start, line.begin + run.begin + end,
                       line.x + run.x + left, top, after - before, bottom - top});
        before = after;
        start = end;
      }
    }
    // Ink that overhangs the line's ends belongs to its outermost graphemes.
    if (out.size() == first) continue;
    auto byX = [](const TextCluster& a, const TextCluster& b) { return a.x < b.x; };
    const auto span = out.begin() + static_cast<std::ptrdiff_t>(first);
    TextCluster& leftmost = *std::min_element(span, out.end(), byX);
    // The width grows before x is reset, as it needs the old x. In a line centred at 19, a
    // grapheme 10 wide becomes 29 wide from 0, so the margins respond too. With a single grapheme,
    // the lines below then stretch it over the full width.
    leftmost.width += leftmost.x;
    leftmost.x = 0;
    TextCluster& rightmost = *std::max_element(span, out.end(), byX);
    rightmost.width = layout.width - rightmost.x;
  }
  // The runs were visited from left to right, while callers get the graphemes in text order.
  std::sort(out.begin(), out.end(),
            [](const TextCluster& a, const TextCluster& b) { return a.begin < b.begin; });
  return out;
}

Bitmap SdlTextRasterizer::Render(const std::string& utf8, const TextStyle& style) {
  const TextLayout& layout = CachedLayout(utf8, style);
  Bitmap out;
  if (layout.width <= 0 || layout.height <= 0) return out;
  out.width = layout.width;
  out.height = layout.height;
  // Transparent white, so filtering at glyph edges never pulls in a dark fringe.
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
  for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 0;

  const Fonts fonts = FontsFor(style);
  for (const TextLine& line : layout.lines) {
    for (const TextRun& run : line.runs) {
      // A run of nothing that draws (spaces, a direction isolate's closing mark) has no glyphs.
      if (IsAllSpace(run.utf8) || run.width <= 0) continue;
      TTF_Font* font = fonts.For(run.arabicScript);
      Prepare(font, run);
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), {255, 255, 255, 255});
      if (!surface)
        throw std::runtime_error("cannot render text '" + platform::TextPreview(run.utf8) +
                                 "': " + TTF_GetError());
      const int left = line.x + run.x;
      // Puts fonts of different height on one baseline: with a line ascent of 20 and a font ascent
      // of 16 the run starts 4 pixels lower.
      const int top = line.y + line.ascent - TTF_FontAscent(font);
      // Only the glyphs' coverage counts (the colour is white), read straight from the
      // surface where it is 32-bit with alpha.
      const SDL_PixelFormat* format = surface->format;
      if (format->BytesPerPixel == 4 && format->Amask != 0 && !SDL_MUSTLOCK(surface)) {
        // Glyph surfaces can reach past the layout's edges, so both ranges are cut to the part
        // that lies inside the bitmap.
        const int fromY = std::max(0, -top), toY = std::min(surface->h, out.height - top);
        const int fromX = std::max(0, -left), toX = std::min(surface->w, out.width - left);
        for (int y = fromY; fromX < toX && y < toY; ++y) {
          // Rows are found through the pitch, which is in bytes and may include padding.
          const auto* row = reinterpret_cast<const std::uint32_t*>(
              static_cast<const std::uint8_t*>(surface->pixels) +
              static_cast<std::ptrdiff_t>(y) * surface->pitch);
          std::uint8_t* dst = out.Pixel(left + fromX, top + y) + 3;
          for (int x = fromX; x < toX; ++x, dst += 4) {
            const unsigned a = (row[x] & format->Amask) >> format->Ashift;
            // Where runs overlap, coverage builds up without passing 255: 128 over 128 gives 128 +
            // 128 * 127 / 255 = 191.
            if (a != 0) *dst = static_cast<std::uint8_t>(a + *dst * (255 - a) / 255);
          }
        }
        SDL_FreeSurface(surface);
        continue;
      }
      // Other surface layouts go through a conversion to RGBA8 first; cropping and blending then
      // follow the same rule as above.
      const Bitmap glyphs = SurfaceToBitmap(surface);
      SDL_FreeSurface(surface);
      for (int y = std::max(0, -top); y < glyphs.height && top + y < out.height; ++y) {
        for (int x = std::max(0, -left); x < glyphs.width && left + x < out.width; ++x) {
          const unsigned a = glyphs.Pixel(x, y)[3];
          std::uint8_t& dst = out.Pixel(left + x, top + y)[3];
          dst = static_cast<std::uint8_t>(a + dst * (255 - a) / 255);
        }
      }
    }
  }
  return out;
}

}  // namespace platform::sdl
