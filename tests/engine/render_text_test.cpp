// Texts: the rich-text markup, the typing helper that never cuts a tag, the
// one cached picture per label and its wrapping and measuring.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

using engine::Color;
using engine::RichRun;
using engine::RichText;
using engine::SceneObject;

// Parse is checked on whole run lists, so how the text is split counts too: markup that isn't a
// valid tag must stay inside one run with the text around it, not start a run of its own.
TEST(RichTextTest, ParsesColourAndBoldTagsAndShowsAnythingElseAsItStands) {
  const Color red = Color::Rgb8(255, 0, 0);
  // Alpha 128 is hexadecimal 80, the last two digits of the eight-digit tag below. A six-digit tag
  // gets the alpha Rgb8 uses when none is passed.
  const Color halfGreen = Color::Rgb8(0, 255, 0, 128);
  struct Case {
    const char* text;
    // Each run is its text, whether it is bold, and its colour, where nullopt means no colour tag
    // applies. In the nested case y is both bold and coloured, because an inner tag adds to the
    // outer one.
    std::vector<RichRun> runs;
  } cases[] = {
      {"plain", {{"plain", false, std::nullopt}}},
      {"a <color=#FF0000>red</color> b", {{"a ", false, std::nullopt}, {"red", false, red}, {" b", false, std::nullopt}}},
      {"<b>x<color=#00ff0080>y</color></b>z", {{"x", true, std::nullopt}, {"y", true, halfGreen}, {"z", false, std::nullopt}}},
      // Not tags: a bad colour, an unknown tag, closing tags with nothing open.
      {"<color=red>x</b></color><i>", {{"<color=red>x</b></color><i>", false, std::nullopt}}},
      // An unclosed tag runs to the end.
      {"<b>bold", {{"bold", true, std::nullopt}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text), c.runs) << c.text;
  EXPECT_EQ(RichText::Strip("<b>A</b><color=#112233>B</color>"), "AB");
  EXPECT_TRUE(RichText::HasColorTags("x<color=#112233>y"));
  EXPECT_FALSE(RichText::HasColorTags("x<color=blue>y"));
}

// TagAt looks only at the very start of the text it is given: "x<b>" holds a tag further on and
// still yields None.
TEST(RichTextTest, TagAtReadsOnlyTheMarkupsTags) {
  struct Case {
    const char* text;
    engine::RichTag::Kind kind;
    // The whole tag in bytes, brackets included, so a caller can skip it: "<color=" is 7, "#" 1,
    // eight digits 8 and ">" 1, making 17, or 15 with six digits. Seven digits are no colour, and
    // None goes with length 0.
    std::size_t length;
  } cases[] = {
      {"<b>x", engine::RichTag::Kind::BoldOpen, 3},
      {"</b>", engine::RichTag::Kind::BoldClose, 4},
      {"<color=#11223344>x", engine::RichTag::Kind::ColorOpen, 17},
      {"<color=#112233>", engine::RichTag::Kind::ColorOpen, 15},
      {"</color>", engine::RichTag::Kind::ColorClose, 8},
      {"<color=#1122334>", engine::RichTag::Kind::None, 0},
      {"<i>", engine::RichTag::Kind::None, 0},
      {"x<b>", engine::RichTag::Kind::None, 0},
      {"", engine::RichTag::Kind::None, 0},
  };
  for (const Case& c : cases) {
    const engine::RichTag tag = RichText::TagAt(c.text);
    EXPECT_EQ(tag.kind, c.kind) << c.text;
    EXPECT_EQ(tag.length, c.length) << c.text;
  }
}

class TextRenderTest : public ::testing::Test {
 protected:
  // No frame is stepped here, so each test starts with a label that has not been drawn and can set
  // its style before the first picture is made.
  TextRenderTest() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* o = SceneObject::Create("Label", canvas);
    o->GetTransform().SetSizeDelta({600, 200});
    label = o->AddComponent<engine::Text>();
    label->SetText("Spirit stones: 100");
  }
  // Built before the constructor's body runs, so the scene objects are created with the harness
  // already in place.
  tolve::test::Harness h;
  engine::Text* label;
};

TEST_F(TextRenderTest, ALabelIsRasterisedAgainOnlyWhenItsTextSizeOrStyleChanges) {
  h.StepFrames(1);
  EXPECT_EQ(label->RenderCount(), 1u);

  // Frames, moves, colour and alpha changes: the same picture.
  h.StepFrames(5);
  label->GetTransform().SetAnchoredPosition({40, 80});
  label->SetColor(Color::Rgb8(200, 180, 20));
  label->SetAlpha(0.5f);
  h.StepFrames(2);
  // Setting an equal text must not mark the picture as out of date, so callers may set a label's
  // text repeatedly without a new render.
  label->SetText("Spirit stones: 100");  // same text
  h.StepFrames(1);
  EXPECT_EQ(label->RenderCount(), 1u);

  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"text", [&] { label->SetText("Spirit stones: 250"); }},
      {"size", [&] { label->SetFontSize(48); }},
      {"bold", [&] { label->SetBold(true); }},
      {"alignment", [&] { label->SetAlignment(engine::Alignment::UpperLeft); }},
      {"wrap width", [&] { label->GetTransform().SetSizeDelta({200, 200}); }},
      {"canvas scale", [&] { engine::Screen::SetSize(540, 960); }},
  };
  // The changes pile up on one label and each must add exactly one render over its three frames: 2
  // after the text, 7 after the canvas scale. A missed render and a repeated one both fail.
  std::uint64_t expected = 1;
  for (const Change& c : changes) {
    c.apply();
    h.StepFrames(3);
    EXPECT_EQ(label->RenderCount(), ++expected) << c.what;
  }
}

TEST_F(TextRenderTest, ColourTagsBakeTheBaseColourSoOnlyTaggedTextsRasteriseOnAColourChange) {
  label->SetText("Cost: <color=#FF0000>99</color>");
  h.StepFrames(1);
  EXPECT_EQ(label->RenderCount(), 1u);
  label->SetAlpha(0.3f);  // alpha is still a tint
  h.StepFrames(1);
  EXPECT_EQ(label->RenderCount(), 1u);
  // Alpha 77 of 255 is about 0.302, nearly the 0.3 already set, so it is the change of the base
  // colour that calls for the second render: the untagged "Cost: " has that colour baked into its
  // pixels.
  label->SetColor(Color::Rgb8(0, 0, 255, 77));
  h.StepFrames(1);
  EXPECT_EQ(label->RenderCount(), 2u);
}

TEST_F(TextRenderTest, AShrinkingLabelFitsItsRectDownToHalfItsSizeAndKeepsItsPicture) {
  label->SetFontSize(40);
  label->SetWrap(false);
  label->SetShrinkToFit(true);
  // The width the label's text takes at a pixel size.
  auto widthAt = [&](int size) {
    engine::Text probe;
    probe.SetWrap(false);
    probe.SetFontSize(static_cast<float>(size));
    probe.SetText(label->GetText());
    return probe.PreferredSize().x;
  };

  label->SetText("Salt");
  h.StepFrames(1);
  EXPECT_EQ(label->DrawnPixelSize(), 40) << "a text that fits keeps its size";

  label->SetText("Phoenix Feathers from the far western peaks");
  h.StepFrames(1);
  const int fitted = label->DrawnPixelSize();
  EXPECT_LT(fitted, 40);
  EXPECT_GT(fitted, 20);
  EXPECT_LE(widthAt(fitted), 600);
  // Fitting at this size and overflowing at the next pins the result to one whole pixel size,
  // without naming a number that depends on the font.
  EXPECT_GT(widthAt(fitted + 1), 600) << "the largest size that fits";
  const std::uint64_t renders = label->RenderCount();
  h.StepFrames(3);
  EXPECT_EQ(label->RenderCount(), renders) << "a shrunk label is not rasterised again every frame";

  label->GetTransform().SetSizeDelta({300, 200});
  h.StepFrames(1);
  EXPECT_LT(label->DrawnPixelSize(), fitted) << "a narrower rect fits it again";

  // Far too wide for the 300-unit rect at any permitted size, so the lower limit decides: half of
  // 40 is 20, and the text is left to overflow.
  label->SetText(std::string(200, 'W'));
  h.StepFrames(1);
  EXPECT_EQ(label->DrawnPixelSize(), 20) << "never below half the font size";

  // Shrink-to-fit is still switched on here; wrapping takes precedence over it.
  label->SetWrap(true);
  h.StepFrames(1);
  EXPECT_EQ(label->DrawnPixelSize(), 40) << "a wrapping label wraps instead";
}

// PreferredSize measures at once, without a frame being stepped. Without an argument it breaks
// only at newlines; with a width it also wraps there, unless wrapping is off, when the width is
// ignored.
TEST_F(TextRenderTest, WrapsAtTheRectWidthAndMeasuresLines) {
  label->SetFontSize(40);
  label->SetText("one");
  const engine::Vec2 one = label->PreferredSize();
  label->SetText("one\ntwo\nthree");
  const engine::Vec2 three = label->PreferredSize();
  // Three lines need not be exactly three times the height of one, so the bound leaves some room.
  EXPECT_GT(three.y, 2.5f * one.y);
  label->SetText("many words that will not fit on one short line");
  const engine::Vec2 unwrapped = label->PreferredSize();
  const engine::Vec2 wrapped = label->PreferredSize(300);
  EXPECT_LE(wrapped.x, 300);
  EXPECT_GT(wrapped.y, 2 * one.y);
  EXPECT_NEAR(unwrapped.y, one.y, 1);
  label->SetWrap(false);
  EXPECT_EQ(label->PreferredSize(300), unwrapped);
  // A word longer than a line (or text without spaces) breaks between characters.
  label->SetWrap(true);
  label->SetText("\xE4\xBF\xAE\xE4\xBB\x99\xE4\xBF\xAE\xE4\xBB\x99\xE4\xBF\xAE\xE4\xBB\x99\xE4\xBF\xAE\xE4\xBB\x99");
  // At font size 40 a width of 50 holds very few of these characters, so the text must take more
  // than two lines though it has no space to break at.
  EXPECT_GT(label->PreferredSize(50).y, 2 * one.y);
  EXPECT_EQ(label->PreferredSize().y, one.y);
}

TEST_F(TextRenderTest, WrappedLinesNeverRunPastTheWrapWidth) {
  // Kerning and pixel rounding make a run of words drawn together a little
  // wider than its words measured one by one; lines are measured as drawn.
  label->SetBold(true);
  label->SetText("Spirit Stones x323, Exp x1.2Wan, Xianyuanshi x1, Immortal Dew x9999.99Zhao");
  for (float size : {11.f, 14.f, 16.f, 22.f, 32.f, 44.f}) {
    label->SetFontSize(size);
    // The sweep in steps of 7 moves the line breaks through many different places in the text. The
    // bound has no tolerance: even a fraction of a pixel too wide fails.
    for (float width = 120; width <= 720; width += 7) {
      EXPECT_LE(label->PreferredSize(width).x, width) << "size " << size << ", wrapped at " << width;
    }
  }
}

TEST_F(TextRenderTest, TheInkRectIsWhereTheGlyphsWereDrawn) {
  EXPECT_FALSE(label->InkRect().has_value()) << "nothing drawn yet";
  label->SetFontSize(40);
  label->SetAlignment(engine::Alignment::MiddleLeft);
  h.StepFrames(1);
  const auto ink = label->InkRect();
  ASSERT_TRUE(ink.has_value());
  // The ink rect is in the label's local space, so it is compared with LocalRect and the checks
  // hold wherever the label sits on the canvas.
  const engine::RectF rect = label->GetTransform().LocalRect();
  // Left-aligned and centred upright in the 600 x 200 rect, narrower than
  // the text's measured box (no side bearings, no line gap).
  EXPECT_NEAR(ink->x, rect.x, 4);
  EXPECT_LE(ink->w, label->PreferredSize().x);
  EXPECT_GT(ink->w, label->PreferredSize().x * 0.8f);
  EXPECT_LT(ink->h, label->PreferredSize().y);
  EXPECT_NEAR(ink->y + ink->h / 2, rect.y + rect.h / 2, 6);
  // The rect of the previous drawing must not linger once the text is emptied and a frame has run.
  label->SetText("");
  h.StepFrames(1);
  EXPECT_FALSE(label->InkRect().has_value()) << "an empty text shows nothing";
}

}  // namespace
