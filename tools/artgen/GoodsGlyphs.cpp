// Trade-goods glyphs: teacup, silk, sack, vase, jar, jade disc, herb, metal
// bars, paper, rice bowl, incense, pouch.

#include "tools/artgen/GlyphSets.h"

namespace artgen {

namespace {

// Attribute text for the ink outline, put inside an open tag after a space. Elements that set a
// stroke of their own leave it out. It is not palette::kInk, which is the bare colour.
const std::string kInk = InkStroke();

// Draws one wisp as two joined cubic curves that sway to either side while rising 32 units, so
// Steam(56, 50) ends at (56, 18).
std::string Steam(double x, double y) {
  return Fmt("<path d=\"M%.4g %.4g C%.4g %.4g %.4g %.4g %.4g %.4g C%.4g %.4g %.4g %.4g %.4g %.4g\" "
             "fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"4\" "
             "stroke-linecap=\"round\"/>",
             x, y, x - 6, y - 6, x + 6, y - 10, x, y - 16, x - 6, y - 22, x + 4, y - 26, x,
             y - 32);
}

// Later elements are painted over earlier ones, so the saucer goes first and the cup hides its
// middle. The tint colours the saucer, a shade darker, and the band; the cup and the tea keep
// fixed colours.
void Teacup(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 108, 40, 6);
  d << Steam(56, 50) << Steam(72, 46);
  d << "<ellipse cx=\"64\" cy=\"98\" rx=\"42\" ry=\"10\" fill=\"" + BodyPaint(d, tint.Darker(0.1)) + "\" " + kInk + "/>";
  d << "<path d=\"M30 62 L98 62 C98 84 86 96 64 96 C42 96 30 84 30 62 Z\" fill=\"" +
           d.Linear({{0, palette::kIvory}, {1, Colour::Hex("#cfd8e8")}}, 0, 0, 1, 1) + "\" " + kInk + "/>";
  d << "<path d=\"M36 74 C52 80 76 80 92 74 L90 80 C76 86 52 86 38 80 Z\" fill=\"" + tint.Str() + "\"/>";
  // The tea is centred on the cup's top edge at y 62 and is as wide as the cup, from 64 - 34 = 30
  // to 64 + 34 = 98, so it turns the straight edge into a round mouth. It has to follow the cup.
  d << "<ellipse cx=\"64\" cy=\"62\" rx=\"34\" ry=\"7\" fill=\"" + Colour::Hex("#8fbf5a").Str() + "\" " + kInk + "/>";
  d << "<path d=\"M40 68 C42 80 48 88 56 90\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Silk(SvgDoc& d, const Colour& tint) {
  const std::string cloth = BodyPaint(d, tint);
  d << GroundShadow(64, 110, 44, 6);
  d << "<path d=\"M70 64 L104 64 L110 108 L80 100 Z\" fill=\"" + BodyPaint(d, tint.Lighter(0.15)) + "\" " + kInk + "/>";
  d << "<path d=\"M84 70 L90 100\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<rect x=\"20\" y=\"40\" width=\"76\" height=\"48\" rx=\"10\" fill=\"" + cloth + "\" " + kInk + "/>";
  // Closes the roll: the ellipse is centred on the right edge of the rectangle, 20 + 76 = 96, and
  // its height of 2 * 24 matches the roll's 48. Change both shapes together.
  d << "<ellipse cx=\"96\" cy=\"64\" rx=\"12\" ry=\"24\" fill=\"" + tint.Lighter(0.3).Str() + "\" " + kInk + "/>";
  d << "<ellipse cx=\"96\" cy=\"64\" rx=\"4\" ry=\"8\" fill=\"" + tint.Darker(0.4).Str() + "\"/>";
  d << "<path d=\"M36 40 L36 88 M60 40 L60 88\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\"/>";
  d << "<path d=\"M26 50 C44 46 70 46 86 50\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.55\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Sack(SvgDoc& d, const Colour& tint) {
  const Colour burlap = Colour::Hex("#d8b98a");
  d << GroundShadow(64, 110, 40, 6);
  d << "<path d=\"M50 36 C46 30 46 24 52 22 C58 26 70 26 76 22 C82 24 82 30 78 36 Z\" fill=\"" + burlap.Darker(0.15).Str() + "\" " + kInk + "/>";
  d << "<path d=\"M50 38 C30 48 24 70 28 90 C32 106 48 110 64 110 C80 110 96 106 100 90 C104 70 98 48 78 38 Z\" fill=\"" +
           BodyPaint(d, burlap) + "\" " + kInk + "/>";
  // Covers the join of neck and body: the neck ends at y 36, the body starts at y 38, and a stroke
  // 7 wide at y 38 reaches from 34.5 to 41.5.
  d << "<path d=\"M48 38 L80 38\" stroke=\"" + tint.Str() + "\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
  d << "<rect x=\"44\" y=\"64\" width=\"40\" height=\"28\" rx=\"5\" fill=\"" + tint.Str() + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"78\" r=\"7\" fill=\"" + palette::kIvory.Str() + "\"/>";
  d << "<path d=\"M38 56 C34 66 34 78 38 88\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Vase(SvgDoc& d, const Colour& tint) {
  // The body stays porcelain whatever the tint; the band, the scroll and the rim line take it.
  const std::string porcelain = d.Linear({{0, palette::kIvory}, {0.6, Colour::Hex("#e4e8f2")}, {1, Colour::Hex("#b9c2d6")}}, 0, 0, 1, 0);
  d << GroundShadow(64, 112, 30, 5);
  d << "<path d=\"M52 16 L76 16 L74 30 C92 40 98 60 92 80 C88 96 80 106 78 110 L50 110 C48 106 40 96 36 80 "
       "C30 60 36 40 54 30 Z\" fill=\"" + porcelain + "\" " + kInk + "/>";
  d << "<path d=\"M40 58 C54 52 74 52 88 58 L90 70 C74 64 54 64 38 70 Z\" fill=\"" + tint.Str() + "\"/>";
  d << "<path d=\"M50 80 C56 72 64 88 70 80 C74 76 80 82 78 88\" fill=\"none\" stroke=\"" + tint.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M48 20 L80 20\" stroke=\"" + tint.Darker(0.2).Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M44 44 C40 54 40 70 44 84\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.8\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Jar(SvgDoc& d, const Colour& tint) {
  const Colour clay = Colour::Hex("#8a5a3a");
  d << GroundShadow(64, 112, 36, 6);
  d << "<path d=\"M46 34 L82 34 C100 44 106 66 100 86 C96 102 84 110 64 110 C44 110 32 102 28 86 C22 66 28 44 46 34 Z\" fill=\"" +
           BodyPaint(d, clay) + "\" " + kInk + "/>";
  // Drawn after the body so that the cover hides the flat top edge at y 34. Its colour is fixed,
  // like the clay; the tint shows only on the label.
  d << "<path d=\"M40 36 C44 18 84 18 88 36 C80 42 48 42 40 36 Z\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << "<path d=\"M44 36 L84 36\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // A square of 32 centred on (64, 74), since 48 + 16 = 64 and 58 + 16 = 74. Turning it about that
  // same point makes a diamond in place; if the square moves, the centre in rotate must move too.
  d << "<rect x=\"48\" y=\"58\" width=\"32\" height=\"32\" rx=\"4\" fill=\"" + tint.Lighter(0.2).Str() + "\" " + kInk + " transform=\"rotate(45 64 74)\"/>";
  d << "<circle cx=\"64\" cy=\"74\" r=\"6\" fill=\"" + palette::kInk.Str() + "\" fill-opacity=\"0.6\"/>";
  d << "<path d=\"M36 56 C32 68 34 82 40 92\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.45\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Disc(SvgDoc& d, const Colour& tint) {
  const std::string jade = d.Radial({{0, tint.Lighter(0.6)}, {0.6, tint}, {1, tint.Darker(0.35)}}, 50, 46, 64);
  d << GroundShadow(64, 112, 32, 5);
  d << "<path d=\"M64 6 L64 24\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // Two circles about (64, 66) in one path: radius 40 for the rim and 14 for the hole, which the
  // even-odd rule leaves unfilled. Each circle is made of two half arcs because SVG drops an arc
  // that ends where it starts.
  d << "<path fill-rule=\"evenodd\" d=\"M24 66 A40 40 0 1 0 104 66 A40 40 0 1 0 24 66 Z M50 66 A14 14 0 1 1 78 66 A14 14 0 1 1 50 66 Z\" fill=\"" +
           jade + "\" " + kInk + "/>";
  // Twelve dots stand 66 - 39 = 27 units from the centre, midway between hole and rim, one every
  // 30 degrees. The dot is written at the top and turned into place: i = 3 turns it by 90 degrees
  // to (91, 66).
  for (int i = 0; i < 12; ++i) {
    d << Fmt("<circle cx=\"64\" cy=\"39\" r=\"2.5\" fill=\"%s\" fill-opacity=\"0.6\" transform=\"rotate(%d 64 66)\"/>",
             tint.Darker(0.4).Str().c_str(), i * 30);
  }
  d << "<path d=\"M34 52 C40 40 50 32 62 30\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<circle cx=\"64\" cy=\"24\" r=\"5\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
}

void Herb(SvgDoc& d, const Colour& tint) {
  const Colour root = Colour::Hex("#e9c79a");
  d << GroundShadow(64, 112, 34, 5);
  // The rootlets start inside the outline of the root, which is painted next and hides where they
  // begin.
  d << "<path d=\"M58 44 C44 56 46 78 40 96 C36 104 30 108 26 112 M60 70 C52 80 50 94 54 110 M66 46 C80 58 78 80 88 98 C92 104 98 108 102 110\" "
       "fill=\"none\" stroke=\"" + root.Darker(0.2).Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M54 42 C48 60 50 84 62 98 C74 84 80 60 72 42 Z\" fill=\"" + BodyPaint(d, root) + "\" " + kInk + "/>";
  d << "<path d=\"M56 60 L68 58 M56 74 L70 72\" stroke=\"" + root.Darker(0.35).Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  const std::string leaf = BodyPaint(d, tint);
  // Both leaves share one paint and meet at the top of the root, y 42. They carry the tint, while
  // the root has a fixed colour.
  d << "<path d=\"M62 42 C50 40 36 30 34 16 C50 16 60 28 62 42 Z\" fill=\"" + leaf + "\" " + kInk + "/>";
  d << "<path d=\"M64 42 C76 38 90 28 94 14 C78 14 66 26 64 42 Z\" fill=\"" + leaf + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"22\" r=\"6\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << Sparkle(100, 44, 7, palette::kGoldLight);
}

void Bars(SvgDoc& d, const Colour& tint) {
  const Colour metal = tint.Mix(Colour::Hex("#9aa4b8"), 0.6);
  const std::string top = BodyPaint(d, metal.Lighter(0.25));
  const std::string side = BodyPaint(d, metal.Darker(0.15));
  d << GroundShadow(64, 110, 46, 6);
  // Draws one bar in a box 44 wide and 18 high whose upper left corner is (x, y). The front is a
  // trapezium, 32 wide at the top; the lighter facet inside it has no outline.
  auto bar = [&](double x, double y) {
    d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g L%.4g %.4g L%.4g %.4g Z\" fill=\"%s\" %s/>", x, y + 18,
             x + 6, y, x + 38, y, x + 44, y + 18, side.c_str(), kInk.c_str());
    d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g L%.4g %.4g L%.4g %.4g Z\" fill=\"%s\"/>", x + 9, y + 4,
             x + 35, y + 4, x + 37, y + 10, x + 7, y + 10, top.c_str());
  };
  // Stacks two bars at the bottom and one on each row above. Rows are 20 apart while a bar is 18
  // high, which leaves 2 units between them for the outlines.
  bar(18, 86);
  bar(66, 86);
  bar(42, 66);
  bar(30, 46);
  d << Sparkle(88, 42, 8, Colour{255, 255, 255});
}

void Paper(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 108, 44, 6);
  d << "<path d=\"M30 40 L98 40 L98 92 L30 92 Z\" fill=\"" + d.Vertical(palette::kIvory, Colour::Hex("#e3d5b4")) + "\" " + kInk + "/>";
  d << "<path d=\"M42 54 L86 54 M42 66 L86 66 M42 78 L72 78\" stroke=\"" + palette::kInk.Str() + "\" stroke-opacity=\"0.35\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  const std::string rod = BodyPaint(d, tint.Darker(0.15));
  // The rods run from x 20 to 34 and from 94 to 108, so each overlaps the sheet, which spans 30 to
  // 98, by 4 units. They must come after it to hide its side edges.
  d << "<rect x=\"20\" y=\"32\" width=\"14\" height=\"68\" rx=\"7\" fill=\"" + rod + "\" " + kInk + "/>";
  d << "<rect x=\"94\" y=\"32\" width=\"14\" height=\"68\" rx=\"7\" fill=\"" + rod + "\" " + kInk + "/>";
  d << "<rect x=\"80\" y=\"86\" width=\"14\" height=\"14\" rx=\"2\" fill=\"" + palette::kCinnabar.Str() + "\"/>";
}

void Bowl(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 110, 40, 6);
  // Goes before the rice and the bowl so that the lower ends of the chopsticks are buried.
  d << "<path d=\"M82 22 L52 62 M96 28 L60 64\" stroke=\"" + Colour::Hex("#8a5a3a").Str() + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M28 62 C28 44 100 44 100 62 Z\" fill=\"" + d.Vertical(Colour{255, 255, 255}, Colour::Hex("#e8e0cc")) + "\" " + kInk + "/>";
  // Seven grains, 8 units apart from x 40 to 88, at y 54 and 57 in turn. With a half height of 2
  // the lowest reaches y 59 and so clears the bowl's rim at 62.
  for (int i = 0; i < 7; ++i) {
    d << Fmt("<ellipse cx=\"%d\" cy=\"%d\" rx=\"3\" ry=\"2\" fill=\"%s\" fill-opacity=\"0.7\"/>", 40 + i * 8,
             54 + (i % 2) * 3, Colour::Hex("#d6ccb3").Str().c_str());
  }
  d << "<path d=\"M24 62 L104 62 C104 86 88 102 64 102 C40 102 24 86 24 62 Z\" fill=\"" + BodyPaint(d, tint) + "\" " + kInk + "/>";
  d << "<path d=\"M30 74 C46 80 82 80 98 74\" fill=\"none\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\"/>";
  d << "<rect x=\"50\" y=\"100\" width=\"28\" height=\"8\" rx=\"3\" fill=\"" + tint.Darker(0.3).Str() + "\" " + kInk + "/>";
}

void Incense(SvgDoc& d, const Colour& tint) {
  const std::string bronze = BodyPaint(d, tint.Mix(palette::kGold, 0.5));
  d << GroundShadow(64, 112, 38, 5);
  d << "<path d=\"M58 48 C52 38 62 32 56 22 C52 14 58 8 62 6 M70 48 C76 40 68 32 74 24 C78 18 74 12 70 8\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.55\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M60 50 L60 30 M68 50 L68 34\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M40 96 L34 110 M88 96 L94 110 M64 100 L64 112\" stroke=\"" + palette::kInk.Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M26 56 L102 56 C102 82 88 100 64 100 C40 100 26 82 26 56 Z\" fill=\"" + bronze + "\" " + kInk + "/>";
  // Laid over the feet of the sticks, which end at y 50, and over the top edge of the bowl at y
  // 56.
  d << "<rect x=\"22\" y=\"50\" width=\"84\" height=\"10\" rx=\"5\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<path d=\"M18 66 C12 66 12 78 20 78 M110 66 C116 66 116 78 108 78\" fill=\"none\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"78\" r=\"8\" fill=\"" + tint.Darker(0.3).Str() + "\"/>";
}

void Pouch(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 110, 36, 6);
  d << "<path d=\"M44 34 C40 26 46 20 52 24 L64 30 L76 24 C82 20 88 26 84 34 Z\" fill=\"" + BodyPaint(d, tint.Lighter(0.1)) + "\" " + kInk + "/>";
  d << "<path d=\"M48 36 C28 50 24 74 30 90 C36 106 50 110 64 110 C78 110 92 106 98 90 C104 74 100 50 80 36 Z\" fill=\"" +
           BodyPaint(d, tint) + "\" " + kInk + "/>";
  d << "<path d=\"M46 38 C56 42 72 42 82 38\" fill=\"none\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
  d << "<circle cx=\"64\" cy=\"76\" r=\"15\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  // The coin's hole is not cut out: a square of darkened tint, centred on the coin at (64, 76),
  // makes it look as if the pouch shows through.
  d << "<rect x=\"58\" y=\"70\" width=\"12\" height=\"12\" fill=\"" + tint.Darker(0.2).Str() + "\"/>";
  d << "<path d=\"M38 56 C34 66 34 80 40 90\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Feather(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 112, 30, 5);
  d << "<path d=\"M36 112 C44 90 56 62 76 40 C86 28 98 18 108 14 C110 34 102 58 88 76 C74 92 56 100 40 104 Z\" fill=\"" +
           BodyPaint(d, tint) + "\" " + kInk + "/>";
  d << "<path d=\"M62 66 C70 62 78 56 84 48 M54 80 C64 78 74 74 82 66 M70 54 C76 48 82 42 86 34\" fill=\"none\" stroke=\"" +
           tint.Darker(0.4).Str() + "\" stroke-opacity=\"0.6\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // The quill follows the vein strokes so that it covers their inner ends.
  d << "<path d=\"M28 120 C48 86 76 48 106 18\" fill=\"none\" stroke=\"" + palette::kGoldLight.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<circle cx=\"92\" cy=\"34\" r=\"7\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
  d << Sparkle(40, 40, 8, palette::kGoldLight);
}

void Scales(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 112, 40, 6);
  const std::string light = BodyPaint(d, tint.Lighter(0.15));
  const std::string dark = BodyPaint(d, tint.Darker(0.1));
  // Each row holds the y of its scales, the x offset and the count. Scales are 24 wide, so the
  // middle row, starting at 18 + 4 = 22, sits half a scale left of its neighbours, which start at
  // 34.
  const double rows[][3] = {{38, 30, 3}, {62, 18, 4}, {86, 30, 3}};
  for (const auto& r : rows) {
    for (int i = 0; i < static_cast<int>(r[2]); ++i) {
      const double x = r[1] + i * 24 + 4;
      d << Fmt("<path d=\"M%.4g %.4g C%.4g %.4g %.4g %.4g %.4g %.4g C%.4g %.4g %.4g %.4g %.4g %.4g Z\" fill=\"%s\" %s/>", x,
               r[0], x, r[0] + 20, x + 24, r[0] + 20, x + 24, r[0], x + 20, r[0] - 8, x + 4, r[0] - 8, x, r[0],
               (i % 2 ? dark : light).c_str(), kInk.c_str());
      d << Fmt("<path d=\"M%.4g %.4g C%.4g %.4g %.4g %.4g %.4g %.4g\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"3\" stroke-linecap=\"round\"/>",
               x + 6, r[0] + 2, x + 8, r[0] + 8, x + 14, r[0] + 10, x + 18, r[0] + 8);
    }
  }
  d << Sparkle(100, 24, 8, palette::kGoldLight);
}

}  // namespace

// Appends only, so glyphs already in the list stay as they are. The last value is the name of a
// tint, not a colour. Both names are views of string literals, which live as long as the program;
// a string built at run time would leave them dangling.
void AddGoodsGlyphs(std::vector<Glyph>& out) {
  out.push_back({"teacup", Teacup, "jade"});
  out.push_back({"silk", Silk, "rose"});
  out.push_back({"sack", Sack, "cinnabar"});
  out.push_back({"vase", Vase, "azure"});
  out.push_back({"jar", Jar, "amber"});
  out.push_back({"disc", Disc, "jade"});
  out.push_back({"herb", Herb, "moss"});
  out.push_back({"bars", Bars, "azure"});
  out.push_back({"paper", Paper, "amber"});
  out.push_back({"bowl", Bowl, "cinnabar"});
  out.push_back({"incense", Incense, "amber"});
  out.push_back({"pouch", Pouch, "violet"});
  out.push_back({"feather", Feather, "cinnabar"});
  out.push_back({"scales", Scales, "teal"});
}

}  // namespace artgen
