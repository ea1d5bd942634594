/*
 * Draws memory samples as a self-contained SVG line chart. A first pass over the samples finds the
 * largest memory value and the highest level, and these fix the scales that the grid, the labels
 * and the curve share through x() and y(). The text is then built from back to front, so the curve
 * lies over the grid.
 */
#include "bot/RssChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bot {

namespace {

std::string Num(double v, int decimals = 1) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// 1, 2 or 5 times a power of ten, giving at most `lines` steps up to `top`.
double Step(double top, int lines) {
  // Candidates rise, so the first that fits is the smallest. For a top of 340 and 8 lines, 20
  // would need 17 steps and 50 needs 6.8, so 50 is returned.
  for (double magnitude = 1e-3;; magnitude *= 10)
    for (double k : {1.0, 2.0, 5.0})
      if (top / (k * magnitude) <= lines) return k * magnitude;
}

}  // namespace

std::string RssChartSvg(const std::vector<RssSample>& samples, const std::string& title) {
  const double width = 960, height = 480, left = 80, right = 30, upper = 60, lower = 60;
  const double plotW = width - left - right, plotH = height - upper - lower;
  // Starting at 1 keeps the vertical scale above zero when there are no samples, which y() divides
  // by.
  double top = 1;
  int lastLevel = 1;
  for (const RssSample& s : samples) {
    top = std::max(top, static_cast<double>(s.kib) / 1024.0);
    lastLevel = std::max(lastLevel, s.level);
  }
  const double yStep = Step(top, 8);
  const double yMax = std::ceil(top / yStep) * yStep;
  const double xStep = Step(lastLevel, 10);
  auto x = [&](double level) {
    // With a single level there is no span to divide by, so its point goes in the middle.
    return left + (lastLevel > 1 ? (level - 1) * plotW / (lastLevel - 1) : plotW / 2);
  };
  // SVG's y grows downwards: 0 MiB maps to 420, the bottom of the plot, and yMax to 60.
  auto y = [&](double mib) { return upper + plotH - mib * plotH / yMax; };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width, 0) +
                    "\" height=\"" + Num(height, 0) + "\" viewBox=\"0 0 " + Num(width, 0) + " " +
                    Num(height, 0) + "\" font-family=\"sans-serif\" font-size=\"13\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
  svg += "<text x=\"" + Num(left) + "\" y=\"32\" font-size=\"17\" fill=\"#2B2150\">" + title +
         "</text>\n";
  // The half step of slack keeps the top grid line when repeated adding has drifted slightly past
  // yMax.
  for (double v = 0; v <= yMax + yStep / 2; v += yStep) {
    svg += "<line x1=\"" + Num(left) + "\" x2=\"" + Num(left + plotW) + "\" y1=\"" + Num(y(v)) +
           "\" y2=\"" + Num(y(v)) + "\" stroke=\"#E4E1EE\"/>\n";
    svg += "<text x=\"" + Num(left - 8) + "\" y=\"" + Num(y(v) + 4) +
           "\" text-anchor=\"end\" fill=\"#555\">" + Num(v, yStep < 1 ? 1 : 0) + "</text>\n";
  }
  for (double level = xStep; level <= lastLevel; level += xStep)
    svg += "<text x=\"" + Num(x(level)) + "\" y=\"" + Num(upper + plotH + 20) +
           "\" text-anchor=\"middle\" fill=\"#555\">" + Num(level, 0) + "</text>\n";
  svg += "<text x=\"" + Num(left + plotW / 2) + "\" y=\"" + Num(height - 14) +
         "\" text-anchor=\"middle\" fill=\"#333\">level</text>\n";
  svg += "<text transform=\"translate(22 " + Num(upper + plotH / 2) +
         ") rotate(-90)\" text-anchor=\"middle\" fill=\"#333\">resident set (MiB)</text>\n";
  svg += "<polyline fill=\"none\" stroke=\"#2A9D8F\" stroke-width=\"2\" points=\"";
  // Points are joined in the order given, without sorting by level.
  for (const RssSample& s : samples)
    svg += Num(x(s.level)) + "," + Num(y(static_cast<double>(s.kib) / 1024.0)) + " ";
  svg += "\"/>\n</svg>\n";
  return svg;
}

}  // namespace bot
