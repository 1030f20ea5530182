/*
 * Turns a character's id and name into visual choices and paints them as an SVG portrait or a
 * round icon. CompanionLook and OpponentLook start from BaseLook's hash-driven picks, then adjust
 * them by role and by words in the name; SetRobe can change the tint afterwards. FigurePortrait
 * and FigureIcon each create an SvgDoc and pass it with the look to Figure, which calls the part
 * painters from back to front. Later shapes cover earlier ones, so the order of those calls
 * decides what stays visible.
 */
#include "tools/artgen/Figures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "tools/artgen/Frames.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/SvgDoc.h"

namespace artgen {

namespace {

// Attribute text that is spliced into an element before its closing slash, unlike palette::kInk,
// which is a colour and needs Str().
const std::string kInk = InkStroke();

// Pick indexes these tables by hash, so adding, removing or reordering entries changes the look of
// existing characters.
const std::array<Colour, 3> kSkins{Colour::Hex("#f8dcc8"), Colour::Hex("#f0c9a8"),
                                   Colour::Hex("#dcae8a")};
const std::array<Colour, 6> kHairs{Colour::Hex("#2b2250"), Colour::Hex("#3f2a52"),
                                   Colour::Hex("#5a3b2e"), Colour::Hex("#dcd8ea"),
                                   Colour::Hex("#7a2f3b"), Colour::Hex("#1f3a4a")};

// Substring search that lowers only the name, so word must be given in lower case. It also matches
// inside longer words: "king" is found in "Viking".
bool NameHas(std::string_view name, std::string_view word) {
  std::string lower(name);
  // tolower is undefined for negative values other than EOF, and char may be signed, so bytes of
  // non-ASCII names go through unsigned char first.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(word) != std::string::npos;
}

template <typename T, std::size_t N>
const T& Pick(const std::array<T, N>& items, std::uint32_t h) {
  return items[h % N];
}

// The figure is drawn in a 300 x 400 space: face centred at (150, 160),
// shoulders from y 262 down. In icon mode everything stays inside the circle
// of radius kIconR around (150, 190), which maps onto the round frame.
constexpr double kIconR = 132;
constexpr double kIconCy = 190;

void Body(SvgDoc& d, const FigureLook& f, bool icon) {
  const std::string robe = d.Linear({{0, f.robe.Lighter(0.25)}, {0.5, f.robe}, {1, f.robe.Darker(0.45)}});
  if (icon) {
    const double y0 = 300;
    // Half the circle's width at height y0: sqrt(132 * 132 - 110 * 110) = sqrt(5324), about 73, so
    // the robe's lower corners sit near x 77 and 223. Keep y0 within kIconR of kIconCy, or the
    // root is taken of a negative number.
    const double dx = std::sqrt(kIconR * kIconR - (y0 - kIconCy) * (y0 - kIconCy));
    // Sweep flag 1 takes the arc from the right corner to the left one through the bottom of the
    // circle, at y 322.
    d << Fmt("<path d=\"M%.4g %g C84 278 104 266 150 262 C196 266 216 278 %.4g %g A%g %g 0 0 1 %.4g %g Z\" "
             "fill=\"%s\"/>",
             150 - dx, y0, 150 + dx, y0, kIconR, kIconR, 150 - dx, y0, robe.c_str());
  } else {
    d << "<path d=\"M54 400 C54 312 86 270 150 262 C214 270 246 312 246 400 Z\" fill=\"" + robe + "\" " + kInk + "/>";
    d << "<path d=\"M70 400 C72 340 84 306 100 290\" fill=\"none\" stroke=\"" + f.robe.Darker(0.5).Str() +
             "\" stroke-opacity=\"0.5\" stroke-width=\"4\"/>";
    d << "<path d=\"M230 400 C228 340 216 306 200 290\" fill=\"none\" stroke=\"" + f.robe.Darker(0.5).Str() +
             "\" stroke-opacity=\"0.5\" stroke-width=\"4\"/>";
    d << "<rect x=\"92\" y=\"354\" width=\"116\" height=\"22\" fill=\"" + f.robe.Darker(0.35).Str() + "\"/>";
    d << "<path d=\"M92 354 L208 354 M92 376 L208 376\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\"/>";
  }
  // Cross collar: an ivory inner collar and a gold-trimmed outer one.
  d << "<path d=\"M126 262 L150 318 L174 262 L162 262 L150 292 L138 262 Z\" fill=\"" + palette::kIvory.Str() + "\"/>";
  d << "<path d=\"M120 264 L150 326 L186 264\" fill=\"none\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
}

void BackHair(SvgDoc& d, const FigureLook& f, bool icon) {
  if (!f.longHair || f.feature == Feature::Hood) return;
  // In the icon the hair ends at y 286 at the sides and about 292 in the middle, above the robe's
  // cut at y 300. The portrait lets it fall further and adds the ink outline.
  const double bottom = icon ? 286 : 336;
  d << Fmt("<path d=\"M94 150 C84 220 82 %.4g 98 %.4g C130 %.4g 170 %.4g 202 %.4g C218 %.4g 216 220 206 150 Z\" "
           "fill=\"%s\" %s/>",
           bottom - 40, bottom, bottom + 8, bottom + 8, bottom, bottom - 40,
           d.Vertical(f.hair.Lighter(0.12), f.hair.Darker(0.2)).c_str(), icon ? "" : kInk.c_str());
}

// One closed outline holds both the outer edge and the opening, which spans x 104 to 196. Face is
// painted later and is slightly wider, x 100 to 200, so it hides the opening's edge.
void Hood(SvgDoc& d, const FigureLook& f) {
  d << "<path d=\"M84 250 C70 160 96 70 150 68 C204 70 230 160 216 250 C200 234 196 200 196 160 C196 120 176 100 150 100 "
       "C124 100 104 120 104 160 C104 200 100 234 84 250 Z\" fill=\"" + d.Vertical(f.robe.Darker(0.2), f.robe.Darker(0.55)) + "\" " + kInk + "/>";
}

void Face(SvgDoc& d, const FigureLook& f) {
  const std::string skin = d.Radial({{0, f.skin.Lighter(0.25)}, {0.75, f.skin}, {1, f.skin.Darker(0.12)}}, 150, 150, 80);
  d << "<rect x=\"136\" y=\"214\" width=\"28\" height=\"52\" fill=\"" + f.skin.Darker(0.12).Str() + "\"/>";
  d << "<path d=\"M100 150 C100 108 124 90 150 90 C176 90 200 108 200 150 C200 190 178 222 150 226 "
       "C122 222 100 190 100 150 Z\" fill=\"" + skin + "\" " + kInk + "/>";
  d << "<ellipse cx=\"120\" cy=\"190\" rx=\"12\" ry=\"6\" fill=\"#f08a9a\" fill-opacity=\"0.35\"/>";
  d << "<ellipse cx=\"180\" cy=\"190\" rx=\"12\" ry=\"6\" fill=\"#f08a9a\" fill-opacity=\"0.35\"/>";
}

// Also draws the nose and mouth, so a figure that gets Mask instead has no nose, and Mask has to
// supply its own mouth.
void Eyes(SvgDoc& d, const FigureLook& f) {
  const std::string iris = d.Vertical(f.eyes.Darker(0.45), f.eyes.Lighter(0.25));
  for (int side : {-1, 1}) {
    const double cx = 150 + side * 24;
    const double cy = 168;
    if (f.stern) {
      // A quadratic curve reaches only halfway to its control point, so the offset of 8 opens the
      // eye 4 units above and below cy. The friendly eye, with offsets 13 and 12, opens 6.5 and 6.
      d << Fmt("<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g Q%.4g %.4g %.4g %.4g Z\" fill=\"#ffffff\"/>", cx - 13, cy,
               cx, cy - 8, cx + 13, cy, cx, cy + 8, cx - 13, cy);
      d << Fmt("<ellipse cx=\"%.4g\" cy=\"%.4g\" rx=\"7\" ry=\"7\" fill=\"%s\"/>", cx, cy, iris.c_str());
      d << Fmt("<ellipse cx=\"%.4g\" cy=\"%.4g\" rx=\"2\" ry=\"5\" fill=\"%s\"/>", cx, cy, palette::kInk.Str().c_str());
      // Brows slant down towards the nose.
      d << Fmt("<path d=\"M%.4g %.4g L%.4g %.4g\" stroke=\"%s\" stroke-width=\"6\" stroke-linecap=\"round\"/>",
               cx - side * 12, cy - 12, cx + side * 16, cy - 24, f.hair.Darker(0.3).Str().c_str());
      d << Fmt("<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g\" fill=\"none\" %s/>", cx - 14, cy - 1, cx, cy - 10, cx + 14,
               cy - 1, kInk.c_str());
    } else {
      d << Fmt("<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g Q%.4g %.4g %.4g %.4g Z\" fill=\"#ffffff\"/>", cx - 13, cy,
               cx, cy - 13, cx + 13, cy, cx, cy + 12, cx - 13, cy);
      d << Fmt("<ellipse cx=\"%.4g\" cy=\"%.4g\" rx=\"8\" ry=\"10\" fill=\"%s\"/>", cx, cy + 1, iris.c_str());
      d << Fmt("<circle cx=\"%.4g\" cy=\"%.4g\" r=\"3.5\" fill=\"%s\"/>", cx, cy + 1, palette::kInk.Str().c_str());
      // The highlights ignore side, so the light falls from the same direction in both eyes
      // instead of being mirrored.
      d << Fmt("<circle cx=\"%.4g\" cy=\"%.4g\" r=\"3\" fill=\"#ffffff\"/>", cx - 3, cy - 3);
      d << Fmt("<circle cx=\"%.4g\" cy=\"%.4g\" r=\"1.5\" fill=\"#ffffff\"/>", cx + 3, cy + 5);
      d << Fmt("<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g\" fill=\"none\" %s/>", cx - 15, cy - 1, cx, cy - 16, cx + 15,
               cy - 2, kInk.c_str());
      d << Fmt("<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g\" fill=\"none\" stroke=\"%s\" stroke-width=\"4\" "
               "stroke-linecap=\"round\"/>",
               cx - 11, cy - 24, cx, cy - 29, cx + 11, cy - 25, f.hair.Str().c_str());
    }
  }
  d << "<path d=\"M150 184 L147 194\" stroke=\"" + f.skin.Darker(0.35).Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  if (f.stern) {
    d << "<path d=\"M138 208 Q150 204 162 208\" fill=\"none\" stroke=\"#9a3b4a\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  } else {
    d << "<path d=\"M140 204 Q150 212 160 204\" fill=\"none\" stroke=\"#c8506a\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
  }
}

void Mask(SvgDoc& d, const FigureLook& f) {
  d << "<path d=\"M104 156 C120 146 180 146 196 156 L198 176 C184 186 164 184 150 176 C136 184 116 186 102 176 Z\" fill=\"" +
           d.Vertical(palette::kInk.Lighter(0.15), palette::kInk) + "\" " + kInk + "/>";
  for (int side : {-1, 1}) {
    d << Fmt("<path d=\"M%.4g 166 Q%.4g 160 %.4g 168 Q%.4g 172 %.4g 166 Z\" fill=\"%s\"/>", 150 + side * 12.0,
             150 + side * 24.0, 150 + side * 36.0, 150 + side * 24.0, 150 + side * 12.0, f.eyes.Lighter(0.5).Str().c_str());
  }
  d << "<path d=\"M138 208 L162 208\" stroke=\"#9a3b4a\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

// Painted after the robe, whose collar it partly covers. Its upper edge dips to y 222 in the
// middle, which leaves the stern mouth from Eyes, around y 206, visible below the moustache
// stroke.
void Beard(SvgDoc& d, const FigureLook& f) {
  const Colour white = f.hair.Mix(Colour::Hex("#eeeaf6"), 0.7);
  d << "<path d=\"M118 196 C122 214 136 222 150 222 C164 222 178 214 182 196 C186 232 172 262 150 282 C128 262 114 232 118 196 Z\" fill=\"" +
           d.Vertical(white, white.Darker(0.2)) + "\" " + kInk + "/>";
  d << "<path d=\"M132 200 C140 196 160 196 168 200\" fill=\"none\" stroke=\"" + white.Str() + "\" stroke-width=\"8\" stroke-linecap=\"round\"/>";
}

// Each shape is the whole front of the hair and is painted over the forehead. There is no default
// case: a value outside the three would leave only the white highlight, which comes last so that
// it lies on top of the chosen shape.
void Fringes(SvgDoc& d, const FigureLook& f) {
  const std::string hair = d.Vertical(f.hair.Lighter(0.18), f.hair.Darker(0.1));
  switch (f.fringe) {
    case Fringe::Parted:
      d << "<path d=\"M98 156 C92 100 118 82 150 82 C182 82 208 100 202 156 C194 130 178 112 152 104 "
           "C150 110 148 110 146 104 C122 112 106 130 98 156 Z\" fill=\"" + hair + "\" " + kInk + "/>";
      break;
    case Fringe::Bangs:
      d << "<path d=\"M98 150 C94 98 120 80 150 80 C180 80 206 98 202 150 C196 138 194 130 188 124 "
           "C180 134 170 130 164 122 C156 132 144 132 136 122 C130 130 120 134 112 124 C106 130 102 138 98 150 Z\" fill=\"" +
               hair + "\" " + kInk + "/>";
      break;
    case Fringe::Swept:
      d << "<path d=\"M98 158 C92 100 120 80 154 80 C186 82 208 102 202 152 C196 128 186 114 166 110 "
           "C148 116 122 128 98 158 Z\" fill=\"" + hair + "\" " + kInk + "/>";
      break;
  }
  d << "<path d=\"M118 100 C128 92 140 88 150 88\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.35\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}

// Five copies of one petal are turned about (x, y) in steps of 72 degrees. Before turning, a petal
// reaches from y - 19 to y + 1, so they all overlap in the middle, where the gold disc painted
// last covers the join.
void Flower(SvgDoc& d, double x, double y, const Colour& c) {
  for (int i = 0; i < 5; ++i) {
    d << Fmt("<ellipse cx=\"%.4g\" cy=\"%.4g\" rx=\"7\" ry=\"10\" fill=\"%s\" %s transform=\"rotate(%d %.4g %.4g)\"/>", x,
             y - 9, c.Lighter(0.3).Str().c_str(), kInk.c_str(), i * 72, x, y);
  }
  d << Fmt("<circle cx=\"%.4g\" cy=\"%.4g\" r=\"5\" fill=\"%s\"/>", x, y, palette::kGold.Str().c_str());
}

void Top(SvgDoc& d, const FigureLook& f) {
  const std::string hair = d.Vertical(f.hair.Lighter(0.18), f.hair.Darker(0.1));
  const std::string gold = GoldPaint(d);
  switch (f.top) {
    case HairTop::None:
      break;
    case HairTop::TopKnot:
      d << "<circle cx=\"150\" cy=\"70\" r=\"22\" fill=\"" + hair + "\" " + kInk + "/>";
      d << "<path d=\"M130 64 L170 64 L166 80 L134 80 Z\" fill=\"" + gold + "\" " + kInk + "/>";
      d << "<path d=\"M110 56 L192 70\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
      break;
    case HairTop::TwinBuns:
      d << "<circle cx=\"106\" cy=\"96\" r=\"22\" fill=\"" + hair + "\" " + kInk + "/>";
      d << "<circle cx=\"194\" cy=\"96\" r=\"22\" fill=\"" + hair + "\" " + kInk + "/>";
      d << "<path d=\"M92 110 L118 84 M208 110 L182 84\" stroke=\"" + f.robe.Lighter(0.3).Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
      break;
    case HairTop::HighBun:
      d << "<ellipse cx=\"150\" cy=\"66\" rx=\"30\" ry=\"22\" fill=\"" + hair + "\" " + kInk + "/>";
      d << "<path d=\"M116 50 L196 82\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
      d << "<circle cx=\"196\" cy=\"82\" r=\"6\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
      break;
    case HairTop::Circlet:
      d << "<path d=\"M104 122 C124 110 176 110 196 122\" fill=\"none\" stroke=\"" + palette::kGold.Str() + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
      d << "<path d=\"M150 104 L158 114 L150 124 L142 114 Z\" fill=\"" + f.robe.Lighter(0.3).Str() + "\" " + kInk + "/>";
      break;
  }
  // Outside the switch, so a flower can show with any hair top, None included, and lies over the
  // hair drawn above.
  if (f.flower) Flower(d, 190, 112, f.robe.Mix(Colour::Hex("#f2a0b8"), 0.6));
}

void Horns(SvgDoc& d, const FigureLook& f) {
  const std::string horn = d.Vertical(palette::kIvory, f.aura.Darker(0.2));
  d << "<path d=\"M116 104 C100 84 92 60 100 34 C106 56 118 72 132 92 Z\" fill=\"" + horn + "\" " + kInk + "/>";
  d << "<path d=\"M184 104 C200 84 208 60 200 34 C194 56 182 72 168 92 Z\" fill=\"" + horn + "\" " + kInk + "/>";
}

void Ears(SvgDoc& d, const FigureLook& f) {
  const std::string fur = d.Vertical(f.hair.Lighter(0.2), f.hair.Darker(0.1));
  for (int side : {-1, 1}) {
    d << Fmt("<path d=\"M%.4g 104 L%.4g 44 L%.4g 96 Z\" fill=\"%s\" %s/>", 150 + side * 52.0, 150 + side * 58.0,
             150 + side * 18.0, fur.c_str(), kInk.c_str());
    // The pink triangle fits inside the fur one and is painted after it, which leaves a rim of fur
    // around it.
    d << Fmt("<path d=\"M%.4g 96 L%.4g 60 L%.4g 92 Z\" fill=\"#f2a0b8\"/>", 150 + side * 46.0, 150 + side * 52.0,
             150 + side * 28.0);
  }
}

void Crown(SvgDoc& d) {
  d << "<path d=\"M114 96 L120 64 L136 82 L150 54 L164 82 L180 64 L186 96 Z\" fill=\"" + GoldPaint(d) + "\" " + kInk + "/>";
  d << "<circle cx=\"150\" cy=\"84\" r=\"6\" fill=\"" + palette::kCinnabar.Str() + "\" " + kInk + "/>";
}

// Back hair and hood go behind the robe and face; fringe, hair top and ornaments go in front. A
// hood suppresses the fringe, the hair top and the flower that Top draws, so the hair colour then
// shows only in the brows.
void Figure(SvgDoc& d, const FigureLook& f, bool icon) {
  BackHair(d, f, icon);
  if (f.feature == Feature::Hood) Hood(d, f);
  Body(d, f, icon);
  Face(d, f);
  if (f.feature == Feature::Mask) {
    Mask(d, f);
  } else {
    Eyes(d, f);
  }
  if (f.feature == Feature::Beard) Beard(d, f);
  if (f.feature != Feature::Hood) Fringes(d, f);
  if (f.feature != Feature::Hood) Top(d, f);
  if (f.feature == Feature::Horns) Horns(d, f);
  if (f.feature == Feature::Crown) Crown(d);
  if (f.feature == Feature::Ears) Ears(d, f);
}

// Each trait reads the hash from a different bit position, so the same id keeps its look while
// StableHash and the tables stay unchanged. With h = 1000, skin is entry 125 % 3 = 2, hair is
// entry 15 % 6 = 3, and the fringe is 0, Parted. The 3 for the fringe has to match the number of
// Fringe values.
FigureLook BaseLook(std::string_view id) {
  const std::uint32_t h = StableHash(id);
  FigureLook f;
  f.skin = Pick(kSkins, h >> 3);
  f.hair = Pick(kHairs, h >> 6);
  f.robe = Tints()[(h >> 9) % Tints().size()].base;
  f.eyes = Tints()[(h >> 13) % Tints().size()].base;
  f.fringe = static_cast<Fringe>((h >> 17) % 3);
  f.aura = f.robe;
  return f;
}

}  // namespace

FigureLook CompanionLook(std::string_view id, std::string_view name) {
  FigureLook f = BaseLook(id);
  // With h = 7, 7 % 5 = 2 picks TwinBuns and 0 % 4 = 0 gives short hair; the flower passes its
  // hash test but is refused because of the buns.
  const std::uint32_t h = StableHash(id) >> 20;
  f.top = static_cast<HairTop>(h % 5);
  f.longHair = (h >> 3) % 4 != 0;
  f.flower = (h >> 5) % 2 == 0 && f.top != HairTop::TwinBuns;
  // Runs after the hash-based choice, so such a name gets a flower even with twin buns.
  if (NameHas(name, "flower") || NameHas(name, "blossom") || NameHas(name, "lotus")) f.flower = true;
  if (NameHas(name, "moon") || NameHas(name, "snow") || NameHas(name, "frost")) f.hair = kHairs[3];
  return f;
}

FigureLook OpponentLook(std::string_view id, std::string_view name) {
  FigureLook f = BaseLook(id);
  const std::uint32_t h = StableHash(id) >> 20;
  f.stern = true;
  f.robe = f.robe.Mix(palette::kInk, 0.35);
  f.aura = (h % 2) ? palette::kCinnabar : Colour::Hex("#8a63d2");
  // Derived from the aura, so it has to follow the line that sets it; the hashed eye colour is
  // dropped.
  f.eyes = f.aura.Lighter(0.2);
  f.top = (h >> 2) % 2 ? HairTop::TopKnot : HairTop::None;
  f.longHair = (h >> 3) % 3 != 0;
  // Features come from the name; an id alone only sometimes gets a hood.
  f.feature = (h >> 5) % 5 == 0 ? Feature::Hood : Feature::None;
  // The first matching group wins and replaces the hashed choice: "Demon King" gets horns, not a
  // crown. The trailing space in "cat " keeps "Catalyst" out. A name that matches no group keeps
  // the hood or None from the hash.
  if (NameHas(name, "fox") || NameHas(name, "wolf") || NameHas(name, "cat ") || NameHas(name, "tiger")) {
    f.feature = Feature::Ears;
  } else if (NameHas(name, "demon") || NameHas(name, "fiend") || NameHas(name, "devil") || NameHas(name, "beast") ||
             NameHas(name, "dragon")) {
    f.feature = Feature::Horns;
  } else if (NameHas(name, "elder") || NameHas(name, "ancestor") || NameHas(name, "patriarch") ||
             NameHas(name, "old ") || NameHas(name, "sage")) {
    f.feature = Feature::Beard;
  } else if (NameHas(name, "shadow") || NameHas(name, "mask") || NameHas(name, "ghost") || NameHas(name, "assassin")) {
    f.feature = Feature::Mask;
  } else if (NameHas(name, "king") || NameHas(name, "lord") || NameHas(name, "emperor") || NameHas(name, "sovereign") ||
             NameHas(name, "phoenix") || NameHas(name, "general")) {
    f.feature = Feature::Crown;
  } else if (NameHas(name, "hermit") || NameHas(name, "monk") || NameHas(name, "wanderer") || NameHas(name, "hood") ||
             NameHas(name, "witch")) {
    f.feature = Feature::Hood;
  }
  if (f.feature == Feature::Beard) f.hair = f.hair.Mix(Colour::Hex("#eeeaf6"), 0.7);
  // Not everyone in a duel is human: demons take an ashen-violet skin, fox
  // spirits russet hair.
  if (f.feature == Feature::Horns) f.skin = f.skin.Mix(Colour::Hex("#b89ac8"), 0.45);
  if (f.feature == Feature::Ears) f.hair = Colour::Hex("#c8652e");
  // These ornaments take the space of a hair top: the crown spans y 54 to 96, the top knot y 48 to
  // 92.
  if (f.feature == Feature::Crown || f.feature == Feature::Horns || f.feature == Feature::Ears) f.top = HairTop::None;
  return f;
}

// Call this on a finished look: it reads stern to repeat OpponentLook's darkening. A companion's
// aura follows the new robe, while an opponent keeps its own; the eyes stay as they were in both
// cases.
void SetRobe(FigureLook& look, const Colour& robe) {
  look.robe = look.stern ? robe.Mix(palette::kInk, 0.35) : robe;
  if (!look.stern) look.aura = robe;
}

std::string FigurePortrait(const FigureLook& f, double width, double height) {
  SvgDoc d(width, height, 300, 400);
  d << "<ellipse cx=\"150\" cy=\"210\" rx=\"150\" ry=\"190\" fill=\"" + d.Glow(f.aura.Lighter(0.3), 0.5, 150, 200, 170) + "\"/>";
  for (const auto& [x, y, r] : {std::tuple{40.0, 90.0, 10.0}, {262.0, 140.0, 8.0}, {52.0, 250.0, 6.0}}) {
    d << Sparkle(x, y, r, palette::kGoldLight, 0.9);
  }
  Figure(d, f, false);
  return d.Text();
}

// RoundFrame and RoundRim work directly in the 128 x 128 space, so only the figure sits in the
// scaled group. Close the group before RoundRim, or the rim would be shrunk and moved too.
std::string FigureIcon(const FigureLook& f, double size) {
  SvgDoc d(size, size, 128, 128);
  RoundFrame(d, f.aura);
  constexpr double kScale = 0.4;
  // Maps (150, 190) to the frame's centre: 150 * 0.4 + 4 = 64 and 190 * 0.4 - 12 = 64. The radius
  // of 132 becomes 52.8, just within the rim's inner edge at 54.
  d << Fmt("<g transform=\"translate(%.4g %.4g) scale(%g)\">", 64 - 150 * kScale, 64 - kIconCy * kScale, kScale);
  Figure(d, f, true);
  d << "</g>";
  RoundRim(d);
  return d.Text();
}

}  // namespace artgen
