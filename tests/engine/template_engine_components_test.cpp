// The engine's own components as templates name them: their properties
// reach the components' setters, and a wrong value names its place.

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

using engine::SceneObject;

// One screen template exercises the engine's UI components: the first test loads it as an asset,
// instantiates it and reads the properties back through the components' getters. The values are
// mostly unusual ones, so a property that was dropped on the way would be noticed. The second test
// takes the opposite side: small templates with one wrong value each must fail in Instantiate with
// a TemplateError that carries the JSON path of the property and a message about it.
const char* kScreen = R"({"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "Canvas", "properties": {"referenceSize": [1080, 1920], "sortOrder": 2}},
                 {"type": "CanvasGroup", "properties": {"alpha": 0.5, "interactable": false}}],
  "children": [
    {"name": "Frame", "rect": {"size": [400, 200]}, "components": [
      {"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/frame"}, "color": "#80FF80",
                                       "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25,
                                       "raycastTarget": false}}]},
    {"name": "Title", "components": [
      {"type": "Text", "properties": {"text": "<b>Realm</b>", "fontSize": 48, "bold": true,
                                      "alignment": "UpperLeft", "wrap": false, "color": [1, 0.8, 0.2, 1]}}]},
    {"name": "Go", "components": [
      {"type": "Image"},
      {"type": "Button", "properties": {"interactable": false, "target": {"node": "", "component": "Image"}}}]},
    {"name": "List", "components": [{"type": "ScrollView", "properties": {"content": {"node": "Content"}}}],
     "children": [{"name": "Content", "components": [
       {"type": "VerticalLayout", "properties": {"spacing": 12, "padding": [10, 10, 20, 20], "alignment": "UpperCenter",
                                                 "stretchChildren": true}},
       {"type": "ContentSizeFitter", "properties": {"fitHeight": true}}]}]},
    {"name": "Amount", "components": [{"type": "Slider", "properties": {"min": 1, "max": 20, "wholeNumbers": true,
                                                                          "value": 7.6}}]}
  ]})";

TEST(TemplateEngineComponents, PropertiesReachTheComponents) {
  tolve::test::Harness harness;
  tolve::test::TempAssets assets("engine-components");
  // The Frame node's Image names this sprite, so the file has to be in place before the template
  // is instantiated.
  assets.Write("sprites/ui/frame.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32"/></svg>)");
  assets.Write("templates/test/Screen.json", kScreen);
  auto t = engine::Assets::LoadTemplate("templates/test/Screen");
  // A null template would crash at the Instantiate call, so the test stops here instead.
  ASSERT_TRUE(t);
  SceneObject* root = t->Instantiate();

  auto* canvas = root->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->SortOrder(), 2);
  EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FALSE(root->GetComponent<engine::CanvasGroup>()->Interactable());

  auto* image = root->Find("Frame")->GetComponent<engine::Image>();
  ASSERT_TRUE(image->GetSprite());
  // The size comes from the SVG's own width and height, not from the node's 400 by 200 rect.
  EXPECT_EQ(image->GetSprite()->NativeSize(), engine::Vec2(64, 32));
  // "#80FF80" is read as hexadecimal pairs: 80 is 128 and FF is 255.
  EXPECT_EQ(image->GetColor(), engine::Color::Rgb8(128, 255, 128));
  EXPECT_EQ(image->GetType(), engine::Image::Type::Filled);
  EXPECT_EQ(image->GetFillMethod(), engine::Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  EXPECT_FALSE(image->IsRaycastTargetFlag());

  auto* text = root->Find("Title")->GetComponent<engine::Text>();
  // The markup stays in the stored text; GetText does not strip the tags.
  EXPECT_EQ(text->GetText(), "<b>Realm</b>");
  EXPECT_FLOAT_EQ(text->FontSize(), 48);
  EXPECT_TRUE(text->Bold());
  EXPECT_EQ(text->GetAlignment(), engine::Alignment::UpperLeft);
  EXPECT_FALSE(text->Wrap());
  // The title gives its colour as an array of fractions, the second accepted form next to the
  // frame's hex string.
  EXPECT_FLOAT_EQ(text->GetColor().g, 0.8f);

  auto* button = root->Find("Go")->GetComponent<engine::Button>();
  EXPECT_FALSE(button->Interactable());
  // The target names a node and a component type, and resolves to the Image that sits beside the
  // button.
  EXPECT_EQ(button->TargetGraphic(), root->Find("Go")->GetComponent<engine::Image>());

  auto* scroll = root->Find("List")->GetComponent<engine::ScrollView>();
  // The reference "Content" is looked up from the List node that holds the ScrollView, while Find
  // starts at the root and needs "List/Content". The node named is a child of the one whose
  // component refers to it.
  EXPECT_EQ(scroll->Content(), root->Find("List/Content"));
  auto* layout = root->Find("List/Content")->GetComponent<engine::VerticalLayout>();
  EXPECT_FLOAT_EQ(layout->Spacing(), 12);
  // The four numbers keep their order from the JSON array. The extra parentheses keep the commas
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(layout->GetPadding(), (engine::Padding{10, 10, 20, 20}));
  EXPECT_EQ(layout->ChildAlignment(), engine::Alignment::UpperCenter);
  EXPECT_TRUE(layout->StretchChildren());

  auto* slider = root->Find("Amount")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->MinValue(), 1);
  EXPECT_FLOAT_EQ(slider->MaxValue(), 20);
  // 7.6 lies within 1 to 20, so only the rounding changes it.
  EXPECT_FLOAT_EQ(slider->Value(), 8) << "whole numbers round the value";
}

TEST(TemplateEngineComponents, AWrongValueNamesItsPlace) {
  tolve::test::Harness harness;
  struct Case {
    const char* json;
    const char* path;
    // A fragment is enough here: the message is searched for it, while the path must match in
    // full.
    const char* message;
  };
  // The cases cover an unknown enum name in two components, a malformed colour, a property the
  // component does not have and a reference to a node without a fitting component. In the last one
  // the node holds only the Button, so no Graphic is found, and the error names the whole target
  // property and not a field inside it.
  const Case cases[] = {
      {R"({"name": "A", "components": [{"type": "Image", "properties": {"type": "Tiled"}}]})",
       "/components/0/properties/type", "'Tiled' is none of Simple, Sliced, Filled"},
      {R"({"name": "A", "components": [{"type": "Text", "properties": {"alignment": "Middle"}}]})",
       "/components/0/properties/alignment", "is none of"},
      {R"({"name": "A", "components": [{"type": "Image", "properties": {"color": "#12"}}]})",
       "/components/0/properties/color", "expected a colour"},
      {R"({"name": "A", "components": [{"type": "Text", "properties": {"txt": "x"}}]})",
       "/components/0/properties/txt", "unknown property 'txt'"},
      {R"({"name": "A", "components": [{"type": "Button", "properties": {"target": {"node": ""}}}]})",
       "/components/0/properties/target", "no Graphic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Parsed from memory, so no asset file is needed; the second argument is the source name.
    // Wrong property values pass this stage, and the call stands outside the try because the error
    // is expected from Instantiate.
    auto t = engine::Template::Parse(c.json, "templates/test/A.json");
    try {
      t->Instantiate();
      // Reached only if the wrong value was accepted; without this line such a case would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const engine::TemplateError& e) {
      EXPECT_EQ(e.JsonPath(), c.path);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
