/*
 * Builds an SVG document as text in two growing strings, gradient definitions and drawing markup.
 * A gradient call takes the next id, writes its definition at once and returns a reference, which
 * the caller puts into markup for Add. Text joins the two with the definitions first, so a
 * gradient can be made at any point of the drawing, even while a group is open.
 */
#include "tools/artgen/SvgDoc.h"

#include <cstdarg>
#include <cstdio>

namespace artgen {

// Formats twice: the first pass only measures, the second writes. The first pass uses up its
// argument list, hence the copy. An empty result or a formatting error gives an empty string.
std::string Fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0u, '\0');
  // The extra byte is the string's own terminator slot, where vsnprintf puts its closing zero.
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}

namespace {

std::string StopsMarkup(const std::vector<Stop>& stops) {
  std::string s;
  for (const Stop& st : stops) {
    s += Fmt("<stop offset=\"%.3g\" stop-color=\"%s\"", st.offset, st.colour.Str().c_str());
    if (st.opacity < 1) s += Fmt(" stop-opacity=\"%.3g\"", st.opacity);
    s += "/>";
  }
  return s;
}

}  // namespace

SvgDoc::SvgDoc(double width, double height, double viewWidth, double viewHeight)
    : width_(width), height_(height), viewWidth_(viewWidth), viewHeight_(viewHeight) {}

std::string SvgDoc::NextId() { return Fmt("g%d", nextId_++); }

std::string SvgDoc::Linear(const std::vector<Stop>& stops, double x1, double y1, double x2,
                           double y2) {
  const std::string id = NextId();
  defs_ += Fmt("<linearGradient id=\"%s\" x1=\"%.3g\" y1=\"%.3g\" x2=\"%.3g\" y2=\"%.3g\">",
               id.c_str(), x1, y1, x2, y2);
  defs_ += StopsMarkup(stops) + "</linearGradient>\n";
  return "url(#" + id + ")";
}

// These coordinates follow the transform in effect where the paint is used, so a gradient used
// inside a moved group moves with it.
std::string SvgDoc::LinearAt(const std::vector<Stop>& stops, double x1, double y1, double x2,
                             double y2) {
  const std::string id = NextId();
  defs_ += Fmt(
      "<linearGradient id=\"%s\" gradientUnits=\"userSpaceOnUse\" x1=\"%.4g\" y1=\"%.4g\" "
      "x2=\"%.4g\" y2=\"%.4g\">",
      id.c_str(), x1, y1, x2, y2);
  defs_ += StopsMarkup(stops) + "</linearGradient>\n";
  return "url(#" + id + ")";
}

std::string SvgDoc::Radial(const std::vector<Stop>& stops, double cx, double cy, double r) {
  const std::string id = NextId();
  defs_ += Fmt(
      "<radialGradient id=\"%s\" gradientUnits=\"userSpaceOnUse\" cx=\"%.4g\" cy=\"%.4g\" "
      "r=\"%.4g\">",
      id.c_str(), cx, cy, r);
  defs_ += StopsMarkup(stops) + "</radialGradient>\n";
  return "url(#" + id + ")";
}

std::string SvgDoc::Vertical(const Colour& top, const Colour& bottom) {
  return Linear({{0, top}, {1, bottom}});
}

// The last stop keeps the colour and drops only the opacity, so the edge fades without changing
// hue. Opacity 0.4 gives 0.4, 0.18 and 0.
std::string SvgDoc::Glow(const Colour& colour, double opacity, double cx, double cy, double r) {
  return Radial({{0, colour, opacity}, {0.55, colour, opacity * 0.45}, {1, colour, 0}}, cx, cy,
                r);
}

void SvgDoc::Add(std::string_view markup) {
  body_.append(markup);
  body_ += '\n';
}

std::string SvgDoc::Text() const {
  std::string s = Fmt(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g "
      "%g\">\n",
      width_, height_, viewWidth_, viewHeight_);
  if (!defs_.empty()) s += "<defs>\n" + defs_ + "</defs>\n";
  s += body_;
  s += "</svg>\n";
  return s;
}

std::string InkStroke() {
  return Fmt("stroke=\"%s\" stroke-width=\"%g\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
             palette::kInk.Str().c_str(), kStroke);
}

}  // namespace artgen
