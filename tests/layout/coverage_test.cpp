// Every template the game ships is drawn by at least one screen the layout
// tests walk, so a new panel or row cannot escape the layout check.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "tests/layout/LayoutScreens.h"

namespace tolve::test {
namespace {

// Templates no screen state shows, with the reason.
struct Unwalked {
  std::string_view templ;
  std::string_view reason;
};
constexpr Unwalked kUnwalked[] = {
    {"templates/effects/LightEffect", "no screen of the game spawns it"},
};

TEST(LayoutCoverage, EveryTemplateIsOnAScreenTheLayoutTestsWalk) {
  std::set<std::string> walked;
  for (const LayoutScreen& s : LayoutScreens())
    for (std::string_view t : s.templates) walked.insert(std::string(t));
  const std::filesystem::path root = engine::AssetRoot();
  int templates = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "templates")) {
    if (entry.path().extension() != ".json") continue;
    ++templates;
    std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    const bool skipped = std::any_of(std::begin(kUnwalked), std::end(kUnwalked),
                                     [&](const Unwalked& u) { return u.templ == path; });
    EXPECT_TRUE(walked.count(path) || skipped) << path << " is on no screen the layout tests walk";
  }
  EXPECT_GT(templates, 0);
  // Every screen is named once.
  std::set<std::string_view> names;
  for (const LayoutScreen& s : LayoutScreens()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
}

}  // namespace
}  // namespace tolve::test
