#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/TextRasterizer.h"
#include "platform/sdl/FontFinder.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// A piece of a line shaped in one direction with one font, placed in visual order.
struct TextRun {
  std::string utf8;       // logical order
  std::size_t begin = 0;  // its first code point in the line
  bool rtl = false;
  bool arabicScript = false;  // shaped with the Arabic font
  int x = 0;                  // from the line's left edge
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // left to right
  std::size_t begin = 0;      // its first code point in the text
  int x = 0, y = 0;           // inside the block
  int width = 0, height = 0;
  int ascent = 0;  // baseline below the line's top
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0, height = 0;
  bool cut = false;  // the style's limits shortened the text
};

// A fontconfig file: the system's configuration and the fonts in `fontFolders`. Other processes
// (the web view's) read it through FONTCONFIG_FILE to see the fonts the game draws with.
std::string FontConfigFile(const std::vector<std::filesystem::path>& fontFolders);

// Text with SDL_ttf + HarfBuzz and FriBidi: Persian in "Vazirmatn" (or "Noto Sans Arabic" where
// it is missing), everything else in "Noto Sans", found by the finder (fontconfig with
// `fontFolders` unless told otherwise). Needs TTF_Init (an SdlContext) for its lifetime.
class SdlTextRasterizer : public ITextRasterizer {
 public:
  explicit SdlTextRasterizer(const std::vector<std::filesystem::path>& fontFolders = {});
  explicit SdlTextRasterizer(std::unique_ptr<FontFinder> finder);
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  Bitmap Render(const std::string& utf8, const TextStyle& style) override;
  TextExtent Measure(const std::string& utf8, const TextStyle& style) override;
  TextLayout Layout(const std::string& utf8, const TextStyle& style) {
    return CachedLayout(utf8, style);
  }
  std::vector<TextCluster> Clusters(const std::string& utf8, const TextStyle& style) override;
  // The font file fontconfig picks; throws naming the family when it isn't installed.
  std::string FontPath(const std::string& family, FontWeight weight) {
    return Locate(family.c_str(), weight).path;
  }

  // The family Persian text is drawn in: kPersianFamily when fontconfig has it, else
  // kArabicFamily.
  const std::string& PersianFamily();
  // Finds and reads the files of both faces in both weights now, so the first label drawn does
  // not; a face missing is left for that label to report.
  void ReadFaces();

  static constexpr const char* kPersianFamily = "Vazirmatn";
  static constexpr const char* kArabicFamily = "Noto Sans Arabic";
  static constexpr const char* kLatinFamily = "Noto Sans";
  // Whatever the style asks, no bitmap is wider or taller and no font larger.
  static constexpr int kMaxSide = 16384;
  static constexpr int kMaxFontPixels = 1024;

 private:
  struct Fonts {
    TTF_Font* latin;
    TTF_Font* arabic;
    TTF_Font* For(bool arabicScript) const { return arabicScript ? arabic : latin; }
  };
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  using FontKey = std::tuple<std::string, FontWeight, int>;
  struct OpenFont {
    std::unique_ptr<TTF_Font, FontCloser> font;
    std::uint64_t lastUse = 0;
  };
  // Layouts of the latest labels: a label is measured, then drawn, and drawn again whenever its
  // node's mesh is rebuilt, while its text and style stay the same.
  struct LayoutKey {
    std::string text;
    TextStyle style;
    bool operator==(const LayoutKey&) const = default;
  };
  struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const;
  };
  using LayoutList = std::list<std::pair<LayoutKey, TextLayout>>;

  const TextLayout& CachedLayout(const std::string& utf8, const TextStyle& style);
  TextLayout MakeLayout(const std::string& utf8, const TextStyle& style);
  Fonts FontsFor(const TextStyle& style);
  // The bytes of a font file, read once: every size of a face opens from them.
  const std::string& FileBytes(const std::string& path);
  TTF_Font* Font(const char* family, FontWeight weight, int pixels);
  const FontFile& Locate(const char* family, FontWeight weight);
  TextLine LayoutLine(const std::vector<char32_t>& text, bool rtlParagraph, const Fonts& fonts);
  // The longest start of `text` that fits `width` with "…" after it.
  TextLine Ellipsize(const std::vector<char32_t>& text, bool rtlParagraph, const Fonts& fonts,
                     int width);

  std::unique_ptr<FontFinder> finder_;
  std::string persianFamily_;
  std::map<std::tuple<std::string, FontWeight>, FontFile> files_;
  std::map<std::string, std::string> fileBytes_;  // outlives the fonts opened from it
  std::map<FontKey, OpenFont> fonts_;
  std::uint64_t uses_ = 0;
  LayoutList layouts_;   // newest first
  TextLayout uncached_;  // the last layout of a text too long to keep
  std::unordered_map<LayoutKey, LayoutList::iterator, LayoutKeyHash> layoutIndex_;
};

}  // namespace platform::sdl
