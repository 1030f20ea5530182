// Every template shipped in the asset folder reads, and every sprite and
// template it names exists; those whose component types are all registered
// here are also built once, which checks their properties.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::Assets;

// The check walks the template files under the asset root, loads each by its asset path, looks up
// the sprites and templates it refers to and builds those whose component types are all
// registered. Faults are gathered as text in a Report, so one bad file does not hide the next. One
// test runs it on the shipped assets and fails once per problem; the other runs it on a small
// folder with known faults, to show that it finds them.
struct Report {
  std::size_t templates = 0;
  std::size_t built = 0;
  std::vector<std::string> problems;
};

// Checks every templates/**/*.json under the current asset root.
Report CheckShippedTemplates(tolve::test::Harness& harness) {
  Report report;
  const fs::path dir = engine::AssetRoot() / "templates";
  // The directory iterator would throw on a missing folder; without one the report stays empty.
  if (!fs::exists(dir)) return report;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified. Sorting fixes the order of the problems, which the second test
  // reads by index.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++report.templates;
    // Turns the file into the path assets are asked for by: templates/rows/Row.json under the root
    // becomes "templates/rows/Row", with forward slashes on every platform.
    std::string path = fs::relative(file, engine::AssetRoot()).replace_extension().generic_string();
    std::shared_ptr<const engine::Template> t;
    try {
      t = Assets::LoadTemplate(path);
    } catch (const engine::TemplateError& e) {
      report.problems.push_back(e.what());
      // The file stays counted in templates, but there is nothing to look up or build.
      continue;
    }
    if (!t) {
      report.problems.push_back(path + ": not found by its own path");
      continue;
    }
    for (const engine::TemplateReference& ref : t->References()) {
      if (ref.kind == engine::TemplateReference::Kind::Sprite && !Assets::Exists(ref.value, AssetKind::Sprite))
        report.problems.push_back(t->Source() + ": " + ref.jsonPath + ": no sprite '" + ref.value + "'");
      if (ref.kind == engine::TemplateReference::Kind::Template && !Assets::Exists(ref.value, AssetKind::Template))
        report.problems.push_back(t->Source() + ": " + ref.jsonPath + ": no template '" + ref.value + "'");
    }
    // Built when every type it names is known here (screen types register
    // with the screens).
    const auto types = t->ComponentTypes();
    // all_of is true for an empty list, so a template that names no components is built as well.
    if (std::all_of(types.begin(), types.end(), [](const std::string& n) { return engine::ComponentRegistry::Find(n); })) {
      try {
        engine::Destroy(t->Instantiate());
        // Reached only when Instantiate did not throw, so a failed build adds a problem and no
        // count.
        ++report.built;
      } catch (const engine::TemplateError& e) {
        report.problems.push_back(e.what());
      }
      harness.StepFrames(1);
    }
  }
  return report;
}

TEST(TemplateAssets, EveryShippedTemplateReadsAndNamesOnlyAssetsThatExist) {
  tolve::test::Harness harness;
  Report report = CheckShippedTemplates(harness);
  for (const std::string& p : report.problems) ADD_FAILURE() << p;
  std::cout << "[ templates ] " << report.templates << " checked, " << report.built << " built\n";
}

TEST(TemplateAssets, TheCheckFindsMissingSpritesAndTemplatesAndBadFiles) {
  tolve::test::Harness harness;
  // While this lives the asset root is its folder, so the check sees just the three templates
  // written below.
  tolve::test::TempAssets assets("template-check");
  assets.Write("sprites/ui/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
  assets.Write("templates/rows/Row.json", R"({"name": "Row", "components": [{"type": "Image", "properties":
      {"sprite": {"sprite": "sprites/ui/ok"}}}]})");
  // Screen is not registered here, so Panel is never built; its two missing assets are found from
  // its references alone. The row it names exists and gives no problem.
  assets.Write("templates/popups/Panel.json", R"({"name": "Panel", "components": [
      {"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/gone"}}},
      {"type": "Screen", "properties": {"row": {"template": "templates/rows/Row"},
                                        "other": {"template": "templates/rows/Gone"}}}]})");
  assets.Write("templates/popups/Broken.json", R"({"name": "Broken", "children": [}])");
  Report report = CheckShippedTemplates(harness);
  EXPECT_EQ(report.templates, 3u);
  EXPECT_EQ(report.built, 1u) << "the row: Image is an engine type";
  // One problem from Broken.json and two from Panel.json, in sorted file order: popups/Broken,
  // popups/Panel, rows/Row.
  ASSERT_EQ(report.problems.size(), 3u);
  EXPECT_NE(report.problems[0].find("templates/popups/Broken.json: (whole file): line 1"), std::string::npos)
      << report.problems[0];
  EXPECT_EQ(report.problems[1], "templates/popups/Panel.json: /components/0/properties/sprite: no sprite 'sprites/ui/gone'");
  EXPECT_EQ(report.problems[2],
            "templates/popups/Panel.json: /components/1/properties/other: no template 'templates/rows/Gone'");
}

}  // namespace
