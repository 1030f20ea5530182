// The layout check on small screens built for the purpose: each fault it
// looks for is found, named by template, node and rects, and the
// look-alikes that are not faults pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystems.h"
#include "tests/layout/LayoutCheck.h"
#include "tests/support/Harness.h"

namespace tolve::test {
namespace {

// A label, an image or a button of a test screen, as template JSON.
std::string Label(const std::string& name, const std::string& rect, const std::string& text, int size = 40,
                  const std::string& extra = "") {
  // The pieces are pasted in as they stand: rect must be a complete JSON object, and text must
  // hold no quote or backslash. The extra part lands right after the font size, inside the
  // properties, so it has to begin with a comma, as in , "wrap": false.
  return R"({"name": ")" + name + R"(", "rect": )" + rect + R"(, "components": [{"type": "Text", "properties": {"text": ")" +
         text + R"(", "fontSize": )" + std::to_string(size) + extra + "}}]}";
}
// The sprite is a bare name under sprites/ui/. Several children are passed as one string with
// commas between them; with none, the "children" key is left out.
std::string Picture(const std::string& name, const std::string& rect, const std::string& sprite,
                    const std::string& extra = "", const std::string& children = "") {
  // The extra part lands inside the Image's properties, just before the closing }}]. A caller can
  // use that to add a component: , "type": "Sliced"}}, {"type": "Button", "properties": { closes
  // the Image, opens a Button, and the }}] written here closes the Button instead.
  return R"({"name": ")" + name + R"(", "rect": )" + rect +
         R"(, "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/)" + sprite + R"("})" +
         extra + "}}]" + (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}
// Wraps the nodes in a root that stretches over the whole canvas (anchors 0 to 1, size 0). The
// root draws a picture, so it is the frame for labels placed directly on it, and its name is why
// paths in the findings begin with "Screen/".
std::string Screen(const std::string& children) {
  return R"({"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/panel"},
                             "type": "Sliced", "raycastTarget": false}}],
             "children": [)" +
         children + "]}";
}

// One screen and the verdict expected for it; the description is printed when the reported rules
// differ.
struct Case {
  const char* what;
  std::string screen;
  std::vector<std::string> rules;  // what the check reports, in order; none: it passes
};

class LayoutCheckTest : public ::testing::TestWithParam<Case> {
 protected:
  // At 540x960 the canvas is scaled by one half, so rects and font sizes in the cases are in units
  // of half a pixel: size 40 is drawn 20 pixels high.
  LayoutCheckTest() : harness_(540, 960) { engine::InstallUiSystems(); }

  // Builds the JSON as an instance of the template path given, draws it and returns the findings.
  // The path decides which intended covers apply, so the same JSON can pass under one path and
  // fail under another.
  std::vector<LayoutFinding> Check(const std::string& json, const std::string& templ) {
    // Reached when a test checks a second screen. CheckLayout looks at everything on screen, so
    // the earlier canvas is destroyed and a frame is run before the next one is built; otherwise
    // its nodes could turn up in the new findings.
    if (canvas_) {
      engine::Destroy(canvas_);
      harness_.StepFrames(1);
    }
    engine::SceneObject* canvas = canvas_ = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto t = engine::Template::Parse(json, "test screen", templ);
    t->Instantiate(canvas);
    // Drawing has to come before the check, which measures texts from the pictures they were drawn
    // with.
    EXPECT_FALSE(harness_.RenderPng("layout-check-test.png").empty());
    return CheckLayout({kReadableTextUnits});
  }

  Harness harness_;
  engine::SceneObject* canvas_ = nullptr;
};

TEST_P(LayoutCheckTest, FindsEachFaultAndNamesItsPlace) {
  const Case& c = GetParam();
  // No entry of kAllowedCovers names this template, so a card over a button counts as a fault
  // here.
  const std::vector<LayoutFinding> found = Check(c.screen, "templates/popups/TestUI");
  std::vector<std::string> rules;
  for (const LayoutFinding& f : found) {
    rules.push_back(f.rule);
    // Every finding names the template, the node inside it and its rect.
    EXPECT_EQ(f.place.templ, "templates/popups/TestUI") << Describe(f);
    // rfind from position 0 is a starts-with test: it gives 0 only when the path begins with
    // "Screen/". A finding that named the root itself would fail.
    EXPECT_EQ(f.place.node.rfind("Screen/", 0), 0u) << Describe(f);
    EXPECT_GT(f.place.rect.w, 0) << Describe(f);
  }
  // Compares whole lists, so a missing, extra, repeated or reordered finding fails the case.
  EXPECT_EQ(rules, c.rules) << c.what;
}

// Shared by most label cases, so that text and flags alone decide the result.
const std::string kTop = R"({"pos": [0, 600], "size": [400, 60]})";

// The shrinking labels step through the limits from size 40: one stays at 28 or more and passes,
// one fits only below 28, and one does not fit even at 20, half its size, so it breaks both rules.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutCheckTest,
    ::testing::Values(
        Case{"a label that fits", Screen(Label("Name", kTop, "Jade Port")), {}},
        Case{"a label running past its rect",
             Screen(Label("Name", kTop, "The Wandering Immortal of the Eastern Sea", 40, R"(, "wrap": false)")),
             {"text does not fit its rect"}},
        Case{"a long label shrunk to fit",
             Screen(Label("Name", kTop, "The Wandering Immortal", 40, R"(, "wrap": false, "shrinkToFit": true)")),
             {}},
        Case{"a label shrunk below the readable size",
             Screen(Label("Name", kTop, "Wandering Immortal of the Eastern Sea", 40,
                          R"(, "wrap": false, "shrinkToFit": true)")),
             {"text is smaller than readable"}},
        Case{"too long even at half its size",
             Screen(Label("Name", kTop, "The Wandering Immortal of the Eastern Sea and of the Western Peaks", 40,
                          R"(, "wrap": false, "shrinkToFit": true)")),
             {"text does not fit its rect", "text is smaller than readable"}},
        Case{"a wrapped text taller than its rect",
             Screen(Label("Note", R"({"pos": [0, 0], "size": [300, 60]})",
                          "Holdings pay spirit stones every second of the day and night")),
             {"text does not fit its rect"}},
        Case{"a caption hanging out of the card it is on",
             Screen(Picture("Card", R"({"pos": [0, 0], "size": [300, 160]})", "row", R"(, "type": "Sliced")",
                            Label("Caption", R"({"pos": [0, -110], "size": [300, 50]})", "Bought at"))),
             {"text is drawn outside its parent's rect"}},
        Case{"two labels over each other",
             Screen(Label("Price", kTop, "9999.99Zhao") + "," +
                    Label("Tag", R"({"pos": [60, 600], "size": [400, 60]})", "Dirt cheap")),
             {"texts overlap"}},
        Case{"a label over an icon",
             Screen(Label("Note", R"({"pos": [0, 600], "size": [700, 60]})", "Each token searches once") + "," +
                    Picture("Glow", R"({"pos": [0, 560], "size": [200, 200]})", "light_flash")),
             {"text overlaps an icon"}},
        Case{"a label in the clear middle of a ring",
             Screen(Label("Time", R"({"pos": [0, 0], "size": [120, 40]})", "2m 4s", 28) + "," +
                    Picture("Ring", R"({"pos": [0, 0], "size": [300, 300]})", "timer_ring")),
             {}},
        Case{"a small caption", Screen(Label("Caption", kTop, "Per tap", 24)), {"text is smaller than readable"}},
        Case{"a button under a card that takes touches",
             Screen(Picture("Buy", R"({"pos": [0, 0], "size": [280, 110]})", "btn_primary",
                            R"(, "type": "Sliced"}}, {"type": "Button", "properties": {)") +
                    "," + Picture("Card", R"({"pos": [60, 0], "size": [300, 200]})", "row", R"(, "type": "Sliced")")),
             {"control is covered"}},
        Case{"a picture whose sprite did not load",
             Screen(R"({"name": "Icon", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]})"),
             {"image has no sprite"}},
        Case{"a chip with its icon",
             Screen(Picture(
                 "Chip", R"({"pos": [0, 0], "size": [240, 80]})", "chip", R"(, "type": "Sliced")",
                 Picture("Icon", R"({"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pos": [40, 0], "size": [56, 56]})",
                         "star"))),
             {}},
        Case{"a chip without one",
             Screen(Picture("Chip", R"({"pos": [0, 0], "size": [240, 80]})", "chip", R"(, "type": "Sliced")")),
             {"decoration without its icon"}}));

// A lock that a screen asks to lie over a row's buttons covers them on
// purpose; the same cover in any other template does not.
TEST_F(LayoutCheckTest, ALockCoversTheButtonsOfItsOwnRowOnPurpose) {
  // Lock comes after Start among the children and stretches over the whole row, so it lies above
  // the button.
  const std::string row = R"({"name": "Row", "rect": {"size": [1000, 320]}, "children": [)" +
                          Picture("Start", R"({"pos": [300, -90], "size": [280, 110]})", "btn_primary",
                                  R"(, "type": "Sliced"}}, {"type": "Button", "properties": {)") +
                          "," +
                          Picture("Lock", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]})",
                                  "lock_overlay", R"(, "type": "Sliced")") +
                          "]}";
  // kAllowedCovers lists "Lock" for this row template, and an empty result also means no other
  // rule fires.
  EXPECT_TRUE(Check(row, "templates/rows/YunYouItem").empty());
  const std::vector<LayoutFinding> elsewhere = Check(row, "templates/rows/StoreItem");
  // Fatal, because front() below must not be called on an empty list.
  ASSERT_FALSE(elsewhere.empty());
  EXPECT_EQ(elsewhere.front().rule, "control is covered");
  ASSERT_TRUE(elsewhere.front().other.has_value());
  // Paths in findings start with the root's name, while kAllowedCovers leaves it out: "Row/Lock"
  // here, "Lock" there.
  EXPECT_EQ(elsewhere.front().other->node, "Row/Lock");
  EXPECT_NE(Describe(elsewhere.front()).find("templates/rows/StoreItem Row/Start [x "), std::string::npos)
      << Describe(elsewhere.front());
}

}  // namespace
}  // namespace tolve::test
