// Artifact glyphs: sword, bell, mirror, gourd, seal, fan, pagoda, bracelet,
// lantern, pearl.

#include <cmath>

#include "tools/artgen/GlyphSets.h"

namespace artgen {

namespace {

// Outline attributes shared by the glyphs, spliced in just before a tag closes.
const std::string kInk = InkStroke();

// The sword is drawn upright along x = 64 and the whole group is then turned 45 degrees clockwise
// about (64, 64), which takes the tip from (64, 8) to about (103.6, 24.4). The shadow and the
// sparkle stay outside the group, so their coordinates are final ones; moving them inside would
// swing them round with the blade.
void Sword(SvgDoc& d, const Colour& tint) {
  const std::string steel = d.Linear({{0, Colour{250, 252, 255}}, {0.5, tint.Lighter(0.7)},
                                      {1, tint.Lighter(0.15)}}, 0, 0, 1, 0);
  const std::string gold = GoldPaint(d);
  const std::string grip = BodyPaint(d, tint.Darker(0.2));
  d << GroundShadow(64, 112, 30, 5, 0.25);
  d << "<g transform=\"rotate(45 64 64)\">";
  d << "<path d=\"M64 8 L73 22 L73 84 L55 84 L55 22 Z\" fill=\"" + steel + "\" " + kInk + "/>";
  d << "<path d=\"M62.5 20 L65.5 20 L65.5 80 L62.5 80 Z\" fill=\"#ffffff\" fill-opacity=\"0.7\"/>";
  // The guard starts at y 82, two units above the blade's end at 84, and is painted later, so it
  // hides the blade's lower edge.
  d << "<rect x=\"38\" y=\"82\" width=\"52\" height=\"11\" rx=\"5.5\" fill=\"" + gold + "\" " + kInk + "/>";
  d << "<rect x=\"58\" y=\"93\" width=\"12\" height=\"19\" rx=\"3\" fill=\"" + grip + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"116\" r=\"6\" fill=\"" + gold + "\" " + kInk + "/>";
  d << "</g>";
  d << Sparkle(92, 30, 9, palette::kGoldLight);
}

void Bell(SvgDoc& d, const Colour& tint) {
  // Gold is blended in before any shade is derived, so body, band and mouth stay related whichever
  // tint is passed.
  const Colour bronze = tint.Mix(palette::kGold, 0.45);
  const std::string body = BodyPaint(d, bronze);
  d << GroundShadow(64, 108, 34, 6);
  // The ends are 16 apart, exactly twice the radius, so the arc is a half circle; the sweep flag 1
  // sends it over the top, up to y 22.
  d << "<path d=\"M56 30 A8 8 0 1 1 72 30\" fill=\"none\" " + kInk + "/>";
  d << "<path d=\"M36 96 C36 64 42 34 64 34 C86 34 92 64 92 96 Z\" fill=\"" + body + "\" " + kInk + "/>";
  d << "<path d=\"M40 66 L88 66 L89 74 L39 74 Z\" fill=\"" + bronze.Darker(0.3).Str() + "\" fill-opacity=\"0.7\"/>";
  d << "<ellipse cx=\"64\" cy=\"96\" rx=\"32\" ry=\"8\" fill=\"" + bronze.Darker(0.25).Str() + "\" " + kInk + "/>";
  // The clapper follows the mouth ellipse because later shapes cover earlier ones; painted before
  // it, its upper part would disappear.
  d << "<circle cx=\"64\" cy=\"104\" r=\"6\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<path d=\"M48 58 C48 46 52 40 58 38\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << Sparkle(96, 40, 8, palette::kGoldLight);
}

void Mirror(SvgDoc& d, const Colour& tint) {
  const std::string rim = GoldPaint(d);
  const std::string face = d.Radial({{0, Colour{255, 255, 255}}, {0.35, tint.Lighter(0.55)},
                                     {1, tint.Darker(0.15)}}, 54, 46, 40);
  // Ribbons and knot come before the rim, which reaches down to y 96 and so covers the ribbon tops
  // at 92 and part of the knot.
  d << "<path d=\"M58 92 L52 116 M70 92 L76 116\" fill=\"none\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<circle cx=\"64\" cy=\"92\" r=\"6\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"56\" r=\"40\" fill=\"" + rim + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"56\" r=\"29\" fill=\"" + face + "\" " + kInk + "/>";
  d << "<path d=\"M46 52 L60 38 M48 62 L68 42\" stroke=\"#ffffff\" stroke-opacity=\"0.8\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // Eight studs sit 45 degrees apart on radius 34.5, halfway between the face's 29 and the rim's
  // 40. For i = 0 the centre is (98.5, 56), for i = 2 it is (64, 90.5). Changing either circle
  // means moving this radius too.
  for (int i = 0; i < 8; ++i) {
    const double a = i * 3.14159265 / 4;
    d << Fmt("<circle cx=\"%.4g\" cy=\"%.4g\" r=\"2.5\" fill=\"%s\"/>", 64 + 34.5 * std::cos(a),
             56 + 34.5 * std::sin(a), palette::kGoldDeep.Str().c_str());
  }
}

void Gourd(SvgDoc& d, const Colour& tint) {
  const Colour skin = tint.Mix(Colour::Hex("#e08a2e"), 0.35);
  const std::string body = d.Radial({{0, skin.Lighter(0.55)}, {0.6, skin}, {1, skin.Darker(0.35)}},
                                    54, 60, 56);
  d << GroundShadow(64, 112, 28, 5);
  d << "<path d=\"M64 14 C66 18 66 22 64 26\" fill=\"none\" stroke=\"#6b4a2a\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M66 20 C74 12 86 14 90 20 C82 26 72 26 66 20 Z\" fill=\"" + palette::kJade.Str() + "\" " + kInk + "/>";
  // The outline is mirrored about x = 64, as in 80 against 48 and 92 against 36, so an edit on one
  // side needs its twin on the other. It narrows to 56..72 at y 60, and the body hides the lower
  // end of the stem painted before it.
  d << "<path d=\"M64 26 C76 26 82 36 80 46 C78 54 72 56 72 60 C90 64 96 78 92 92 C88 106 76 112 64 112 "
       "C52 112 40 106 36 92 C32 78 38 64 56 60 C56 56 50 54 48 46 C46 36 52 26 64 26 Z\" fill=\"" + body + "\" " + kInk + "/>";
  // The cord runs from 52 to 76, four units past the waist on both sides, and is painted after the
  // body so that it wraps over its outline.
  d << "<path d=\"M52 60 C58 63 70 63 76 60\" fill=\"none\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
  d << "<ellipse cx=\"50\" cy=\"84\" rx=\"6\" ry=\"12\" fill=\"#ffffff\" fill-opacity=\"0.45\" transform=\"rotate(20 50 84)\"/>";
  d << "<ellipse cx=\"57\" cy=\"38\" rx=\"4\" ry=\"7\" fill=\"#ffffff\" fill-opacity=\"0.45\"/>";
  d << Sparkle(98, 50, 8, palette::kGoldLight);
}

void Seal(SvgDoc& d, const Colour& tint) {
  const std::string front = BodyPaint(d, tint);
  d << GroundShadow(64, 110, 38, 6);
  d << "<path d=\"M44 54 C44 34 84 34 84 54 L78 60 L50 60 Z\" fill=\"" + BodyPaint(d, tint.Lighter(0.1)) + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"46\" r=\"6\" fill=\"" + tint.Darker(0.35).Str() + "\"/>";
  // This is the silhouette of the whole block in the dark shade. The top and front faces are then
  // painted over it, leaving just the strip from x 78 to 94 as the shaded side. The faces meet at
  // (78, 66), so that corner must move in all of them together. It also covers the foot of the
  // handle, which is why the handle comes first.
  d << "<path d=\"M34 66 L50 58 L94 58 L94 100 L78 108 L34 108 Z\" fill=\"" + tint.Darker(0.25).Str() + "\" " + kInk + "/>";
  d << "<path d=\"M34 66 L50 58 L94 58 L78 66 Z\" fill=\"" + tint.Lighter(0.35).Str() + "\" " + kInk + "/>";
  d << "<rect x=\"34\" y=\"66\" width=\"44\" height=\"42\" fill=\"" + front + "\" " + kInk + "/>";
  d << "<rect x=\"42\" y=\"74\" width=\"28\" height=\"26\" rx=\"3\" fill=\"" + palette::kCinnabar.Str() + "\"/>";
  d << "<path d=\"M48 80 L64 80 M56 80 L56 96 M48 94 L64 94\" stroke=\"" + palette::kIvory.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << Sparkle(96, 40, 8, palette::kGoldLight);
}

void Fan(SvgDoc& d, const Colour& tint) {
  const double cx = 64, cy = 98, r = 58, r0 = 16;
  const std::string light = BodyPaint(d, tint.Lighter(0.25));
  const std::string dark = BodyPaint(d, tint.Darker(0.05));
  const int panels = 7;
  // With y pointing down, 270 degrees is straight up, so 200 to 340 opens the fan 70 degrees to
  // either side. Seven panels take 20 degrees each; the middle one, i = 3, spans 260 to 280. An
  // odd count gives both outer panels the light paint.
  const double a0 = 200 * 3.14159265 / 180, a1 = 340 * 3.14159265 / 180;
  for (int i = 0; i < panels; ++i) {
    const double s = a0 + (a1 - a0) * i / panels;
    const double e = a0 + (a1 - a0) * (i + 1) / panels;
    // The path goes out along the starting edge, clockwise round the rim, back in along the other
    // edge and anticlockwise round the hub, hence sweep flags 1 and 0. A panel's end angle uses
    // the same formula as the next one's start, so neighbours share an edge.
    d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g A%g %g 0 0 1 %.4g %.4g L%.4g %.4g A%g %g 0 0 0 %.4g "
             "%.4g Z\" fill=\"%s\"/>",
             cx + r0 * std::cos(s), cy + r0 * std::sin(s), cx + r * std::cos(s),
             cy + r * std::sin(s), r, r, cx + r * std::cos(e), cy + r * std::sin(e),
             cx + r0 * std::cos(e), cy + r0 * std::sin(e), r0, r0, cx + r0 * std::cos(s),
             cy + r0 * std::sin(s), (i % 2 ? dark : light).c_str());
  }
  // A single outline surrounds all panels, so no ink falls between them. The large-arc flag is 0
  // because the fan spans 140 degrees; past 180 it would have to be 1, or the arc would take the
  // short way round.
  d << Fmt("<path d=\"M%.4g %.4g A%g %g 0 0 1 %.4g %.4g L%.4g %.4g A%g %g 0 0 0 %.4g %.4g Z\" "
           "fill=\"none\" %s/>",
           cx + r * std::cos(a0), cy + r * std::sin(a0), r, r, cx + r * std::cos(a1),
           cy + r * std::sin(a1), cx + r0 * std::cos(a1), cy + r0 * std::sin(a1), r0, r0,
           cx + r0 * std::cos(a0), cy + r0 * std::sin(a0), kInk.c_str());
  // The trim runs 9 units inside the rim and stops 0.06 radians short at both ends, about 3 units
  // at radius 49, to keep clear of the side outlines.
  d << Fmt("<path d=\"M%.4g %.4g A%g %g 0 0 1 %.4g %.4g\" fill=\"none\" stroke=\"%s\" "
           "stroke-width=\"4\"/>",
           cx + (r - 9) * std::cos(a0 + 0.06), cy + (r - 9) * std::sin(a0 + 0.06), r - 9, r - 9,
           cx + (r - 9) * std::cos(a1 - 0.06), cy + (r - 9) * std::sin(a1 - 0.06),
           palette::kGold.Str().c_str());
  d << "<circle cx=\"64\" cy=\"98\" r=\"7\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<path d=\"M64 105 C62 112 58 116 54 120\" fill=\"none\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Pagoda(SvgDoc& d, const Colour& tint) {
  const std::string roof = BodyPaint(d, tint);
  const std::string wall = d.Vertical(palette::kIvory, Colour::Hex("#d9c9a8"));
  d << GroundShadow(64, 112, 40, 5);
  d << "<path d=\"M64 10 L64 26\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"12\" r=\"5\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  // Half widths are measured from the centre line x = 64. The fields are doubles because the %.4g
  // formats below read doubles.
  struct Tier { double roofY, half, wallH, wallHalf; };
  // The rows are tuned to stack: a wall ends at roofY + 4 + wallH, which is 46 for the first tier,
  // and the next roof's curve peaks at 54 - 8 = 46. The second wall ends at 72 = 80 - 8, and the
  // last at 104, where the base begins. Changing a height means shifting the tiers below it.
  const Tier tiers[] = {{30, 24, 12, 13}, {54, 33, 14, 19}, {80, 44, 20, 25}};
  for (const Tier& t : tiers) {
    d << Fmt("<rect x=\"%.4g\" y=\"%.4g\" width=\"%.4g\" height=\"%.4g\" fill=\"%s\" %s/>",
             64 - t.wallHalf, t.roofY + 4, 2 * t.wallHalf, t.wallH, wall.c_str(), kInk.c_str());
    // The door starts 3 units below the wall's top and is 3 shorter, so both end at the same
    // height. The 60.0 must stay a double to suit %.4g.
    d << Fmt("<rect x=\"%.4g\" y=\"%.4g\" width=\"8\" height=\"%.4g\" rx=\"2\" fill=\"%s\"/>", 60.0,
             t.roofY + 7, t.wallH - 3, palette::kCinnabar.Str().c_str());
    // The control point at roofY - 14 is only approached: the curve's middle lies halfway between
    // it and the ends at roofY - 2, that is at roofY - 8.
    d << Fmt("<path d=\"M%.4g %.4g Q64 %.4g %.4g %.4g L%.4g %.4g Q64 %.4g %.4g %.4g Z\" "
             "fill=\"%s\" %s/>",
             64 - t.half - 4, t.roofY - 2, t.roofY - 14, 64 + t.half + 4, t.roofY - 2,
             64 + t.half - 4, t.roofY + 6, t.roofY - 2, 64 - t.half + 4, t.roofY + 6,
             roof.c_str(), kInk.c_str());
  }
  d << "<rect x=\"32\" y=\"104\" width=\"64\" height=\"8\" rx=\"3\" fill=\"" + tint.Darker(0.4).Str() + "\" " + kInk + "/>";
}

void Bracelet(SvgDoc& d, const Colour& tint) {
  const std::string jade = d.Radial({{0, tint.Lighter(0.6)}, {0.7, tint}, {1, tint.Darker(0.3)}},
                                    50, 50, 60);
  d << GroundShadow(64, 106, 36, 6);
  // Two ellipses in one path, with the even-odd rule leaving the inner one as a hole through which
  // the background shows. Both are drawn as two half arcs, since an SVG arc that ends where it
  // starts draws nothing.
  d << "<path fill-rule=\"evenodd\" d=\"M22 70 A42 32 0 1 0 106 70 A42 32 0 1 0 22 70 Z "
       "M36 70 A28 19 0 1 1 92 70 A28 19 0 1 1 36 70 Z\" fill=\"" + jade + "\" " + kInk + "/>";
  d << "<path d=\"M30 62 C36 48 52 42 64 42\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // The gem is centred on (64, 38), the highest point of the outer ellipse (70 - 32).
  d << "<path d=\"M64 24 L76 38 L64 52 L52 38 Z\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<path d=\"M64 30 L70 38 L64 46 L58 38 Z\" fill=\"" + palette::kCinnabar.Str() + "\"/>";
  d << Sparkle(98, 36, 8, palette::kGoldLight);
}

void Lantern(SvgDoc& d, const Colour& tint) {
  const std::string body = d.Radial({{0, tint.Lighter(0.7)}, {0.5, tint}, {1, tint.Darker(0.3)}},
                                    64, 60, 38);
  const std::string gold = GoldPaint(d);
  // The glow goes first to stay behind the lantern, and its centre and radius repeat the circle's;
  // change the two together.
  d << "<circle cx=\"64\" cy=\"64\" r=\"50\" fill=\"" + d.Glow(tint.Lighter(0.4), 0.45, 64, 64, 50) + "\"/>";
  d << "<path d=\"M64 10 L64 24\" " + kInk + "/>";
  d << "<rect x=\"48\" y=\"22\" width=\"32\" height=\"10\" rx=\"3\" fill=\"" + gold + "\" " + kInk + "/>";
  d << "<ellipse cx=\"64\" cy=\"62\" rx=\"32\" ry=\"32\" fill=\"" + body + "\" " + kInk + "/>";
  d << "<path d=\"M64 30 C50 40 50 84 64 94 M64 30 C78 40 78 84 64 94 M64 30 L64 94\" fill=\"none\" stroke=\"" +
           tint.Darker(0.45).Str() + "\" stroke-opacity=\"0.55\" stroke-width=\"4\"/>";
  // Painted after the ribs, the lower cap covers the point at y 94 where they meet. The upper cap
  // precedes the body, so there the body overlaps the cap.
  d << "<rect x=\"48\" y=\"92\" width=\"32\" height=\"9\" rx=\"3\" fill=\"" + gold + "\" " + kInk + "/>";
  d << "<path d=\"M58 102 L56 120 M64 102 L64 122 M70 102 L72 120\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<ellipse cx=\"50\" cy=\"52\" rx=\"5\" ry=\"11\" fill=\"#ffffff\" fill-opacity=\"0.5\"/>";
}

void Pearl(SvgDoc& d, const Colour& tint) {
  // The gradient is centred up and to the left of the pearl's own centre (64, 62), in line with
  // the white highlight at (52, 50), so both suggest light from the same side.
  const std::string pearl = d.Radial({{0, Colour{255, 255, 255}}, {0.35, tint.Lighter(0.75)},
                                      {0.8, tint.Lighter(0.2)}, {1, tint.Darker(0.1)}}, 54, 50, 40);
  d << "<circle cx=\"64\" cy=\"62\" r=\"52\" fill=\"" + d.Glow(tint.Lighter(0.5), 0.5, 64, 62, 52) + "\"/>";
  // The shell's colour is fixed and ignores the tint, unlike the pearl and its glow.
  d << "<path d=\"M30 100 C38 88 52 92 64 98 C76 92 90 88 98 100 C86 112 42 112 30 100 Z\" fill=\"" +
           BodyPaint(d, Colour::Hex("#d9648f").Lighter(0.2)) + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"62\" r=\"32\" fill=\"" + pearl + "\" " + kInk + "/>";
  d << "<ellipse cx=\"52\" cy=\"50\" rx=\"9\" ry=\"6\" fill=\"#ffffff\" fill-opacity=\"0.85\" transform=\"rotate(-35 52 50)\"/>";
  d << Sparkle(96, 30, 9, palette::kGoldLight);
  d << Sparkle(28, 40, 6, palette::kGoldLight, 0.8);
}

}  // namespace

// Nothing is drawn here: the entries carry the drawing functions for later use. The list is only
// appended to, so glyphs already in it stay, and a second call would add the same names again.
void AddArtifactGlyphs(std::vector<Glyph>& out) {
  out.push_back({"sword", Sword, "azure"});
  out.push_back({"bell", Bell, "amber"});
  out.push_back({"mirror", Mirror, "teal"});
  out.push_back({"gourd", Gourd, "amber"});
  out.push_back({"seal", Seal, "jade"});
  out.push_back({"fan", Fan, "rose"});
  out.push_back({"pagoda", Pagoda, "violet"});
  out.push_back({"bracelet", Bracelet, "jade"});
  out.push_back({"lantern", Lantern, "cinnabar"});
  out.push_back({"pearl", Pearl, "azure"});
}

}  // namespace artgen
