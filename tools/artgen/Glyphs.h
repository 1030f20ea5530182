#pragma once
// The glyphs of generated icons: the subject drawn inside a frame (a sword, a
// teacup, a pavilion ...) or on its own (the currency counters). Every glyph
// is drawn on the 128-unit grid around the centre (64, 64), in the art's one
// hand: an ink outline of the one stroke width, a gradient body in the tint,
// a soft highlight.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/Colour.h"
#include "tools/artgen/SvgDoc.h"

namespace artgen {

using GlyphFn = std::function<void(SvgDoc&, const Colour& tint)>;

struct Glyph {
  std::string_view name;
  GlyphFn draw;
  // The tint the glyph looks natural in (a gold ingot is gold); used when
  // nothing else picks a tint.
  std::string_view naturalTint;
};

// Every glyph by name.
const std::vector<Glyph>& AllGlyphs();
const Glyph* FindGlyph(std::string_view name);

// Draws `glyph` scaled by `scale` about the grid centre and moved by (dx, dy).
void DrawGlyphAt(SvgDoc& doc, const Glyph& glyph, const Colour& tint, double scale, double dx,
                 double dy);

// Shared paints of the glyphs.
std::string BodyPaint(SvgDoc& doc, const Colour& tint);   // light top, deep bottom
std::string ShinePaint(SvgDoc& doc);                      // white highlight
std::string GoldPaint(SvgDoc& doc);                       // gold trim
// A four-pointed sparkle at (x, y) with arm length r.
std::string Sparkle(double x, double y, double r, const Colour& colour, double opacity = 1);
// A crescent moon path centred on (cx, cy) with outer radius r, horns right.
std::string CrescentPath(double cx, double cy, double r);
// A soft elliptic ground shadow under a glyph.
std::string GroundShadow(double cx, double cy, double rx, double ry, double opacity = 0.35);

}  // namespace artgen
