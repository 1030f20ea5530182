/*
 * Paints badge backgrounds on a 128 x 128 canvas: shadow, tinted body, glow and gold rim.
 * SquareFrame draws its own rim, so content added later lies over it. The round badge is split in
 * two: call RoundFrame, draw the content, then call RoundRim to cover the content's edge.
 */
#include "tools/artgen/Frames.h"

#include "tools/artgen/Glyphs.h"

namespace artgen {

namespace {

std::string RimPaint(SvgDoc& d) {
  return d.Linear({{0, palette::kGoldLight}, {0.35, palette::kGold}, {0.7, palette::kGoldDeep},
                   {1, palette::kGold}});
}

}  // namespace

void SquareFrame(SvgDoc& d, const Colour& tint) {
  const Colour top = palette::kIndigo.Mix(tint, 0.38);
  // The gradient's centre at y 34 lies above the middle of the square, so the light seems to come
  // from above.
  const std::string body = d.Radial({{0, top.Lighter(0.12)}, {0.6, palette::kNight.Mix(tint, 0.12)},
                                     {1, palette::kInk}}, 64, 34, 96);
  // Two faint rectangles of slightly different size overlap to soften the shadow's edge. They
  // reach y 125, 7 units below the body, and come first so that the body covers the rest.
  d << "<rect x=\"7\" y=\"11\" width=\"114\" height=\"114\" rx=\"28\" fill=\"#000000\" fill-opacity=\"0.18\"/>";
  d << "<rect x=\"8\" y=\"10\" width=\"112\" height=\"112\" rx=\"27\" fill=\"#000000\" fill-opacity=\"0.22\"/>";
  d << "<rect x=\"8\" y=\"6\" width=\"112\" height=\"112\" rx=\"26\" fill=\"" + body + "\"/>";
  d << "<circle cx=\"64\" cy=\"60\" r=\"50\" fill=\"" + d.Glow(tint.Lighter(0.2), 0.42, 64, 60, 50) + "\"/>";
  d << "<path d=\"M14 38 C14 20 22 12 40 12 L88 12 C106 12 114 20 114 38 C90 30 38 30 14 38 Z\" fill=\"#ffffff\" fill-opacity=\"0.08\"/>";
  d << "<rect x=\"8\" y=\"6\" width=\"112\" height=\"112\" rx=\"26\" fill=\"none\" stroke=\"" + RimPaint(d) + "\" stroke-width=\"4\"/>";
  // Small gold studs in the corners give the frame its finish.
  for (const auto& [x, y] : {std::pair{20, 18}, {108, 18}, {20, 106}, {108, 106}}) {
    d << Fmt("<circle cx=\"%d\" cy=\"%d\" r=\"2.5\" fill=\"%s\" fill-opacity=\"0.8\"/>", x, y,
             palette::kGold.Str().c_str());
  }
}

void RoundFrame(SvgDoc& d, const Colour& tint) {
  const Colour top = palette::kIndigo.Mix(tint, 0.42);
  const std::string body = d.Radial({{0, top.Lighter(0.15)}, {0.65, palette::kNight.Mix(tint, 0.15)},
                                     {1, palette::kInk}}, 64, 36, 90);
  d << "<circle cx=\"64\" cy=\"68\" r=\"57\" fill=\"#000000\" fill-opacity=\"0.3\"/>";
  d << "<circle cx=\"64\" cy=\"64\" r=\"56\" fill=\"" + body + "\"/>";
  d << "<circle cx=\"64\" cy=\"52\" r=\"46\" fill=\"" + d.Glow(tint.Lighter(0.3), 0.4, 64, 52, 46) + "\"/>";
}

// Uses the same circle as RoundFrame's body; the stroke is centred on it and covers radii 54 to
// 58.
void RoundRim(SvgDoc& d) {
  d << "<circle cx=\"64\" cy=\"64\" r=\"56\" fill=\"none\" stroke=\"" + RimPaint(d) + "\" stroke-width=\"4\"/>";
}

}  // namespace artgen
