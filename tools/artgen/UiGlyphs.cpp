// Glyphs that only the interface uses: settings gear, hourglass, rising
// arrow, crossed swords, the click multiplier and the wandering boots.

#include <cmath>

#include "tools/artgen/GlyphSets.h"

namespace artgen {

namespace {

const std::string kInk = InkStroke();

// The rim is 16 slots of 22.5 degrees, even ones at radius 46 (teeth) and odd ones at 36 (gaps).
// Each slot adds two points, pulled in by 0.06 radians at both ends, so the flanks between slots
// slant. The first point is 64 + 46 * cos(0.06), about 109.9.
void Gear(SvgDoc& d, const Colour& t) {
  std::string path;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth * 2; ++i) {
    const double a0 = i * 3.14159265 / kTeeth;
    const double a1 = (i + 1) * 3.14159265 / kTeeth;
    const double r = i % 2 == 0 ? 46 : 36;
    path += Fmt("%s%.4g %.4g L%.4g %.4g ", i == 0 ? "M" : "L", 64 + r * std::cos(a0 + 0.06), 64 + r * std::sin(a0 + 0.06),
                64 + r * std::cos(a1 - 0.06), 64 + r * std::sin(a1 - 0.06));
  }
  // The hole is a second outline in the same path, left empty by the even-odd rule. It takes two
  // half arcs, since an arc that ends where it starts draws nothing.
  d << "<path fill-rule=\"evenodd\" d=\"" + path + "Z M50 64 A14 14 0 1 0 78 64 A14 14 0 1 0 50 64 Z\" fill=\"" +
           BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M34 48 C40 36 50 30 60 28\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

// The glass comes first, then the sand, then the caps, which overlap its ends at y = 24 and 104 by
// 2 units each.
void Hourglass(SvgDoc& d, const Colour& t) {
  const std::string gold = GoldPaint(d);
  d << "<path d=\"M40 24 L88 24 C88 48 72 56 68 64 C72 72 88 80 88 104 L40 104 C40 80 56 72 60 64 C56 56 40 48 40 24 Z\" fill=\"" +
           d.Vertical(Colour{255, 255, 255}, t.Lighter(0.6)) + "\" fill-opacity=\"0.9\" " + kInk + "/>";
  // One path holds both heaps: the upper sand narrows to a point at y = 62, just above the middle
  // of the neck, and the lower pile peaks at y = 78.
  d << "<path d=\"M50 40 L78 40 C74 52 66 56 64 62 C62 56 54 52 50 40 Z M46 100 C50 86 58 80 64 78 C70 80 78 86 82 100 Z\" fill=\"" +
           palette::kGold.Str() + "\"/>";
  d << "<rect x=\"30\" y=\"14\" width=\"68\" height=\"12\" rx=\"6\" fill=\"" + gold + "\" " + kInk + "/>";
  d << "<rect x=\"30\" y=\"102\" width=\"68\" height=\"12\" rx=\"6\" fill=\"" + gold + "\" " + kInk + "/>";
}

void ArrowUp(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M64 14 L104 58 L80 58 L80 108 L48 108 L48 58 L24 58 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M64 26 L88 52 L72 52 L72 100\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
  d << Sparkle(100, 22, 9, palette::kGoldLight);
}

void CrossedSwords(SvgDoc& d, const Colour& t) {
  (void)t;  // steel stays steel whatever the button's tint
  const std::string steel = d.Vertical(Colour{255, 255, 255}, Colour::Hex("#9fb8e8"));
  const std::string gold = GoldPaint(d);
  // Both swords are the same upright drawing turned about the canvas centre. The centre has to be
  // named, because these coordinates start at the corner. The tip at (64, 6) goes to about (105,
  // 23) for 45 and (23, 23) for -45; the second sword lies on top.
  for (int angle : {45, -45}) {
    d << Fmt("<g transform=\"rotate(%d 64 64)\">", angle);
    d << "<path d=\"M64 6 L72 18 L72 80 L56 80 L56 18 Z\" fill=\"" + steel + "\" " + kInk + "/>";
    d << "<rect x=\"42\" y=\"78\" width=\"44\" height=\"10\" rx=\"5\" fill=\"" + gold + "\" " + kInk + "/>";
    d << "<rect x=\"59\" y=\"88\" width=\"10\" height=\"20\" rx=\"3\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
    d << "<circle cx=\"64\" cy=\"112\" r=\"5\" fill=\"" + gold + "\" " + kInk + "/>";
    d << "</g>";
  }
}

void Multiplier(SvgDoc& d, const Colour& t) {
  const std::string paint = BodyPaint(d, t);
  // The lower chevron is the upper one moved down by 32 units. That leaves 10 to 12 units between
  // them, part of which the two outlines take up; change both paths together.
  d << "<path d=\"M20 78 L64 40 L108 78 L108 98 L64 62 L20 98 Z\" fill=\"" + paint + "\" " + kInk + "/>";
  d << "<path d=\"M20 46 L64 8 L108 46 L108 66 L64 30 L20 66 Z\" fill=\"" + BodyPaint(d, t.Lighter(0.25)) + "\" " + kInk + "/>";
  d << "<path d=\"M40 108 L56 108 M72 108 L88 108\" stroke=\"" + palette::kGoldLight.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << Sparkle(104, 110, 8, palette::kGoldLight);
}

void Boots(SvgDoc& d, const Colour& t) {
  d << GroundShadow(64, 112, 44, 5);
  const std::string cloth = BodyPaint(d, t);
  d << "<path d=\"M30 20 L58 20 L58 80 C58 88 64 92 74 94 L92 98 C104 100 108 108 104 112 L30 112 Z\" fill=\"" + cloth + "\" " + kInk + "/>";
  // The cuff is 4 units wider than the boot's shaft on either side and hides its top edge at y =
  // 20.
  d << "<rect x=\"26\" y=\"14\" width=\"36\" height=\"14\" rx=\"5\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<path d=\"M30 104 L104 104\" stroke=\"" + palette::kIvory.Str() + "\" stroke-width=\"4\"/>";
  // Three separate strokes in one path, each begun by its own M, in the free space right of the
  // shaft.
  d << "<path d=\"M82 52 C94 48 104 52 112 60 M86 68 C96 66 104 68 110 74 M76 38 C86 34 94 36 100 40\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

}  // namespace

// These functions already take the document and the tint, so they are stored without a wrapper.
void AddUiGlyphs(std::vector<Glyph>& out) {
  out.push_back({"gear", Gear, "teal"});
  out.push_back({"hourglass", Hourglass, "azure"});
  out.push_back({"arrow-up", ArrowUp, "jade"});
  out.push_back({"swords", CrossedSwords, "azure"});
  out.push_back({"multiplier", Multiplier, "amber"});
  out.push_back({"boots", Boots, "azure"});
}

}  // namespace artgen
