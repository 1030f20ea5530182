// Place glyphs. Holdings: house, pavilion, terraced field, mine, boat, bridge,
// shop, inn, spirit tree. Spirit veins: crystals, vein mountain, spring,
// volcano, moon well.

#include "tools/artgen/GlyphSets.h"

namespace artgen {

namespace {

const std::string kInk = InkStroke();

std::string Roof(double cx, double y, double half, double lift, const std::string& paint) {
  // A curved roof whose eaves turn up at both ends.
  return Fmt("<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g L%.4g %.4g Q%.4g %.4g %.4g %.4g Q%.4g %.4g %.4g %.4g "
             "L%.4g %.4g Q%.4g %.4g %.4g %.4g Z\" fill=\"%s\" %s/>",
             cx - half, y - lift, cx - half * 0.55, y, cx - half * 0.3, y - 14, cx + half * 0.3, y - 14,
             cx + half * 0.55, y, cx + half, y - lift, cx + half * 0.75, y + 8, cx + half * 0.35, y + 6,
             cx, y + 6, cx - half * 0.35, y + 6, cx - half * 0.75, y + 8, paint.c_str(), kInk.c_str());
}

void House(SvgDoc& d, const Colour& tint) {
  const std::string wall = d.Vertical(palette::kIvory, Colour::Hex("#d9c9a8"));
  d << GroundShadow(64, 108, 46, 6);
  d << "<rect x=\"30\" y=\"58\" width=\"68\" height=\"46\" fill=\"" + wall + "\" " + kInk + "/>";
  d << "<rect x=\"56\" y=\"74\" width=\"16\" height=\"30\" rx=\"2\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"36\" y=\"68\" width=\"14\" height=\"14\" fill=\"" + Colour::Hex("#f2c95b").Str() + "\" " + kInk + "/>";
  d << "<rect x=\"78\" y=\"68\" width=\"14\" height=\"14\" fill=\"" + Colour::Hex("#f2c95b").Str() + "\" " + kInk + "/>";
  // Comes after the wall so that the underside, at y 60, covers the wall's top edge at y 58. Only
  // the roof takes the tint.
  d << Roof(64, 54, 50, 10, BodyPaint(d, tint));
  d << "<rect x=\"24\" y=\"102\" width=\"80\" height=\"8\" rx=\"3\" fill=\"" + Colour::Hex("#6b6f86").Str() + "\" " + kInk + "/>";
}

void Pavilion(SvgDoc& d, const Colour& tint) {
  const std::string roof = BodyPaint(d, tint);
  d << GroundShadow(64, 110, 46, 6);
  // The ridge of the upper roof lies at 32 - 14 = 18, so that roof, painted later, hides the spire
  // below this height.
  d << "<path d=\"M64 12 L64 24\" " + kInk + "/>";
  d << "<rect x=\"36\" y=\"56\" width=\"8\" height=\"44\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"84\" y=\"56\" width=\"8\" height=\"44\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"60\" y=\"56\" width=\"8\" height=\"44\" fill=\"" + palette::kCinnabar.Darker(0.2).Str() + "\" " + kInk + "/>";
  d << "<path d=\"M40 82 L88 82\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\"/>";
  d << Roof(64, 54, 52, 12, roof);
  d << Roof(64, 32, 32, 8, roof);
  d << "<rect x=\"22\" y=\"98\" width=\"84\" height=\"10\" rx=\"3\" fill=\"" + Colour::Hex("#8d90a8").Str() + "\" " + kInk + "/>";
}

void Field(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 110, 50, 6);
  const Colour green = tint.Mix(Colour::Hex("#7aa83a"), 0.6);
  // Each terrace lies 20 units lower and reaches 14 units further to each side than the one
  // before. The shade deepens with it: Lighter gets 0.2, 0.1 and then 0.
  for (int i = 0; i < 3; ++i) {
    const double y = 44 + i * 20;
    const double w = 40 + i * 14;
    d << Fmt("<path d=\"M%.4g %.4g Q64 %.4g %.4g %.4g L%.4g %.4g Q64 %.4g %.4g %.4g Z\" fill=\"%s\" %s/>",
             64 - w, y + 10, y - 6, 64 + w, y + 10, 64 + w - 4, y + 22, y + 8, 64 - w + 4, y + 22,
             BodyPaint(d, green.Lighter(0.1 * (2 - i))).c_str(), kInk.c_str());
    // Five shoots per terrace, spaced by a third of w so that they spread with it: the top terrace
    // has w = 40 and puts them at x 37.3, 50.7, 64, 77.3 and 90.7.
    for (int k = -2; k <= 2; ++k) {
      d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g\" stroke=\"%s\" stroke-width=\"4\" stroke-linecap=\"round\"/>",
               64 + k * (w / 3), y + 12, 64 + k * (w / 3) + 2, y + 4, green.Lighter(0.5).Str().c_str());
    }
  }
  d << "<circle cx=\"96\" cy=\"24\" r=\"10\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
}

void Mine(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 110, 50, 6);
  d << "<path d=\"M12 108 L44 40 L60 56 L78 28 L116 108 Z\" fill=\"" + BodyPaint(d, Colour::Hex("#7d7f9e")) + "\" " + kInk + "/>";
  d << "<path d=\"M70 36 L78 28 L86 44 Z\" fill=\"#ffffff\" fill-opacity=\"0.7\"/>";
  d << "<path d=\"M42 108 L42 84 C42 66 86 66 86 84 L86 108 Z\" fill=\"" + palette::kInk.Str() + "\" " + kInk + "/>";
  d << "<path d=\"M38 108 L38 82 C38 60 90 60 90 82 L90 108\" fill=\"none\" stroke=\"" + Colour::Hex("#8a5a3a").Str() + "\" stroke-width=\"6\"/>";
  // The ore and the sparkle are the only parts in the tint. They follow the dark opening, since
  // they lie on it.
  d << "<path d=\"M48 102 L56 88 L62 100 Z M66 104 L72 90 L80 104 Z\" fill=\"" + tint.Lighter(0.3).Str() + "\" " + kInk + "/>";
  d << Sparkle(60, 86, 6, tint.Lighter(0.7));
}

void Boat(SvgDoc& d, const Colour& tint) {
  d << "<path d=\"M14 104 C30 98 40 110 56 104 C72 98 82 110 98 104 C106 101 112 102 116 104\" fill=\"none\" stroke=\"" +
           Colour::Hex("#8ee3c8").Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  // The mast passes between the sails, which stop at x 58 and 66, and its foot at y 84 is hidden
  // by the hull, whose top is at y 82.
  d << "<path d=\"M62 20 L62 84\" " + kInk + "/>";
  d << "<path d=\"M66 24 C88 34 96 58 92 78 L66 78 Z\" fill=\"" + BodyPaint(d, tint) + "\" " + kInk + "/>";
  d << "<path d=\"M58 30 C44 44 40 62 42 78 L58 78 Z\" fill=\"" + d.Vertical(palette::kIvory, Colour::Hex("#d9c9a8")) + "\" " + kInk + "/>";
  d << "<path d=\"M16 82 L112 82 C104 96 92 100 64 100 C36 100 24 96 16 82 Z\" fill=\"" +
           BodyPaint(d, Colour::Hex("#8a5a3a")) + "\" " + kInk + "/>";
  d << "<path d=\"M28 88 L100 88\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Bridge(SvgDoc& d, const Colour& tint) {
  d << "<path d=\"M10 96 C36 88 92 88 118 96 L118 112 L10 112 Z\" fill=\"" + d.Vertical(Colour::Hex("#3a8fd9"), Colour::Hex("#1b3c7a")) + "\"/>";
  // One closed shape: the outer curve goes over the arch and the inner one comes back, leaving a
  // deck about 15 thick at the middle, between y 63.5 and 78.5. The water is painted before it and
  // shows through the arch.
  d << "<path d=\"M8 98 C24 52 104 52 120 98 L104 98 C92 72 36 72 24 98 Z\" fill=\"" + BodyPaint(d, tint) + "\" " + kInk + "/>";
  d << "<path d=\"M14 74 C34 40 94 40 114 74\" fill=\"none\" stroke=\"" + palette::kCinnabar.Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
  for (int i = 0; i < 5; ++i) {
    const double x = 28 + i * 18;
    // The post tops follow the curve of the rail: 60, 51, 48, 51 and 60 for i from 0 to 4. Each
    // post is 14 long, so the middle one ends at y 62, close to the deck. If the rail changes,
    // these offsets must change with it.
    const double top = 54 + (i == 2 ? -6 : (i == 1 || i == 3 ? -3 : 6));
    d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g\" stroke=\"%s\" stroke-width=\"4\" stroke-linecap=\"round\"/>", x, top,
             x, top + 14, palette::kCinnabar.Str().c_str());
  }
  d << "<path d=\"M40 104 C56 100 72 100 88 104\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

void Shop(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 110, 46, 6);
  d << "<rect x=\"26\" y=\"52\" width=\"76\" height=\"54\" fill=\"" + d.Vertical(palette::kIvory, Colour::Hex("#d9c9a8")) + "\" " + kInk + "/>";
  d << "<rect x=\"34\" y=\"74\" width=\"60\" height=\"14\" fill=\"" + Colour::Hex("#8a5a3a").Str() + "\" " + kInk + "/>";
  d << "<circle cx=\"46\" cy=\"70\" r=\"5\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"60\" y=\"62\" width=\"12\" height=\"12\" rx=\"2\" fill=\"" + Colour::Hex("#2fae8f").Str() + "\" " + kInk + "/>";
  d << "<circle cx=\"84\" cy=\"68\" r=\"6\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  // A striped awning.
  for (int i = 0; i < 6; ++i) {
    // Six strips of 15 units reach from x 20 to 110 and hide the wall's top edge at y 52. Even
    // strips take the tint and odd ones ivory. The curve at the bottom pulls each strip down to
    // about y 58.5.
    d << Fmt("<path d=\"M%d 34 L%d 34 L%d 54 C%d 60 %d 60 %d 54 Z\" fill=\"%s\" %s/>", 20 + i * 15, 35 + i * 15,
             35 + i * 15, 35 + i * 15, 20 + i * 15, 20 + i * 15,
             (i % 2 ? palette::kIvory : tint).Str().c_str(), kInk.c_str());
  }
  d << "<path d=\"M104 34 L104 62\" " + kInk + "/>";
  d << "<ellipse cx=\"110\" cy=\"66\" rx=\"7\" ry=\"9\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
}

void Inn(SvgDoc& d, const Colour& tint) {
  const std::string wall = d.Vertical(palette::kIvory, Colour::Hex("#d9c9a8"));
  const std::string roof = BodyPaint(d, tint);
  d << GroundShadow(64, 110, 46, 6);
  d << "<rect x=\"32\" y=\"72\" width=\"64\" height=\"36\" fill=\"" + wall + "\" " + kInk + "/>";
  d << "<rect x=\"38\" y=\"40\" width=\"52\" height=\"26\" fill=\"" + wall + "\" " + kInk + "/>";
  d << "<rect x=\"56\" y=\"84\" width=\"16\" height=\"24\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"46\" y=\"48\" width=\"12\" height=\"12\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"70\" y=\"48\" width=\"12\" height=\"12\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
  // The lower roof has its ridge at 72 - 14 = 58, above the foot of the upper storey at y 66, so
  // it must be painted after that storey to hide the foot.
  d << Roof(64, 72, 46, 8, roof);
  d << Roof(64, 40, 36, 8, roof);
  d << "<path d=\"M106 30 L106 96\" " + kInk + "/>";
  d << "<path d=\"M106 34 L86 38 L90 62 L106 58 Z\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
}

void Tree(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 110, 40, 6);
  d << "<path d=\"M56 108 C58 92 56 78 50 68 L60 70 L64 58 L68 70 L78 66 C72 78 70 92 72 108 Z\" fill=\"" +
           BodyPaint(d, Colour::Hex("#8a5a3a")) + "\" " + kInk + "/>";
  // One paint serves the three crowns. The big one comes last and overlaps the two at the sides;
  // the trunk is painted before them so that its top vanishes in the leaves.
  const std::string leaves = BodyPaint(d, tint);
  d << "<circle cx=\"40\" cy=\"58\" r=\"20\" fill=\"" + leaves + "\" " + kInk + "/>";
  d << "<circle cx=\"88\" cy=\"58\" r=\"20\" fill=\"" + leaves + "\" " + kInk + "/>";
  d << "<circle cx=\"64\" cy=\"40\" r=\"28\" fill=\"" + leaves + "\" " + kInk + "/>";
  // Only the first entry names std::pair; its type, a pair of ints, is taken for the others, and
  // the %d below relies on it.
  for (const auto& [x, y] : {std::pair{52, 36}, {74, 30}, {40, 58}, {86, 56}, {66, 52}}) {
    d << Fmt("<circle cx=\"%d\" cy=\"%d\" r=\"5\" fill=\"%s\" %s/>", x, y, palette::kGold.Str().c_str(), kInk.c_str());
  }
  d << Sparkle(102, 26, 7, palette::kGoldLight);
}

void Crystals(SvgDoc& d, const Colour& tint) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"54\" fill=\"" + d.Glow(tint.Lighter(0.4), 0.5, 64, 64, 54) + "\"/>";
  d << "<path d=\"M20 106 C30 94 98 94 108 106 C96 114 32 114 20 106 Z\" fill=\"" + BodyPaint(d, Colour::Hex("#5d5f80")) + "\" " + kInk + "/>";
  // Draws one crystal with half width w and its foot centred on (cx, base). The shoulders are h
  // above the foot and the tip another 1.2 * w: the middle one has shoulders at 104 - 56 = 48 and
  // its tip at 48 - 15.6 = 32.4. The group turns all of it about the foot; SVG turns clockwise for
  // positive angles, so -22 leans left.
  auto crystal = [&](double cx, double base, double h, double w, double angle) {
    const std::string light = tint.Lighter(0.55).Str();
    const std::string dark = BodyPaint(d, tint.Darker(0.05));
    d << Fmt("<g transform=\"rotate(%.3g %.4g %.4g)\">", angle, cx, base);
    d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g L%.4g %.4g L%.4g %.4g L%.4g %.4g Z\" fill=\"%s\" %s/>", cx - w, base,
             cx - w, base - h, cx, base - h - w * 1.2, cx + w, base - h, cx + w, base, dark.c_str(), kInk.c_str());
    // The lit left half is inset by 2 at the side and foot and by 3 at the tip, which keeps it off
    // the outline.
    d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g L%.4g %.4g L%.4g %.4g Z\" fill=\"%s\" fill-opacity=\"0.8\"/>", cx - w + 2,
             base - 2, cx - w + 2, base - h, cx, base - h - w * 1.2 + 3, cx, base - 2, light.c_str());
    d << "</g>";
  };
  crystal(40, 104, 30, 10, -22);
  crystal(88, 104, 34, 10, 20);
  crystal(64, 104, 56, 13, 0);
  d << Sparkle(98, 34, 8, Colour{255, 255, 255});
  d << Sparkle(30, 46, 6, Colour{255, 255, 255}, 0.8);
}

void VeinMountain(SvgDoc& d, const Colour& tint) {
  d << GroundShadow(64, 108, 52, 6);
  d << "<path d=\"M8 104 L40 40 L58 64 L80 24 L120 104 Z\" fill=\"" + BodyPaint(d, palette::kDusk) + "\" " + kInk + "/>";
  d << "<path d=\"M72 38 L80 24 L88 40 L82 36 L78 42 Z\" fill=\"#ffffff\" fill-opacity=\"0.85\"/>";
  d << "<path d=\"M80 30 L74 52 L86 62 L70 80 L80 92 L66 104\" fill=\"none\" stroke=\"" + tint.Lighter(0.55).Str() +
           "\" stroke-width=\"6\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
  // The same path again, 2 wide over 6, so a white core keeps 2 units of tint on each side. Edit
  // both paths together.
  d << "<path d=\"M80 30 L74 52 L86 62 L70 80 L80 92 L66 104\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" stroke-linejoin=\"round\"/>";
  d << "<path d=\"M10 98 C24 88 38 96 50 90 C62 84 76 94 90 88 C102 84 112 92 118 96 L118 106 L10 106 Z\" fill=\"#ffffff\" fill-opacity=\"0.35\"/>";
}

void Spring(SvgDoc& d, const Colour& tint) {
  d << "<ellipse cx=\"64\" cy=\"92\" rx=\"50\" ry=\"18\" fill=\"" + BodyPaint(d, Colour::Hex("#5d5f80")) + "\" " + kInk + "/>";
  d << "<ellipse cx=\"64\" cy=\"90\" rx=\"40\" ry=\"12\" fill=\"" + d.Vertical(tint.Lighter(0.4), tint.Darker(0.2)) + "\"/>";
  d << "<ellipse cx=\"64\" cy=\"90\" rx=\"22\" ry=\"6\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"4\"/>";
  // The arc from (82, 54) to (46, 54) spans 36, twice its radius of 18, so it is a half circle
  // that rounds off the drop, down to y 72.
  d << "<path d=\"M64 16 C74 32 82 42 82 54 A18 18 0 0 1 46 54 C46 42 54 32 64 16 Z\" fill=\"" + BodyPaint(d, tint.Lighter(0.15)) + "\" " + kInk + "/>";
  d << "<ellipse cx=\"57\" cy=\"52\" rx=\"4\" ry=\"8\" fill=\"#ffffff\" fill-opacity=\"0.7\"/>";
  d << Sparkle(94, 30, 7, Colour{255, 255, 255});
  d << Sparkle(32, 66, 6, Colour{255, 255, 255}, 0.8);
}

void Volcano(SvgDoc& d, const Colour& tint) {
  const Colour fire = tint.Mix(Colour::Hex("#e08a2e"), 0.5);
  d << "<circle cx=\"64\" cy=\"40\" r=\"40\" fill=\"" + d.Glow(fire.Lighter(0.3), 0.55, 64, 40, 40) + "\"/>";
  d << "<path d=\"M10 106 L48 46 L80 46 L118 106 Z\" fill=\"" + BodyPaint(d, Colour::Hex("#4a3f6b")) + "\" " + kInk + "/>";
  d << "<path d=\"M48 46 C56 54 72 54 80 46 L74 64 L68 58 L62 72 L56 60 Z\" fill=\"" + fire.Str() + "\"/>";
  d << "<path d=\"M64 44 C52 34 60 24 56 12 C70 20 68 30 74 26 C78 36 72 42 64 44 Z\" fill=\"" + BodyPaint(d, fire.Lighter(0.2)) + "\" " + kInk + "/>";
}

void MoonWell(SvgDoc& d, const Colour& tint) {
  d << "<circle cx=\"64\" cy=\"40\" r=\"34\" fill=\"" + d.Glow(tint.Lighter(0.5), 0.55, 64, 40, 34) + "\"/>";
  // CrescentPath gives only path data, hence the d attribute here. With radius 24 the horns end at
  // x 60 + 9.6 = 69.6, at y 16 and y 60.
  d << "<path d=\"" + CrescentPath(60, 38, 24) + "\" fill=\"" + d.Vertical(palette::kGoldLight, palette::kGold) + "\" " + kInk + "/>";
  d << "<path d=\"M22 86 L22 106 C40 114 88 114 106 106 L106 86 Z\" fill=\"" + BodyPaint(d, Colour::Hex("#7d7f9e")) + "\" " + kInk + "/>";
  // As wide as the well, from 64 - 42 = 22 to 106, and centred on its top edge at y 86, so it must
  // follow the wall to cover that straight edge.
  d << "<ellipse cx=\"64\" cy=\"86\" rx=\"42\" ry=\"10\" fill=\"" + d.Vertical(tint.Lighter(0.3), tint.Darker(0.3)) + "\" " + kInk + "/>";
  d << "<ellipse cx=\"70\" cy=\"86\" rx=\"10\" ry=\"3\" fill=\"" + palette::kGoldLight.Str() + "\" fill-opacity=\"0.8\"/>";
}

void Isle(SvgDoc& d, const Colour& tint) {
  d << "<path d=\"M22 62 C34 58 94 58 106 62 C100 80 84 100 64 116 C44 100 28 80 22 62 Z\" fill=\"" +
           BodyPaint(d, Colour::Hex("#6b5f8e")) + "\" " + kInk + "/>";
  // The waterfall starts at y 66, behind the grass painted next, so that it seems to come out from
  // under it.
  d << "<path d=\"M84 66 C86 80 84 92 80 104\" fill=\"none\" stroke=\"" + Colour::Hex("#8ee3c8").Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M18 62 C30 52 98 52 110 62 C98 70 30 70 18 62 Z\" fill=\"" + BodyPaint(d, Colour::Hex("#7aa83a")) + "\" " + kInk + "/>";
  d << "<rect x=\"48\" y=\"38\" width=\"26\" height=\"20\" fill=\"" + d.Vertical(palette::kIvory, Colour::Hex("#d9c9a8")) + "\" " + kInk + "/>";
  d << "<path d=\"M38 40 Q61 30 84 40 L78 30 Q61 20 44 30 Z\" fill=\"" + BodyPaint(d, tint) + "\" " + kInk + "/>";
  d << "<circle cx=\"92\" cy=\"46\" r=\"10\" fill=\"" + BodyPaint(d, Colour::Hex("#2fae8f")) + "\" " + kInk + "/>";
  // Two clouds in one path, painted over the rock, so the isle seems to float.
  d << "<path d=\"M8 90 C14 82 26 84 30 90 C36 86 44 88 44 94 L8 94 Z M88 100 C92 92 104 92 108 98 C114 96 120 100 120 104 L88 104 Z\" fill=\"#ffffff\" fill-opacity=\"0.75\"/>";
  d << Sparkle(24, 30, 7, palette::kGoldLight);
}

}  // namespace

// A new place glyph needs a line here to be found. The key that FindGlyph compares may differ from
// the function's name: VeinMountain is registered as veinpeak. Keep keys unique across the glyph
// sets, as the first match wins.
void AddPlaceGlyphs(std::vector<Glyph>& out) {
  out.push_back({"house", House, "cinnabar"});
  out.push_back({"pavilion", Pavilion, "jade"});
  out.push_back({"field", Field, "moss"});
  out.push_back({"mine", Mine, "azure"});
  out.push_back({"boat", Boat, "cinnabar"});
  out.push_back({"bridge", Bridge, "cinnabar"});
  out.push_back({"shop", Shop, "cinnabar"});
  out.push_back({"inn", Inn, "violet"});
  out.push_back({"tree", Tree, "moss"});
  out.push_back({"isle", Isle, "jade"});
  out.push_back({"crystals", Crystals, "teal"});
  out.push_back({"veinpeak", VeinMountain, "jade"});
  out.push_back({"spring", Spring, "azure"});
  out.push_back({"volcano", Volcano, "cinnabar"});
  out.push_back({"moonwell", MoonWell, "violet"});
}

}  // namespace artgen
