// Technique glyphs: a hanging scroll with the technique's emblem on it
// (flame, water drop, leaf, lightning, crescent, sun, taiji, peak, lotus,
// star, wave, sword, wind). The glyph names are "scroll-<emblem>".

#include <cmath>

#include "tools/artgen/GlyphSets.h"

namespace artgen {

namespace {

const std::string kInk = InkStroke();

// Each emblem is drawn around (0, 0) within about 22 units.
using Emblem = void (*)(SvgDoc&, const Colour&);

// Y grows downwards, so -22 is the tip. The small gold flame is drawn second to lie on top of the
// body.
void FlameE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M0 -22 C10 -10 18 -2 14 10 C11 19 4 22 0 22 C-4 22 -11 19 -14 10 C-18 -2 -6 -6 0 -22 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M0 -2 C5 4 8 10 6 14 C4 18 -4 18 -6 14 C-8 10 -4 4 0 -2 Z\" fill=\"" + palette::kGoldLight.Str() + "\"/>";
}
// The arc is the lower half of a circle of radius 16 around (0, 6), so the drop ends at y = 22, as
// far below the origin as its tip is above.
void DropE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M0 -22 C8 -10 16 -2 16 6 A16 16 0 0 1 -16 6 C-16 -2 -8 -10 0 -22 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<ellipse cx=\"-6\" cy=\"4\" rx=\"3\" ry=\"6\" fill=\"#ffffff\" fill-opacity=\"0.7\"/>";
}
void LeafE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M-16 18 C-20 -6 -2 -20 20 -20 C20 2 8 20 -16 18 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M-12 14 C-2 4 6 -4 14 -14\" fill=\"none\" stroke=\"" + t.Lighter(0.6).Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}
void BoltE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M6 -22 L-12 4 L-1 4 L-6 22 L13 -5 L2 -5 L9 -22 Z\" fill=\"" + BodyPaint(d, t.Mix(palette::kGold, 0.5)) + "\" " + kInk + "/>";
}
// The sparkle sits right of the centre and comes last, so the moon cannot cover it.
void CrescentE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"" + CrescentPath(-2, 0, 21) + "\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << Sparkle(12, -4, 6, palette::kGoldLight);
}
// One upward ray is turned about the origin in steps of 45 degrees, eight times for a full circle.
// This works only because emblems are drawn around (0, 0).
void SunE(SvgDoc& d, const Colour& t) {
  for (int i = 0; i < 8; ++i) {
    d << Fmt("<path d=\"M-4 -14 L0 -22 L4 -14 Z\" fill=\"%s\" transform=\"rotate(%d)\" %s/>",
             t.Lighter(0.2).Str().c_str(), i * 45, kInk.c_str());
  }
  // Drawn after the rays: radius 12 plus half the 4-unit stroke reaches 14, where the ray bases
  // lie, so the disc covers their inner edge.
  d << "<circle r=\"12\" fill=\"" + BodyPaint(d, t.Mix(palette::kGold, 0.4)) + "\" " + kInk + "/>";
}
void TaijiE(SvgDoc& d, const Colour& t) {
  d << "<circle r=\"20\" fill=\"" + palette::kIvory.Str() + "\" " + kInk + "/>";
  // The dark half runs down the right side of the circle, then back up the middle in two arcs of
  // radius 10. The lower arc bulges left and adds to the dark, the upper one bulges right and cuts
  // into it.
  d << "<path d=\"M0 -20 A20 20 0 0 1 0 20 A10 10 0 0 1 0 0 A10 10 0 0 0 0 -20 Z\" fill=\"" + t.Darker(0.3).Str() + "\"/>";
  d << "<circle cy=\"-10\" r=\"3.5\" fill=\"" + t.Darker(0.3).Str() + "\"/>";
  d << "<circle cy=\"10\" r=\"3.5\" fill=\"" + palette::kIvory.Str() + "\"/>";
  // The rim is drawn again because the dark half, which reaches radius 20, has painted over the
  // inner 2 units of its stroke.
  d << "<circle r=\"20\" fill=\"none\" " + kInk + "/>";
}
void PeakE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M-22 16 L-6 -12 L2 0 L8 -8 L22 16 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
  d << "<path d=\"M-6 -12 L-11 -3 L-6 -6 L-2 -4 Z\" fill=\"#ffffff\"/>";
}
// The side petals mirror each other in x and share one paint with the middle petal, which is drawn
// after them to overlap both.
void LotusE(SvgDoc& d, const Colour& t) {
  const std::string p = BodyPaint(d, t.Lighter(0.15));
  d << "<path d=\"M0 14 C-22 12 -24 -4 -18 -8 C-10 -2 -4 6 0 14 Z\" fill=\"" + p + "\" " + kInk + "/>";
  d << "<path d=\"M0 14 C22 12 24 -4 18 -8 C10 -2 4 6 0 14 Z\" fill=\"" + p + "\" " + kInk + "/>";
  d << "<path d=\"M0 14 C-12 4 -10 -14 0 -22 C10 -14 12 4 0 14 Z\" fill=\"" + p + "\" " + kInk + "/>";
  d << "<path d=\"M-20 18 L20 18\" stroke=\"" + palette::kJade.Str() + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
}
// Ten points, 36 degrees apart from straight up, alternate between radius 22 and 9. The lowest
// tips lie only 22 * sin(54) = 17.8 below the centre, so everything is moved down by 2: the star
// then spans about -20 to 19.8 and looks centred.
void StarE(SvgDoc& d, const Colour& t) {
  std::string pts;
  for (int i = 0; i < 10; ++i) {
    const double a = -3.14159265 / 2 + i * 3.14159265 / 5;
    const double r = i % 2 ? 9 : 22;
    pts += Fmt("%.4g,%.4g ", r * std::cos(a), r * std::sin(a) + 2);
  }
  d << "<polygon points=\"" + pts + "\" fill=\"" + BodyPaint(d, t.Mix(palette::kGold, 0.35)) + "\" " + kInk + "/>";
}
void WaveE(SvgDoc& d, const Colour& t) {
  d << "<path d=\"M-22 18 L-22 4 C-16 -8 -4 -10 2 -2 C-6 -4 -10 2 -6 8 C-2 12 8 10 10 2 C12 -8 4 -18 -6 -20 "
       "C10 -24 24 -12 22 4 L22 18 Z\" fill=\"" + BodyPaint(d, t) + "\" " + kInk + "/>";
}
// Three open strokes with no ink outline. They need fill none, since SVG would otherwise fill the
// curls with black.
void WindE(SvgDoc& d, const Colour& t) {
  const std::string c = t.Darker(0.1).Str();
  d << "<path d=\"M-22 -8 L6 -8 C14 -8 16 -18 8 -20 C2 -21 0 -14 4 -12\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M-22 4 L14 4 C24 4 26 -8 16 -10\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
  d << "<path d=\"M-16 16 L8 16 C16 16 18 24 10 26 C4 27 2 20 6 19\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
}

// Drawn upright, then turned clockwise, so the tip at (0, -26) lands near (18.4, -18.4). That is
// how a blade longer than the other emblems still fits. The blade's gradient turns with it, white
// at the tip.
void SwordE(SvgDoc& d, const Colour& t) {
  d << "<g transform=\"rotate(45)\">";
  d << "<path d=\"M0 -26 L5 -18 L5 10 L-5 10 L-5 -18 Z\" fill=\"" + d.Vertical(Colour{255, 255, 255}, t.Lighter(0.3)) + "\" " + kInk + "/>";
  d << "<rect x=\"-14\" y=\"10\" width=\"28\" height=\"7\" rx=\"3.5\" fill=\"" + palette::kGold.Str() + "\" " + kInk + "/>";
  d << "<rect x=\"-3.5\" y=\"17\" width=\"7\" height=\"10\" rx=\"2\" fill=\"" + t.Darker(0.3).Str() + "\" " + kInk + "/>";
  d << "</g>";
}

// Draws from back to front: shadow, paper, frame, rods, knobs, then glow and emblem. The paints
// are made once at the top, as the rods and knobs use them several times.
void Scroll(SvgDoc& d, const Colour& tint, Emblem emblem) {
  const std::string paper = d.Vertical(palette::kIvory, Colour::Hex("#e6d6b2"));
  const std::string rod = BodyPaint(d, tint.Darker(0.35));
  const std::string gold = GoldPaint(d);
  d << GroundShadow(64, 116, 38, 5);
  // The paper runs from y = 22 to 106 and the rods cover 14 to 26 and 102 to 114, so each hides 4
  // units of a paper end.
  d << "<path d=\"M36 22 L92 22 L92 106 L36 106 Z\" fill=\"" + paper + "\" " + kInk + "/>";
  d << "<path d=\"M42 28 L86 28 L86 100 L42 100 Z\" fill=\"none\" stroke=\"" + tint.Str() + "\" stroke-opacity=\"0.5\" stroke-width=\"4\"/>";
  d << "<rect x=\"28\" y=\"14\" width=\"72\" height=\"12\" rx=\"6\" fill=\"" + rod + "\" " + kInk + "/>";
  d << "<rect x=\"28\" y=\"102\" width=\"72\" height=\"12\" rx=\"6\" fill=\"" + rod + "\" " + kInk + "/>";
  // The knobs are centred 4 units beyond the rod ends at 28 and 100, at mid-height of each rod.
  for (double x : {24.0, 104.0}) {
    d << Fmt("<circle cx=\"%g\" cy=\"20\" r=\"5\" fill=\"%s\" %s/>", x, gold.c_str(), kInk.c_str());
    d << Fmt("<circle cx=\"%g\" cy=\"108\" r=\"5\" fill=\"%s\" %s/>", x, gold.c_str(), kInk.c_str());
  }
  // Moves the origin to the middle of the paper, where emblems expect it. An emblem must close
  // each group it opens, or the closing tag below would end the wrong one.
  d << "<g transform=\"translate(64 62)\">";
  // The glow's centre (0, 0) is measured inside the moved group. Its radius of 28 just reaches the
  // paper's sides, 64 - 28 = 36 and 64 + 28 = 92.
  d << "<circle r=\"28\" fill=\"" + d.Glow(tint.Lighter(0.3), 0.45, 0, 0, 28) + "\"/>";
  emblem(d, tint);
  d << "</g>";
}

}  // namespace

void AddTechniqueGlyphs(std::vector<Glyph>& out) {
  struct Entry {
    std::string_view name;
    Emblem emblem;
    std::string_view tint;
  };
  static const Entry kEntries[] = {
      {"scroll-flame", FlameE, "cinnabar"}, {"scroll-drop", DropE, "azure"},
      {"scroll-leaf", LeafE, "moss"},       {"scroll-bolt", BoltE, "violet"},
      {"scroll-crescent", CrescentE, "violet"}, {"scroll-sun", SunE, "amber"},
      {"scroll-taiji", TaijiE, "jade"},     {"scroll-peak", PeakE, "teal"},
      {"scroll-lotus", LotusE, "rose"},     {"scroll-star", StarE, "gold"},
      {"scroll-wave", WaveE, "azure"},      {"scroll-sword", SwordE, "azure"},
      {"scroll-wind", WindE, "teal"},
  };
  for (const Entry& e : kEntries) {
    Emblem emblem = e.emblem;
    // The lambda keeps its own copy of the function pointer, because it is called after this loop
    // has ended. The tint name is only stored here; the scroll is drawn in the colour passed to
    // the call.
    out.push_back({e.name, [emblem](SvgDoc& d, const Colour& t) { Scroll(d, t, emblem); }, e.tint});
  }
}

}  // namespace artgen
