// Currency glyphs: the counters' icons, drawn frameless and larger (they
// sit on counter chips and beside prices). Also used, smaller, inside the
// frames of store goods and treasure prizes.

#include <cmath>

#include "tools/artgen/GlyphSets.h"

namespace artgen {

namespace {

// Stroke attributes as text, spliced in just before the end of an outlined shape's tag. In this
// namespace the plain name means this string; the colour needs palette:: in front.
const std::string kInk = InkStroke();
const Colour kWhite{255, 255, 255};

// Layers go from back to front, since SVG paints in document order: halo, ball, highlights,
// sparkles. Glow and Radial return the text that goes into a fill attribute.
void QiOrb(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"" + d.Glow(t.Lighter(0.4), 0.6, 64, 64, 58) + "\"/>";
  d << "<circle cx=\"64\" cy=\"64\" r=\"36\" fill=\"" +
           d.Radial({{0, kWhite}, {0.3, t.Lighter(0.6)}, {0.85, t}, {1, t.Darker(0.3)}}, 54, 52, 44) + "\" " + kInk + "/>";
  d << "<path d=\"M40 70 C44 50 62 42 78 50 C66 48 54 56 56 68 C58 78 72 80 80 72\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.85\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M88 58 C90 72 82 86 66 90\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << Sparkle(100, 26, 10, palette::kGoldLight) << Sparkle(24, 92, 7, palette::kGoldLight, 0.8);
}

void SpiritStone(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"56\" fill=\"" + d.Glow(t.Lighter(0.3), 0.45, 64, 64, 56) + "\"/>";
  d << GroundShadow(64, 112, 32, 6, 0.3);
  d << "<path d=\"M40 28 L88 28 L108 56 L64 110 L20 56 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  // The facet lines start and end on the outline's corners, such as 20,56 and 64,110, so a corner
  // moved in one path must move in the other.
  d << "<path d=\"M20 56 L108 56 M40 28 L50 56 L64 110 M88 28 L78 56 L64 110 M50 56 L64 28 L78 56\" fill=\"none\" stroke=\"" +
           t.Darker(0.45).Str() + "\" stroke-opacity=\"0.55\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
  d << "<path d=\"M42 32 L60 32 L48 52 L26 54 Z\" fill=\"#ffffff\" fill-opacity=\"0.6\"/>";
  d << Sparkle(96, 30, 9, kWhite);
}

// Ignores the tint: its colours come from the palette, plus white. The parameter stays because
// glyphs share one draw signature.
void Realm(SvgDoc& d, const Colour& t) {
  (void)t;
  const std::string gold = GoldPaint(d);
  std::string pts;
  for (int i = 0; i < 8; ++i) {
    // Starting at an eighth of pi, 22.5 degrees, puts a flat side at top and bottom rather than a
    // corner.
    const double a = 3.14159265 / 8 + i * 3.14159265 / 4;
    // Four significant digits are kept: the first corner, 112.04 and 83.8995, is written as
    // 112,83.9. The trailing space separates the points.
    pts += Fmt("%.4g,%.4g ", 64 + 52 * std::cos(a), 64 + 52 * std::sin(a));
  }
  d << "<polygon points=\"" + pts + "\" fill=\"" + gold + "\" " + kInk + "/>";
  // The octagon's flat sides are 52 times cos 22.5 degrees, about 48, from the centre, so this
  // disc of radius 38 leaves a gold border about 10 wide.
  d << "<circle cx=\"64\" cy=\"64\" r=\"38\" fill=\"" +
           d.Radial({{0, palette::kIndigo.Lighter(0.2)}, {1, palette::kNight}}, 64, 50, 44) + "\" " + kInk + "/>";
  d << "<path d=\"M32 84 L54 48 L64 62 L74 44 L96 84 Z\" fill=\"" + BodyPaint(d, palette::kJade) + "\" " + kInk + "/>";
  d << "<path d=\"M74 44 L68 56 L74 52 L80 56 Z\" fill=\"#ffffff\"/>";
  d << Sparkle(64, 32, 9, palette::kGoldLight);
}

void ImmortalJade(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"" + d.Glow(t.Lighter(0.3), 0.55, 64, 64, 58) + "\"/>";
  d << "<path d=\"M64 10 L100 64 L64 118 L28 64 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  // Both lines run from corner to corner of the diamond and cross at 64,64, where the gold disc
  // drawn later covers the crossing.
  d << "<path d=\"M64 10 L64 118 M28 64 L100 64\" stroke=\"" + t.Darker(0.45).Str() + "\" stroke-opacity=\"0.5\" stroke-width=\"4\"/>";
  d << "<path d=\"M64 16 L62 60 L34 62 Z\" fill=\"#ffffff\" fill-opacity=\"0.55\"/>";
  d << "<circle cx=\"64\" cy=\"64\" r=\"9\" fill=\"" + palette::kGoldLight.Str() + "\" " + kInk + "/>";
  d << Sparkle(100, 24, 10, kWhite) << Sparkle(26, 100, 7, kWhite, 0.8);
}

void Permit(SvgDoc& d, const Colour& t) {
  d << GroundShadow(64, 116, 30, 5, 0.3);
  // Tassels go in before the plate, which hides their upper ends: they start at y 98, and the
  // plate reaches 100 in the middle.
  d << "<path d=\"M58 98 L50 122 M64 98 L64 124 M70 98 L78 122\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // The curves do not reach their control points. Between 22 and 12 the top rises to 14.5, and
  // between 94 and 102 the bottom sinks to 100.
  d << "<path d=\"M34 22 C34 12 94 12 94 22 L94 94 C94 102 34 102 34 94 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"26\" r=\"5\" fill=\"" + palette::kInk.Str() + "\"/>";
  d << "<rect x=\"44\" y=\"38\" width=\"40\" height=\"46\" rx=\"5\" fill=\"none\" stroke=\"" + palette::kGoldDeep.Str() + "\" stroke-width=\"4\"/>";
  d << "<rect x=\"52\" y=\"46\" width=\"24\" height=\"30\" rx=\"3\" fill=\"" + palette::kCinnabar.Str() + "\"/>";
  d << "<path d=\"M58 54 L70 54 M64 54 L64 70 M58 66 L70 66\" stroke=\"" + palette::kIvory.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M40 30 L40 88\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Ingot(SvgDoc& d, const Colour& t) {
  (void)t;
  d << GroundShadow(64, 104, 50, 8, 0.3);
  const std::string gold = GoldPaint(d);
  d << "<path d=\"M10 54 C22 58 34 62 40 62 L88 62 C94 62 106 58 118 54 C116 80 96 100 64 100 C32 100 12 80 10 54 Z\" fill=\"" + gold + "\" " + kInk + "/>";
  // Drawn after the hull so that the dome covers part of its rim: the ellipse spans y 38 to 78,
  // and the rim lies at 62.
  d << "<ellipse cx=\"64\" cy=\"58\" rx=\"26\" ry=\"20\" fill=\"" +
           d.Radial({{0, palette::kGoldLight}, {0.7, palette::kGold}, {1, palette::kGoldDeep}}, 58, 48, 30) + "\" " + kInk + "/>";
  d << "<path d=\"M20 66 C28 82 44 92 60 94\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<ellipse cx=\"56\" cy=\"50\" rx=\"8\" ry=\"5\" fill=\"#ffffff\" fill-opacity=\"0.7\"/>";
  d << Sparkle(100, 36, 10, kWhite);
}

void TalentStar(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"" + d.Glow(t.Lighter(0.3), 0.55, 64, 64, 58) + "\"/>";
  std::string pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, starting at minus 90 degrees, which is straight up because y
    // grows downwards.
    const double a = -3.14159265 / 2 + i * 3.14159265 / 5;
    const double r = i % 2 ? 22 : 52;
    // A centre at y 68 instead of 64 balances the star: its top tip lies at 16 and its lowest tips
    // at about 110, so the middle of its height is near 63.
    pts += Fmt("%.4g,%.4g ", 64 + r * std::cos(a), 68 + r * std::sin(a));
  }
  d << "<polygon points=\"" + pts + "\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M64 22 L58 56 L34 58 Z\" fill=\"#ffffff\" fill-opacity=\"0.5\"/>";
}

void FortuneCloud(SvgDoc& d, const Colour& t) {
  d << GroundShadow(64, 106, 46, 6, 0.3);
  d << "<path d=\"M22 88 C8 88 8 66 24 64 C22 46 44 40 52 52 C56 34 84 32 88 52 C98 44 116 52 110 68 C122 72 120 90 106 90 Z\" fill=\"" +
           BodyPaint(d, t) + "\" " + kInk + "/>";
  // The curls take a darker shade of the same tint, so they follow any colour the cloud is given.
  d << "<path d=\"M38 74 C38 66 48 64 50 70 C52 76 44 78 42 74 M70 62 C70 52 84 52 84 60 C84 68 74 68 74 62\" fill=\"none\" stroke=\"" +
           t.Darker(0.4).Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M30 62 C32 54 40 50 46 52\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << Sparkle(98, 28, 10, palette::kGoldLight);
}

void Blossom(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"" + d.Glow(t.Lighter(0.4), 0.45, 64, 64, 58) + "\"/>";
  // One paint serves the five petals. It is centred on 64,64, the point the petals turn around, so
  // the white heart stays in the middle of the flower.
  const std::string petal = d.Radial({{0, kWhite}, {0.5, t.Lighter(0.4)}, {1, t}}, 64, 64, 50);
  for (int i = 0; i < 5; ++i) {
    // The same petal is turned by 0, 72, 144, 216 and 288 degrees about its own root at 64,64.
    d << Fmt("<path d=\"M64 64 C48 50 48 22 64 16 C80 22 80 50 64 64 Z\" fill=\"%s\" %s transform=\"rotate(%d 64 64)\"/>",
             petal.c_str(), kInk.c_str(), i * 72);
  }
  d << "<circle cx=\"64\" cy=\"64\" r=\"11\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  // The dots sit 18 units from the centre, outside the disc of radius 11, and the extra 36 degrees
  // puts them between the petals.
  for (int i = 0; i < 5; ++i) {
    d << Fmt("<circle cx=\"64\" cy=\"46\" r=\"3\" fill=\"%s\" transform=\"rotate(%d 64 64)\"/>",
             palette::kGold.Str().c_str(), 36 + i * 72);
  }
}

void QiSwirl(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"" + d.Glow(t.Lighter(0.3), 0.5, 64, 64, 58) + "\"/>";
  // Made once and reused; the rotation turns the paint along with each blade.
  const std::string paint = BodyPaint(d, t);
  for (int i = 0; i < 3; ++i) {
    d << Fmt("<path d=\"M64 64 C64 40 84 26 104 34 C88 34 76 46 78 62 Z\" fill=\"%s\" %s transform=\"rotate(%d 64 64)\"/>",
             paint.c_str(), kInk.c_str(), i * 120);
  }
  d << "<circle cx=\"64\" cy=\"64\" r=\"12\" fill=\"" + d.Radial({{0, kWhite}, {1, t.Lighter(0.4)}}, 60, 60, 14) + "\" " + kInk + "/>";
}

void Sprout(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"56\" r=\"50\" fill=\"" + d.Glow(t.Lighter(0.4), 0.5, 64, 56, 50) + "\"/>";
  // The roots start at y 70 to 72, inside the soil ellipse that spans 66 to 82 and is drawn over
  // them, so they seem to grow out of it.
  d << "<path d=\"M64 70 C58 84 48 94 36 104 M64 72 C64 88 66 100 64 114 M64 70 C72 84 84 94 94 104\" fill=\"none\" stroke=\"" +
           Colour::Hex("#e9c79a").Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<ellipse cx=\"64\" cy=\"74\" rx=\"30\" ry=\"8\" fill=\"" + Colour::Hex("#6b4a2a").Str() + "\" " + kInk + "/>";
  d << "<path d=\"M64 72 C64 58 64 50 66 42\" fill=\"none\" " + kInk + "/>";
  const std::string leaf = BodyPaint(d, t);
  d << "<path d=\"M64 52 C52 54 34 46 30 28 C48 24 62 36 64 52 Z\" fill=\"" + leaf + "\" " + kInk + "/>";
  d << "<path d=\"M66 44 C74 40 90 34 98 16 C80 12 66 26 66 44 Z\" fill=\"" + leaf + "\" " + kInk + "/>";
  d << Sparkle(100, 46, 8, palette::kGoldLight);
}

void Compass(SvgDoc& d, const Colour& t) {
  d << GroundShadow(64, 116, 36, 5, 0.3);
  d << "<circle cx=\"64\" cy=\"62\" r=\"50\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"62\" r=\"38\" fill=\"" + d.Radial({{0, palette::kIvory}, {1, Colour::Hex("#d9c9a8")}}, 60, 56, 40) + "\" " + kInk + "/>";
  // The ticks turn about 64,62, the centre of the dial, not the 64,64 used by other glyphs; the
  // two must stay equal or the ticks sit off centre.
  for (int i = 0; i < 8; ++i) {
    d << Fmt("<path d=\"M64 28 L64 34\" stroke=\"%s\" stroke-width=\"4\" stroke-linecap=\"round\" transform=\"rotate(%d 64 62)\"/>",
             palette::kInk.Str().c_str(), i * 45);
  }
  // A faint copy of the needle, 2 units longer at each tip, drawn first so that it shows only
  // around the two halves.
  d << "<path d=\"M64 32 L72 62 L64 92 L56 62 Z\" fill=\"" + palette::kInk.Str() + "\" fill-opacity=\"0.15\"/>";
  d << "<path d=\"M64 34 L72 62 L56 62 Z\" fill=\"" + t.Str() + "\" " + kInk + "/>";
  d << "<path d=\"M64 90 L72 62 L56 62 Z\" fill=\"" + palette::kIvory.Darker(0.2).Str() + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"62\" r=\"5\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
}

void Fire(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"70\" r=\"54\" fill=\"" + d.Glow(t.Lighter(0.3), 0.55, 64, 70, 54) + "\"/>";
  // Three nested shapes, from large to small. The outer flame takes the tint, while the gold and
  // white ones stay the same for any tint.
  d << "<path d=\"M64 8 C80 30 100 46 98 76 C96 100 82 114 64 114 C46 114 32 100 30 78 C28 58 40 46 46 36 C48 50 54 56 58 56 C56 38 58 22 64 8 Z\" fill=\"" +
           BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M64 52 C74 66 82 76 80 90 C78 102 70 106 64 106 C58 106 50 102 48 92 C46 80 56 70 64 52 Z\" fill=\"" +
           d.Vertical(palette::kGoldLight, palette::kGold) + "\"/>";
  d << "<path d=\"M64 76 C70 84 72 90 70 96 C68 100 60 100 58 96 C56 90 60 84 64 76 Z\" fill=\"#ffffff\"/>";
}

// The rock has a fixed colour, and the tint shows only in the vein.
void Ore(SvgDoc& d, const Colour& t) {
  d << GroundShadow(64, 110, 46, 7, 0.3);
  d << "<path d=\"M18 78 L30 40 L62 22 L98 34 L112 70 L92 104 L40 106 Z\" fill=\"" + BodyPaint(d, Colour::Hex("#5d5f80")) + "\" " + kInk + "/>";
  d << "<path d=\"M30 40 L56 54 L62 22 M56 54 L98 34 M56 54 L62 100\" fill=\"none\" stroke=\"" + palette::kInk.Str() + "\" stroke-opacity=\"0.35\" stroke-width=\"4\"/>";
  // The same path is stroked twice, 6 wide in a lighter tint and 2 wide in gold, leaving 2 units
  // of tint on either side. Both paths must change together.
  d << "<path d=\"M34 70 L50 64 L58 80 L80 70 L96 78\" fill=\"none\" stroke=\"" + t.Lighter(0.3).Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  d << "<path d=\"M34 70 L50 64 L58 80 L80 70 L96 78\" fill=\"none\" stroke=\"" + palette::kGoldLight.Str() + "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  d << "<path d=\"M34 42 L58 28 L52 46 Z\" fill=\"#ffffff\" fill-opacity=\"0.3\"/>";
  d << Sparkle(96, 30, 8, palette::kGoldLight);
}

void Pill(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"" + d.Glow(t.Lighter(0.4), 0.55, 64, 64, 58) + "\"/>";
  d << "<circle cx=\"64\" cy=\"64\" r=\"38\" fill=\"" +
           d.Radial({{0, kWhite}, {0.35, t.Lighter(0.55)}, {0.9, t}, {1, t.Darker(0.25)}}, 52, 50, 48) + "\" " + kInk + "/>";
  d << "<path d=\"M40 74 C50 60 78 60 88 50\" fill=\"none\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // Rotated about its own centre, so the highlight tilts without moving.
  d << "<ellipse cx=\"50\" cy=\"48\" rx=\"10\" ry=\"6\" fill=\"#ffffff\" fill-opacity=\"0.8\" transform=\"rotate(-35 50 48)\"/>";
  d << Sparkle(102, 30, 10, palette::kGoldLight) << Sparkle(24, 96, 7, palette::kGoldLight, 0.8);
}

void Dew(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"72\" r=\"52\" fill=\"" + d.Glow(t.Lighter(0.4), 0.5, 64, 72, 52) + "\"/>";
  // The arc from 98,80 to 30,80 spans 68, twice its radius of 34, so it is exactly a half circle;
  // the sweep flag 1 takes it through the bottom at y 114.
  d << "<path d=\"M64 10 C80 36 98 56 98 80 A34 34 0 0 1 30 80 C30 56 48 36 64 10 Z\" fill=\"" +
           d.Radial({{0, kWhite}, {0.4, t.Lighter(0.5)}, {1, t.Darker(0.15)}}, 54, 70, 50) + "\" " + kInk + "/>";
  d << "<path d=\"M46 74 C46 62 52 52 58 44\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.85\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
  d << Sparkle(98, 32, 9, kWhite);
}

void Video(SvgDoc& d, const Colour& t) {
  d << GroundShadow(64, 108, 44, 6, 0.3);
  d << "<rect x=\"14\" y=\"26\" width=\"100\" height=\"76\" rx=\"18\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<rect x=\"22\" y=\"34\" width=\"84\" height=\"60\" rx=\"12\" fill=\"" + t.Darker(0.45).Str() + "\"/>";
  d << "<path d=\"M54 46 L84 64 L54 82 Z\" fill=\"" + d.Vertical(kWhite, palette::kGoldLight) + "\" " + kInk + "/>";
  d << "<path d=\"M24 40 C24 36 28 32 34 32 L60 32\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

// GenerateTableIcons passes the artifact's tint here, so halo, body and facets are derived from
// it, with only white and the ink outline added.
void Shard(SvgDoc& d, const Colour& t) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"56\" fill=\"" + d.Glow(t.Lighter(0.3), 0.5, 64, 64, 56) + "\"/>";
  d << "<path d=\"M52 12 L86 36 L96 78 L66 116 L36 92 L30 44 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M52 12 L58 60 L96 78 M58 60 L36 92 M58 60 L30 44\" fill=\"none\" stroke=\"" + t.Darker(0.4).Str() + "\" stroke-opacity=\"0.5\" stroke-width=\"4\"/>";
  d << "<path d=\"M50 20 L54 56 L34 46 Z\" fill=\"#ffffff\" fill-opacity=\"0.55\"/>";
  d << Sparkle(96, 24, 9, kWhite);
}

}  // namespace

// Callers ask FindGlyph for these names, and several dereference the result unchecked, so renaming
// an entry means changing the lists in Catalog.cpp and any manifest entry that uses it. The last
// field is the natural tint and must be one of Tints(), because TintNamed turns an unknown name
// into jade.
void AddCurrencyGlyphs(std::vector<Glyph>& out) {
  out.push_back({"qi-orb", QiOrb, "jade"});
  out.push_back({"spirit-stone", SpiritStone, "teal"});
  // Gold here does not colour the glyph, which ignores its tint, but it does colour a frame drawn
  // around it.
  out.push_back({"realm", Realm, "gold"});
  out.push_back({"immortal-jade", ImmortalJade, "orchid"});
  out.push_back({"permit", Permit, "amber"});
  out.push_back({"ingot", Ingot, "gold"});
  out.push_back({"talent-star", TalentStar, "gold"});
  out.push_back({"fortune-cloud", FortuneCloud, "azure"});
  out.push_back({"blossom", Blossom, "rose"});
  out.push_back({"qi-swirl", QiSwirl, "teal"});
  out.push_back({"sprout", Sprout, "moss"});
  out.push_back({"compass", Compass, "cinnabar"});
  out.push_back({"fire", Fire, "cinnabar"});
  out.push_back({"ore", Ore, "amber"});
  out.push_back({"pill", Pill, "violet"});
  out.push_back({"dew", Dew, "azure"});
  out.push_back({"video", Video, "cinnabar"});
  out.push_back({"shard", Shard, "violet"});
}

}  // namespace artgen
