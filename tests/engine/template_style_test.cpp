// Named colours and text styles: the style file defines them once, templates
// name them, a text's own properties win over its style, and an unknown name
// (or a fault in the style file) is an error naming the file and the place.
// Nine-slice borders come with the sprite's file; an image may override them
// for itself alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Style.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateError.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestSprites.h"

namespace {

using engine::Color;
using engine::TemplateError;

// "title" takes its colour by name, so gold has to be looked up in "colors". "veil" carries a
// fourth pair of digits for alpha. "body" states neither size nor boldness, which leaves those to
// the text itself.
constexpr const char* kStyle = R"({
  "colors": {"ivory": "#f6f0e1", "gold": "#f2c95b", "veil": "#0b0826B8"},
  "textStyles": {"title": {"color": "gold", "bold": true, "fontSize": 56}, "body": {"color": "ivory"}}
})";

// A fault, where the error must place it and a part of what it must say.
struct BadCase {
  const char* what;
  const char* json;
  // The place inside the file as a JSON path, empty when the text as a whole cannot be read.
  const char* path;
  const char* message;
};

// Runs read, which must raise the error the case describes, in file.
template <class Read>
void ExpectFault(const BadCase& c, const std::string& file, Read read) {
  // Covers the checks below as well, so each failure message carries the name of the case.
  SCOPED_TRACE(c.what);
  try {
    // The callable is run here, inside the try block, so whatever it throws is caught and
    // compared; what it returns is ignored.
    read();
    ADD_FAILURE() << "no error";
  } catch (const TemplateError& e) {
    EXPECT_EQ(e.File(), file);
    EXPECT_EQ(e.JsonPath(), c.path);
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

// Gives each test a style file of its own in a temporary asset folder, so the colours checked do
// not depend on the shipped ones.
class TemplateStyleTest : public ::testing::Test {
 protected:
  void SetUp() override { assets.Write("style.json", kStyle); }
  // Parses and instantiates in one go, so an error from either step reaches the caller. The file
  // name is fixed because the fault tests expect it in the error.
  engine::SceneObject* Build(const std::string& json) {
    return engine::Template::Parse(json, "templates/test/Styled.json")->Instantiate();
  }
  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"template-style"};
};

// Uses one tree with a node per situation: a named colour on an image, a style alone, a style with
// everything overridden, a style with one addition, and a plain hex colour.
TEST_F(TemplateStyleTest, NamesGiveTheirColoursAndATextsOwnPropertiesWinOverItsStyle) {
  engine::SceneObject* root = Build(R"({"name": "A", "children": [
      {"name": "Veil", "components": [{"type": "Image", "properties": {"color": "veil"}}]},
      {"name": "Title", "components": [{"type": "Text", "properties": {"text": "T", "style": "title"}}]},
      {"name": "Small", "components": [{"type": "Text", "properties":
          {"text": "S", "style": "title", "fontSize": 30, "bold": false, "color": "ivory"}}]},
      {"name": "Body", "components": [{"type": "Text", "properties": {"text": "B", "style": "body", "fontSize": 40}}]},
      {"name": "Hex", "components": [{"type": "Text", "properties": {"text": "H", "color": "#102030"}}]}]})");
  // Eight digits: the last pair, B8, is the alpha.
  EXPECT_EQ(root->Find("Veil")->GetComponent<engine::Image>()->GetColor(), Color::Rgb8(0x0b, 0x08, 0x26, 0xb8));
  const auto* title = root->Find("Title")->GetComponent<engine::Text>();
  // Found in two steps: the style "title" names "gold", and "gold" stands for #f2c95b.
  EXPECT_EQ(title->GetColor(), Color::Rgb8(0xf2, 0xc9, 0x5b));
  EXPECT_TRUE(title->Bold());
  EXPECT_FLOAT_EQ(title->FontSize(), 56);
  // This text states all three of the style's properties itself, so nothing of "title" may show
  // through.
  const auto* small = root->Find("Small")->GetComponent<engine::Text>();
  EXPECT_EQ(small->GetColor(), Color::Rgb8(0xf6, 0xf0, 0xe1));
  // An explicit false has to beat the style's true; treating false as "not given" would leave the
  // text bold.
  EXPECT_FALSE(small->Bold());
  EXPECT_FLOAT_EQ(small->FontSize(), 30);
  const auto* body = root->Find("Body")->GetComponent<engine::Text>();
  EXPECT_EQ(body->GetColor(), Color::Rgb8(0xf6, 0xf0, 0xe1));
  // The "body" style does not mention boldness, so the text is left as it is by default.
  EXPECT_FALSE(body->Bold());
  EXPECT_FLOAT_EQ(body->FontSize(), 40);
  EXPECT_EQ(root->Find("Hex")->GetComponent<engine::Text>()->GetColor(), Color::Rgb8(0x10, 0x20, 0x30));
}

TEST_F(TemplateStyleTest, AnUnknownNameNamesTheTemplateTheNodeAndThePath) {
  // A colour string that starts with '#' is read as digits, and "#12345" has five of them, so it
  // is refused as a colour and not looked up as a name. For an unknown name the message also gives
  // the node, "A" being the root.
  const BadCase cases[] = {
      {"colour", R"({"name": "A", "children": [{"name": "Shade", "components": [
          {"type": "Image", "properties": {"color": "ivroy"}}]}]})",
       "/children/0/components/0/properties/color", "no colour named 'ivroy' on node 'Shade'"},
      {"tint", R"({"name": "A", "components": [{"type": "Button", "properties": {"pressedTint": "grey"}}]})",
       "/components/0/properties/pressedTint", "no colour named 'grey' on node 'A'"},
      {"text style", R"({"name": "A", "children": [{"name": "Caption", "components": [
          {"type": "Text", "properties": {"style": "headline"}}]}]})",
       "/children/0/components/0/properties/style", "no text style named 'headline' on node 'Caption'"},
      {"style not a name", R"({"name": "A", "components": [{"type": "Text", "properties": {"style": 3}}]})",
       "/components/0/properties/style", "expected the name of a text style"},
      {"bad hex", R"({"name": "A", "components": [{"type": "Image", "properties": {"color": "#12345"}}]})",
       "/components/0/properties/color", "expected a colour"},
  };
  // The lambda holds c by reference, which is fine because ExpectFault calls it before the loop
  // moves on.
  for (const BadCase& c : cases) ExpectFault(c, "templates/test/Styled.json", [&] { Build(c.json); });
}

TEST_F(TemplateStyleTest, ANameWithNoStyleFileSaysTheFileIsMissing) {
  // SetUp has just written this file, so it is taken away again to get an asset folder without
  // one.
  std::filesystem::remove(assets.Root() / "style.json");
  // Drops what has been loaded so far, so a style kept in memory cannot stand in for the removed
  // file.
  engine::Assets::ClearCache();
  try {
    Build(R"({"name": "A", "components": [{"type": "Image", "properties": {"color": "ivory"}}]})");
    ADD_FAILURE() << "no error";
  } catch (const TemplateError& e) {
    EXPECT_NE(std::string(e.what()).find("style.json, which is missing"), std::string::npos) << e.what();
  }
}

// Calls the style parser on text directly, so no fixture, asset folder or scene is needed;
// "style.json" is just the name to report.
TEST(StyleFile, AFaultNamesTheEntry) {
  // A colour inside the style file must be written out with its '#', so "f6f0e1" is refused. A
  // text style may use names, but they are looked up in the same text: "gold" fails here because
  // this row's "colors" is empty.
  const BadCase cases[] = {
      {"not JSON", "{", "", "not valid JSON"},
      {"unknown entry", R"({"colours": {}})", "/colours", "unknown entry"},
      {"bad colour", R"({"colors": {"ivory": "f6f0e1"}})", "/colors/ivory", "expected a colour"},
      {"style of an unknown colour", R"({"colors": {}, "textStyles": {"t": {"color": "gold"}}})", "/textStyles/t/color",
       "name of a colour"},
      {"style with an unknown property", R"({"textStyles": {"t": {"italic": true}}})", "/textStyles/t/italic",
       "unknown property 'italic'"},
      {"style with no size", R"({"textStyles": {"t": {"fontSize": 0}}})", "/textStyles/t/fontSize", "above 0"},
  };
  for (const BadCase& c : cases) ExpectFault(c, "style.json", [&] { engine::Style::Parse(c.json, "style.json"); });
}

// Puts the given attributes into the opening svg tag of a picture 100 wide and 60 high. The limits
// tested below follow from that size.
engine::SpritePtr SvgSprite(const std::string& rootAttributes) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" )" + rootAttributes +
                          R"(><rect width="100" height="60" fill="#ff0000"/></svg>)";
  return tolve::test::SpriteFromSvg(svg, "frame");
}

// The attribute and SpriteBorder use different orders, so each number is distinct in the first
// row: "10 20 30 40" is left 10, top 20, right 30, bottom 40, which makes {10, 40, 30, 20}.
TEST(SpriteBorders, TheSvgStatesThemLeftTopRightBottom) {
  tolve::test::Harness harness;
  struct Case {
    const char* attributes;
    engine::SpriteBorder border;  // left, bottom, right, top
    bool warned;
  };
  // Left and right together may fill the width but not pass it: 50 + 50 = 100 is accepted, while
  // 60 + 60 = 120 is refused. A refused value still gives a usable sprite, with no borders and a
  // warning.
  const Case cases[] = {
      {R"(data-slice="10 20 30 40")", {10, 40, 30, 20}, false},
      {R"(data-slice="50 0 50 0")", {50, 0, 50, 0}, false},  // sideways only, corners meeting
      {"", {}, false},                                       // drawn whole
      {R"(data-slice="10 20 30")", {}, true},
      {R"(data-slice="10 20 30 40 50")", {}, true},
      {R"(data-slice="a b c d")", {}, true},
      {R"(data-slice="60 0 60 0")", {}, true},  // wider than the picture
      {R"(data-slice="-1 0 0 0")", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    std::vector<std::string> warnings;
    // The listener writes into a vector local to this pass of the loop, so it may live no longer
    // than that vector.
    const int id = engine::Log::AddListener([&](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    });
    engine::SpritePtr sprite = SvgSprite(c.attributes);
    // Comes before ASSERT_TRUE, which leaves the function on failure; the listener would then stay
    // registered with a reference to a dead vector.
    engine::Log::RemoveListener(id);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Border(), c.border);
    // Checks both directions: a bad value must warn, and a good or absent one must stay silent.
    EXPECT_EQ(!warnings.empty(), c.warned);
  }
}

// Two images share one sprite object, so an override stored in the sprite would show up in b and
// in the last check.
TEST(SpriteBorders, AnImageOverridesThemForItselfAlone) {
  tolve::test::Harness harness;
  engine::SpritePtr sprite = SvgSprite(R"(data-slice="10 20 30 40")");
  auto* a = engine::SceneObject::Create("A")->AddComponent<engine::Image>();
  auto* b = engine::SceneObject::Create("B")->AddComponent<engine::Image>();
  a->SetSprite(sprite);
  b->SetSprite(sprite);
  // Given in SpriteBorder's order: left 1, bottom 2, right 3, top 4.
  a->OverrideBorder({1, 2, 3, 4});
  EXPECT_EQ(a->Border(), (engine::SpriteBorder{1, 2, 3, 4}));
  EXPECT_EQ(b->Border(), (engine::SpriteBorder{10, 40, 30, 20}));
  EXPECT_EQ(sprite->Border(), (engine::SpriteBorder{10, 40, 30, 20}));
}

// The shipped templates name every colour, and every image they slice has a
// sprite that states its borders.
TEST(ShippedTemplates, NameTheirColoursAndSliceBySpritesWithBorders) {
  tolve::test::Harness harness;
  namespace fs = std::filesystem;
  // No TempAssets is set up in this test, so the root is the engine's regular asset folder.
  const fs::path root = engine::AssetRoot();
  // Counts the files read, so that an empty templates folder fails at the end instead of passing
  // with nothing checked.
  int templates = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "templates")) {
    if (entry.path().extension() != ".json") continue;
    ++templates;
    const std::string name = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(in);
    // A list of nodes still to visit, each with its JSON path, in place of recursion. The pointers
    // lead into doc, which is const and outlives the list.
    std::vector<std::pair<std::string, const nlohmann::json*>> todo{{"", &doc}};
    while (!todo.empty()) {
      // Copies the pair. A reference would dangle as soon as pop_back removes the element.
      const auto [path, node] = todo.back();
      todo.pop_back();
      if (node->is_object()) {
        if (node->value("type", "") == "Image" && node->contains("properties")) {
          const nlohmann::json& p = (*node)["properties"];
          // An image with a "border" of its own is skipped, since it does not depend on the
          // borders of the sprite.
          if (p.value("type", "") == "Sliced" && !p.contains("border")) {
            const engine::SpritePtr sprite = engine::Assets::LoadSprite(p["sprite"].value("sprite", ""));
            // A sprite that fails to load counts as a failure too, not just one whose borders are
            // zero.
            EXPECT_TRUE(sprite && !sprite->Border().IsZero())
                << name << path << ": a sliced image of a sprite without borders";
          }
        }
        for (const auto& [key, value] : node->items()) {
          // Looks at string members under whatever key, so new colour properties are covered
          // without being listed here.
          if (value.is_string() && value.get<std::string>().rfind('#', 0) == 0)
            ADD_FAILURE() << name << path << "/" << key << ": colour " << value << " not named from style.json";
          // Queued with its key added, so a finding deep in the tree is reported with its full
          // path, such as /children/0/components/1/properties/color.
          todo.emplace_back(path + "/" + key, &value);
        }
      } else if (node->is_array()) {
        for (std::size_t i = 0; i < node->size(); ++i) todo.emplace_back(path + "/" + std::to_string(i), &(*node)[i]);
      }
    }
  }
  EXPECT_GT(templates, 0);
}

}  // namespace
