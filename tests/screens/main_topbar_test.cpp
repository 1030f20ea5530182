// The main screen's top bar as a player reads it: every experience figure
// (per tap, per second, the base of a tap) sits in the experience band, and
// each of the three counters shows its icon and its name.

#include <gtest/gtest.h>

#include <string>

#include "core/controllers/ResourceManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

// The comparisons include equality, so a rectangle that touches the outer edge, or matches it
// exactly, counts as inside.
bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// Strict comparisons let neighbours share an edge: spans 0 to 10 and 10 to 20 do not overlap,
// because 10 < 10 is false.
bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class TopBarTest : public MainScreenTest {
 protected:
  // A missing node is reported by its path and yields a default rectangle, so the null is never
  // dereferenced and the test runs on to its other checks.
  engine::RectF Bounds(std::string_view pathBelowMain) {
    engine::SceneObject* node = Node(pathBelowMain);
    EXPECT_NE(node, nullptr) << pathBelowMain;
    return node ? node->GetTransform().WorldBounds() : engine::RectF{};
  }
};

TEST_F(TopBarTest, TheExperienceFiguresSitInTheExperienceBand) {
  Start();
  // The figures are not children of this node, so only world bounds put them and the band in the
  // same coordinates.
  const engine::RectF exp = Bounds("TopBar/Balances/Exp");
  for (const char* figure : {"TopBar/PerTap", "TopBar/PerSecond", "TopBar/BaseExp", "TopBar/BaseExpLabel"}) {
    EXPECT_TRUE(Inside(Bounds(figure), exp)) << figure << " lies outside the experience band";
    for (const char* other : {"TopBar/Balances/Lingshi", "TopBar/Balances/Xianyuanshi"}) {
      EXPECT_FALSE(Overlap(Bounds(figure), Bounds(other))) << figure << " over " << other;
    }
  }
  // The labels say what the figures are.
  EXPECT_EQ(Text("TopBar/PerTap/Label"), "Per tap");
  EXPECT_EQ(Text("TopBar/PerSecond/Label"), "Per second");
  EXPECT_EQ(Text("TopBar/BaseExpLabel"), "Base tap");
}

TEST_F(TopBarTest, EachCounterShowsItsIconAndItsName) {
  SetBalance(Ids::kLingshi, 300);
  Start();
  // The shown name can differ from the node's, as with Lingshi, so each row states both beside the
  // currency id.
  const struct {
    const char* node;
    const char* name;
    std::string_view currency;
  } counters[] = {{"Exp", "Exp", Ids::kExp},
                  {"Lingshi", "Spirit Stones", Ids::kLingshi},
                  {"Xianyuanshi", "Xianyuanshi", Ids::kXianyuanshi}};
  for (const auto& c : counters) {
    const std::string path = std::string("TopBar/Balances/") + c.node;
    EXPECT_TRUE(Active(path + "/Name")) << c.node;
    EXPECT_EQ(Text(path + "/Name"), c.name);
    EXPECT_EQ(Text(path), DataController::GetAmount(c.currency).ToString()) << "the counter's text is its value";
    auto* icon = Node(path + "/Icon")->GetComponent<engine::Image>();
    ASSERT_NE(icon, nullptr);
    // Checked before the comparison below, where two null sprites would otherwise count as a
    // match.
    ASSERT_NE(icon->GetSprite(), nullptr) << c.node;
    EXPECT_EQ(icon->GetSprite(), ResourceManager::Instance().LoadStoreSprite(c.currency)) << c.node;
    EXPECT_TRUE(Inside(Bounds(path + "/Name"), Bounds(path)));
    // The name has to fit within the counter without covering its value; touching edges still
    // pass.
    EXPECT_FALSE(Overlap(Bounds(path + "/Name"), Bounds(path + "/Value"))) << c.node;
  }
}

}  // namespace
}  // namespace tolve::test
