/*
 * Draws a level list as one self-contained SVG line chart, returned as a string with nothing
 * written to disk. Three measures of each level share a single vertical scale, so the largest
 * value of any of them is found before a coordinate is computed. The markup is then appended in
 * paint order: background, title, grid, ticks, axes, curves and legend, later parts covering
 * earlier ones. Each measure gives a faint line through the single levels and a bold one through
 * the averages of full seasons.
 */
#include "tools/Report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

namespace tools {

namespace {

// One decimal is enough for pixel positions and keeps the point lists short; 5.25 pixels or finer
// detail is rounded away.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// One curve: its legend text, its stroke colour and the function that reads its value from a
// level. The same function feeds the scale, the thin line and the averages, so these can't
// disagree. Name and colour go into the markup unescaped, so they must hold no XML special
// characters.
struct Series {
  const char* name;
  const char* colour;
  std::function<double(const Brisola::LevelModel&)> value;
};

}  // namespace

std::string DifficultyChartSvg(const content::LevelModels& levels, int perSeason) {
  const auto& list = levels.levelModels;
  const int count = static_cast<int>(list.size());
  // Guards the divisions by perSeason below against zero and negative input.
  perSeason = std::max(1, perSeason);
  const std::array<Series, 3> series = {{
      {"answer letters", "#2A9D8F",
       [](const Brisola::LevelModel& l) {
         // The entries of phrases are word lengths, so their sum is the number of letters in all
         // answers.
         return static_cast<double>(std::accumulate(l.phrases.begin(), l.phrases.end(), 0));
       }},
      {"words", "#E07A1F",
       [](const Brisola::LevelModel& l) { return static_cast<double>(l.phrases.size()); }},
      {"letters", "#2B2150",
       [](const Brisola::LevelModel& l) { return static_cast<double>(l.letters.size()); }},
  }};

  // Starting at 1 keeps yMax above zero, so y() can divide by it even for an empty list.
  double top = 1;
  for (const auto& level : list)
    for (const Series& s : series) top = std::max(top, s.value(level));
  // Grid lines at 1, 2 or 5 times a power of ten, at most ten of them.
  double step = 1;
  // For a top of 23, steps 1 and 2 would need 23 and 11.5 intervals, so 5 is taken (4.6) and yMax
  // becomes 25.
  for (double magnitude = 1; top / step > 10; magnitude *= 10)
    for (double k : {1.0, 2.0, 5.0})
      if (top / (step = k * magnitude) <= 10) break;
  const double yMax = std::ceil(top / step) * step;

  const double width = 1100, height = 540;
  const double left = 70, right = 190, upper = 56, lower = 70;
  const double plotW = width - left - right, plotH = height - upper - lower;
  // Levels count from 1 and may be fractional, as season midpoints are; a single level sits in the
  // middle, avoiding a division by zero.
  auto x = [&](double level) {
    return left + (count > 1 ? (level - 1) * plotW / (count - 1) : plotW / 2);
  };
  // SVG's y grows downwards, so values are subtracted from the bottom edge: 0 lands at 470 and
  // yMax at 56.
  auto y = [&](double v) { return upper + plotH - v * plotH / yMax; };

  std::string svg;
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" +
         Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) +
         "\" font-family=\"Noto Sans, DejaVu Sans, sans-serif\" font-size=\"13\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
  svg += "<text x=\"" + Num(left) + "\" y=\"30\" font-size=\"18\" font-weight=\"bold\" " +
         "fill=\"#2B2150\">Difficulty curve: " + std::to_string(count) + " levels, " +
         std::to_string(count / perSeason) + " seasons</text>\n";

  // Horizontal grid with value labels.
  for (double v = 0; v <= yMax + 1e-9; v += step) {
    svg += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(y(v)) + "\" x2=\"" + Num(left + plotW) +
           "\" y2=\"" + Num(y(v)) + "\" stroke=\"#E4E1EE\"/>\n";
    svg += "<text x=\"" + Num(left - 8) + "\" y=\"" + Num(y(v) + 4) + "\" text-anchor=\"end\" " +
           "fill=\"#444444\">" + std::to_string(static_cast<int>(v)) + "</text>\n";
  }
  // A tick at each season's last level; labels only as often as they fit.
  const int seasons = count / perSeason;
  // Allows about 45 pixels per label: 50 seasons over 840 pixels give 2.68, so every third season
  // is labelled.
  const int labelEvery = std::max(1, static_cast<int>(std::ceil(seasons * 45.0 / plotW)));
  for (int s = 1; s <= seasons; ++s) {
    const double tx = x(s * perSeason);
    const bool labelled = s % labelEvery == 0;
    svg += "<line x1=\"" + Num(tx) + "\" y1=\"" + Num(upper + plotH) + "\" x2=\"" + Num(tx) +
           "\" y2=\"" + Num(upper + plotH + (labelled ? 8 : 4)) + "\" stroke=\"#444444\"/>\n";
    if (labelled)
      svg += "<text x=\"" + Num(tx) + "\" y=\"" + Num(upper + plotH + 22) +
             "\" text-anchor=\"middle\" fill=\"#444444\">" + std::to_string(s * perSeason) +
             "</text>\n";
  }
  // Axes and their titles.
  svg += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(upper) + "\" x2=\"" + Num(left) + "\" y2=\"" +
         Num(upper + plotH) + "\" stroke=\"#444444\"/>\n";
  svg += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(upper + plotH) + "\" x2=\"" +
         Num(left + plotW) + "\" y2=\"" + Num(upper + plotH) + "\" stroke=\"#444444\"/>\n";
  svg += "<text x=\"" + Num(left + plotW / 2) + "\" y=\"" + Num(height - 18) +
         "\" text-anchor=\"middle\" fill=\"#222222\">level (a tick per season of " +
         std::to_string(perSeason) + " levels)</text>\n";
  svg += "<text transform=\"translate(22 " + Num(upper + plotH / 2) +
         ") rotate(-90)\" text-anchor=\"middle\" fill=\"#222222\">count per level</text>\n";

  for (const Series& s : series) {
    std::string thin, thick;
    for (int i = 0; i < count; ++i)
      thin += Num(x(i + 1)) + "," + Num(y(s.value(list[static_cast<std::size_t>(i)]))) + " ";
    // Levels after the last full season appear in the thin line only. An average is placed at its
    // season's midpoint: with 10 levels, the first sits at level 5.5.
    for (int season = 0; season < seasons; ++season) {
      double sum = 0;
      for (int i = 0; i < perSeason; ++i)
        sum += s.value(list[static_cast<std::size_t>(season * perSeason + i)]);
      thick +=
          Num(x(season * perSeason + (perSeason + 1) / 2.0)) + "," + Num(y(sum / perSeason)) + " ";
    }
    if (!thin.empty()) thin.pop_back();
    if (!thick.empty()) thick.pop_back();
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(s.colour) +
           "\" stroke-opacity=\"0.3\" stroke-width=\"1\" points=\"" + thin + "\"/>\n";
    // Fewer levels than one season leave no average to draw.
    if (!thick.empty())
      svg += "<polyline fill=\"none\" stroke=\"" + std::string(s.colour) +
             "\" stroke-width=\"3\" stroke-linejoin=\"round\" points=\"" + thick + "\"/>\n";
  }

  // Legend.
  double ly = upper + 10;
  const double lx = left + plotW + 20;
  for (const Series& s : series) {
    svg += "<line x1=\"" + Num(lx) + "\" y1=\"" + Num(ly) + "\" x2=\"" + Num(lx + 26) + "\" y2=\"" +
           Num(ly) + "\" stroke=\"" + s.colour + "\" stroke-width=\"3\"/>\n";
    svg += "<text x=\"" + Num(lx + 34) + "\" y=\"" + Num(ly + 4) + "\" fill=\"#222222\">" + s.name +
           "</text>\n";
    // After the loop ly lies below the last entry, and the two notes are placed from it.
    ly += 24;
  }
  svg += "<text x=\"" + Num(lx) + "\" y=\"" + Num(ly + 10) +
         "\" fill=\"#666666\" font-size=\"11\">thin: each level</text>\n";
  svg += "<text x=\"" + Num(lx) + "\" y=\"" + Num(ly + 26) +
         "\" fill=\"#666666\" font-size=\"11\">thick: season average</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace tools
