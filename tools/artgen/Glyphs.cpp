/*
 * Gathers the glyphs of the glyph sources into one list, finds them by name and draws them scaled
 * and moved. It also makes the paints and small shapes that glyph functions share: a paint is a
 * string for a fill attribute, Sparkle and GroundShadow return whole elements, and CrescentPath
 * returns path data only.
 */
#include "tools/artgen/Glyphs.h"

#include "tools/artgen/GlyphSets.h"

namespace artgen {

const std::vector<Glyph>& AllGlyphs() {
  // Built on the first call and not changed afterwards, so pointers from FindGlyph stay valid.
  static const std::vector<Glyph> kAll = [] {
    std::vector<Glyph> all;
    AddArtifactGlyphs(all);
    AddGoodsGlyphs(all);
    AddPlaceGlyphs(all);
    AddTechniqueGlyphs(all);
    AddCurrencyGlyphs(all);
    AddUiGlyphs(all);
    return all;
  }();
  return kAll;
}

// Returns the first exact match in list order, so a repeated name would hide the later glyph; an
// unknown name gives nullptr.
const Glyph* FindGlyph(std::string_view name) {
  for (const Glyph& g : AllGlyphs()) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

void DrawGlyphAt(SvgDoc& doc, const Glyph& glyph, const Colour& tint, double scale, double dx,
                 double dy) {
  // SVG applies the scale first: at scale 0.5 and dx 0 the shift is 32, so x 64 lands on 32 + 32 =
  // 64 again.
  doc << Fmt("<g transform=\"translate(%.4g %.4g) scale(%.4g)\">", 64 + dx - 64 * scale,
             64 + dy - 64 * scale, scale);
  glyph.draw(doc, tint);
  doc << "</g>";
}

std::string BodyPaint(SvgDoc& doc, const Colour& tint) {
  return doc.Linear({{0, tint.Lighter(0.45)}, {0.45, tint}, {1, tint.Darker(0.35)}});
}

std::string ShinePaint(SvgDoc& doc) {
  return doc.Linear({{0, Colour{255, 255, 255}, 0.75}, {1, Colour{255, 255, 255}, 0.05}});
}

std::string GoldPaint(SvgDoc& doc) {
  return doc.Linear({{0, palette::kGoldLight}, {0.45, palette::kGold}, {1, palette::kGoldDeep}});
}

std::string Sparkle(double x, double y, double r, const Colour& colour, double opacity) {
  const double w = r * 0.22;
  return Fmt(
      "<path d=\"M%.4g %.4g Q%.4g %.4g %.4g %.4g Q%.4g %.4g %.4g %.4g Q%.4g %.4g %.4g %.4g "
      "Q%.4g %.4g %.4g %.4g Z\" fill=\"%s\" fill-opacity=\"%.3g\"/>",
      x, y - r, x + w, y - w, x + r, y, x + w, y + w, x, y + r, x - w, y + w, x - r, y, x - w,
      y - w, x, y - r, colour.Str().c_str(), opacity);
}

std::string CrescentPath(double cx, double cy, double r) {
  // 0.4 and 0.9165 squared add up to 1, so both horn tips lie on the outer circle.
  const double x = cx + 0.4 * r, y = 0.9165 * r;
  return Fmt("M%.4g %.4g A%.4g %.4g 0 1 0 %.4g %.4g A%.4g %.4g 0 0 1 %.4g %.4g Z", x, cy - y, r, r, x,
             cy + y, 1.1 * r, 1.1 * r, x, cy - y);
}

std::string GroundShadow(double cx, double cy, double rx, double ry, double opacity) {
  return Fmt("<ellipse cx=\"%.4g\" cy=\"%.4g\" rx=\"%.4g\" ry=\"%.4g\" fill=\"%s\" "
             "fill-opacity=\"%.3g\"/>",
             cx, cy, rx, ry, palette::kInk.Str().c_str(), opacity);
}

}  // namespace artgen
