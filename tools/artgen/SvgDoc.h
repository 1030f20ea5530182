#pragma once
// A small SVG writer for the generated art. The documents use only what the
// game's SVG rasteriser draws: paths and basic shapes, linear and radial
// gradients, opacity and transforms (no text, filters, masks or clip paths).

#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/Colour.h"

namespace artgen {

struct Stop {
  double offset;
  Colour colour;
  double opacity = 1;
};

// printf-style formatting into a string.
std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

class SvgDoc {
 public:
  // width x height is the sprite's size in canvas units (what the game
  // rasterises it at); the view box is the drawing grid.
  SvgDoc(double width, double height, double viewWidth = 128, double viewHeight = 128);

  // Gradients, each defined once in the document; the result is the paint
  // reference ("url(#gN)") to use as a fill or stroke.
  // Linear in the shape's own box (0..1), top to bottom by default.
  std::string Linear(const std::vector<Stop>& stops, double x1 = 0, double y1 = 0,
                     double x2 = 0, double y2 = 1);
  // Linear and radial in drawing units.
  std::string LinearAt(const std::vector<Stop>& stops, double x1, double y1, double x2,
                       double y2);
  std::string Radial(const std::vector<Stop>& stops, double cx, double cy, double r);
  // Shorthands: a two-colour vertical gradient; a glow that fades out.
  std::string Vertical(const Colour& top, const Colour& bottom);
  std::string Glow(const Colour& colour, double opacity, double cx, double cy, double r);

  // Appends markup to the drawing, in painting order.
  void Add(std::string_view markup);
  SvgDoc& operator<<(std::string_view markup) {
    Add(markup);
    return *this;
  }

  std::string Text() const;

 private:
  std::string NextId();
  double width_, height_, viewWidth_, viewHeight_;
  int nextId_ = 0;
  std::string defs_;
  std::string body_;
};

// Outline of the game's art: the ink colour at the one stroke width.
inline constexpr double kStroke = 4;
std::string InkStroke();  // stroke attributes for an outlined shape

}  // namespace artgen
