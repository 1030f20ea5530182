#pragma once
// A text label: UTF-8 text in the game's font (regular or bold), aligned in
// its rect, wrapped at the rect's width, several lines, with rich-text colour
// and bold tags (see RichText.h).
//
// The label is rasterised once into one texture at the pixel size it is shown
// at, and rasterised again only when its text, size or style changes (or the
// canvas's scale does). RenderCount() counts those rasterisations. Colour and
// alpha changes are drawn by tinting and cost no new rasterisation, except
// that a text with colour tags bakes its base colour in and is rasterised
// again when the colour (not the alpha) changes.
//
// Texts are not raycast targets unless told so: a label on a button lets the
// press through to the button's image.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Alignment.h"

namespace engine {

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // Font size in reference units (pixels at canvas scale 1).
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  // Wrap lines at the rect's width (on by default); off: lines run on.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // Line height as a multiple of the font's line height.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // For a label that does not wrap: a text wider than the rect is drawn at
  // a smaller size that fits, down to half the font size (off by default).
  // Names and amounts from the tables vary in length; this keeps them
  // inside their row instead of running over the next label.
  bool ShrinkToFit() const { return shrinkToFit_; }
  void SetShrinkToFit(bool on);
  // Read the tags (on by default); off: tags show as typed.
  bool RichTextEnabled() const { return richText_; }
  void SetRichText(bool on);

  // The size the text needs, in reference units: width of the longest line
  // (wrapped at maxWidth when wrapping is on and maxWidth > 0) and the height
  // of all lines.
  Vec2 PreferredSize(float maxWidth = 0) const;

  // The pixel size of the last picture drawn (smaller than the font size
  // times the canvas scale when shrunk to fit); 0 before the first draw.
  int DrawnPixelSize() const;

  // Where the glyphs of the last picture lie, in the label's local space:
  // the bounds of its pixels of at least a quarter opacity. Nothing before
  // the first draw or for a text that shows nothing. Layout checks compare
  // it with the label's rect and with its neighbours.
  std::optional<RectF> InkRect() const;

  // Rasterisations of this label so far.
  std::uint64_t RenderCount() const { return renderCount_; }
  // Rasterisations of every label in the process.
  static std::uint64_t TotalRenderCount();

  void Draw(Painter& painter) override;

 private:
  struct Cache;
  void Changed();

  std::string text_;
  float fontSize_ = 36;
  bool bold_ = false;
  Alignment alignment_ = Alignment::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  bool richText_ = true;
  bool shrinkToFit_ = false;
  std::uint64_t renderCount_ = 0;
  std::unique_ptr<Cache> cache_;  // what the texture was last made from
};

}  // namespace engine
