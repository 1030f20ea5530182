// Templates: building an instance with its references bound, the order of
// the life cycle, rects and parents, and the registry of component types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

using engine::ComponentRegistry;
using engine::SceneObject;
using engine::Template;

// Stays false until the test sets it, right after InstantiateAs has returned. OnShow reads it to
// tell whether it runs inside that call.
bool gInstantiateReturned = false;
// One log shared by TestPanel and Tracker, so the order of calls across different nodes can be
// compared as a single list.
std::vector<std::string> gEvents;

// The component that references look for. Its text also shows whether another component's own
// properties were set by the time the panel is created.
class Caption : public engine::Component {
 public:
  std::string text;
};

// A panel whose fields reach nodes and components all over its tree.
class TestPanel : public engine::Component {
 public:
  SceneObject* itemParent = nullptr;
  Caption* title = nullptr;
  // The same kind of target is held once as a plain pointer (title) and once as a Ref (footer), so
  // both forms of binding are covered. The lists below do the same with nodes.
  engine::Ref<Caption> footer;
  engine::Transform* marker = nullptr;
  std::shared_ptr<const Template> row;
  std::vector<SceneObject*> points;
  std::vector<engine::Ref<Caption>> captions;
  std::vector<engine::Ref<SceneObject>> pages;
  float speed = 0;
  int count = 0;
  bool flag = false;
  std::string caption;
  engine::Color tint;
  engine::Vec2 offset;
  engine::Ease ease = engine::Ease::Linear;

  // The two results below are recorded inside the callbacks and checked afterwards, since the
  // state they describe has passed by the time the test gets the panel.
  bool boundAtCreate = false;
  bool shownInsideInstantiate = false;

 protected:
  void OnCreate() override {
    // The panel sits on the root, whose OnCreate runs before that of its children. Reading
    // title->text here proves that the child's component already exists and already has its
    // properties.
    boundAtCreate = itemParent && title && footer && marker && row && points.size() == 2 && title->text == "Hello";
    gEvents.push_back("panel:create");
  }
  void OnShow() override {
    // True when OnShow runs before the test has raised the flag, that is, while Instantiate is
    // still at work.
    shownInsideInstantiate = !gInstantiateReturned;
    gEvents.push_back("panel:show");
  }
};

// Logs under its node's name. On the root this gives "Panel:create", which differs from
// TestPanel's own "panel:create" by the capital alone.
class Tracker : public engine::Component {
 protected:
  void OnCreate() override { gEvents.push_back(Owner()->Name() + ":create"); }
  void OnShow() override { gEvents.push_back(Owner()->Name() + ":show"); }
};

// Runs in each SetUp and once more in the registry test, so registering the same type again under
// its name has to be harmless.
void RegisterTestTypes() {
  ComponentRegistry::Register<Caption>("TestCaption").Field("text", &Caption::text);
  ComponentRegistry::Register<Tracker>("TestTracker");
  ComponentRegistry::Register<TestPanel>("TestPanel")
      .Field("itemParent", &TestPanel::itemParent)
      .Field("title", &TestPanel::title)
      .Field("footer", &TestPanel::footer)
      .Field("marker", &TestPanel::marker)
      .Field("row", &TestPanel::row)
      .Field("points", &TestPanel::points)
      .Field("captions", &TestPanel::captions)
      .Field("pages", &TestPanel::pages)
      .Field("speed", &TestPanel::speed)
      .Field("count", &TestPanel::count)
      .Field("flag", &TestPanel::flag)
      .Field("caption", &TestPanel::caption)
      .Field("tint", &TestPanel::tint)
      .Field("offset", &TestPanel::offset)
      .Field("ease", &TestPanel::ease);
}

// Reference paths start at the node that holds the component, here the root: "" is the root
// itself, and "Scroll/Content/../Footer" goes down, up again and ends at Scroll/Footer. Where
// "component" is left out, the type of the field decides what is fetched from the node. The
// expected values in the first test are tied to this text, so change both together.
const char* kPanel = R"({
  "name": "Panel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]},
  "components": [
    {"type": "TestTracker"},
    {"type": "TestPanel", "properties": {
      "itemParent": {"node": "Scroll/Content"},
      "title": {"node": "Title", "component": "TestCaption"},
      "footer": {"node": "Scroll/Footer"},
      "marker": {"node": "Scroll/Content/../Footer"},
      "row": {"template": "templates/test/Row"},
      "points": [{"node": "Title"}, {"node": ""}],
      "captions": [{"node": "Scroll/Footer"}, {"node": "Title", "component": "TestCaption"}],
      "pages": [{"node": "Scroll"}, {"node": "Hidden"}],
      "speed": 2.5, "count": 3, "flag": true, "caption": "Go",
      "tint": "#FF800080", "offset": [4, -2], "ease": "OutBack"
    }}
  ],
  "children": [
    {"name": "Title", "rect": {"pos": [0, 800], "size": [600, 80]},
     "components": [{"type": "TestCaption", "properties": {"text": "Hello"}}, {"type": "TestTracker"}]},
    {"name": "Scroll", "children": [
      {"name": "Content", "components": [{"type": "TestTracker"}]},
      {"name": "Footer", "components": [{"type": "TestCaption"}]}
    ]},
    {"name": "Hidden", "active": false, "components": [{"type": "TestTracker"}]}
  ]
})";

// Writes both templates afresh and clears the shared log and flag, which would otherwise carry
// over from an earlier test.
class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    gEvents.clear();
    gInstantiateReturned = false;
    // Has to exist because the panel's "row" property names it; a reference to a missing template
    // makes the build fail.
    assets.Write("templates/test/Row.json", R"({"name": "Row", "components": [{"type": "TestCaption"}]})");
    assets.Write("templates/test/Panel.json", kPanel);
  }
  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"template"};
};

TEST_F(TemplateTest, InstantiateBindsEveryReferenceBeforeAnythingRunsAndShowsInsideTheCall) {
  auto t = engine::Assets::LoadTemplate("templates/test/Panel");
  ASSERT_TRUE(t);
  // Panel, Title, Scroll, Content, Footer and Hidden: the root counts, and so does the inactive
  // node.
  EXPECT_EQ(t->NodeCount(), 6u);
  TestPanel* panel = t->InstantiateAs<TestPanel>();
  // Must follow the call directly. Set any earlier, it would make shownInsideInstantiate false.
  gInstantiateReturned = true;
  ASSERT_NE(panel, nullptr);

  EXPECT_TRUE(panel->boundAtCreate) << "every field was bound before OnCreate";
  EXPECT_TRUE(panel->shownInsideInstantiate) << "becomes visible ran inside Instantiate";
  SceneObject* root = panel->Owner();
  EXPECT_EQ(panel->itemParent, root->Find("Scroll/Content"));
  EXPECT_EQ(panel->title, root->Find("Title")->GetComponent<Caption>());
  EXPECT_EQ(panel->footer.Get(), root->Find("Scroll/Footer")->GetComponent<Caption>());
  EXPECT_EQ(panel->marker, &root->Find("Scroll/Footer")->GetTransform());
  // Compares pointers, not contents: loading the same path again must give the very template
  // object that was bound to the field.
  EXPECT_EQ(panel->row, engine::Assets::LoadTemplate("templates/test/Row"));
  // The list keeps the order of the JSON, and its second entry, the empty path, is the root.
  EXPECT_EQ(panel->points, (std::vector<SceneObject*>{root->Find("Title"), root}));
  ASSERT_EQ(panel->captions.size(), 2u);
  EXPECT_EQ(panel->captions[0].Get(), root->Find("Scroll/Footer")->GetComponent<Caption>());
  EXPECT_EQ(panel->captions[1].Get(), panel->title);
  ASSERT_EQ(panel->pages.size(), 2u);
  EXPECT_EQ(panel->pages[0].Get(), root->Find("Scroll"));
  // An inactive node can still be the target of a reference, although its components have not been
  // created yet.
  EXPECT_EQ(panel->pages[1].Get(), root->Find("Hidden"));
  EXPECT_FLOAT_EQ(panel->speed, 2.5f);
  EXPECT_EQ(panel->count, 3);
  EXPECT_TRUE(panel->flag);
  EXPECT_EQ(panel->caption, "Go");
  // The digits are read as red, green, blue, alpha: FF, 80, 00, 80 become 255, 128, 0, 128.
  EXPECT_EQ(panel->tint, engine::Color::Rgb8(255, 128, 0, 128));
  EXPECT_EQ(panel->offset, engine::Vec2(4, -2));
  EXPECT_EQ(panel->ease, engine::Ease::OutBack);

  // Every create, in tree order, then every show; the inactive node waits.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"Panel:create", "panel:create", "Title:create", "Content:create",
                                               "Panel:show", "panel:show", "Title:show", "Content:show"}));
  // Emptied so that the next comparison holds just what activating the node causes.
  gEvents.clear();
  root->Find("Hidden")->SetActive(true);
  // OnCreate was put off along with OnShow, and both run inside SetActive with no frame in
  // between.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"Hidden:create", "Hidden:show"}));

  // Each instance is its own tree.
  TestPanel* second = t->InstantiateAs<TestPanel>();
  // References are resolved anew for each instance. If they pointed into the first tree, the two
  // panels would share one Content node.
  EXPECT_NE(second->itemParent, panel->itemParent);
  // Content's parent is Scroll, and the parent of Scroll is the root that owns the second panel.
  EXPECT_EQ(second->itemParent->Parent()->Parent(), second->Owner());
}

// Builds the same box three times, under a parent without keeping the world position, alone, and
// under the parent with it kept, then compares the transforms.
TEST_F(TemplateTest, RectsAndParentsWithAndWithoutKeepingWorldPosition) {
  auto t = Template::Parse(R"({"name": "Box", "rect": {"pos": [100, 50], "size": [200, 80], "pivot": [0, 1],
                              "scale": [2, 2, 1], "rotation": 15}, "children": [{"name": "Child"}]})",
                           "templates/test/Box.json");
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform().SetAnchoredPosition({300, 400});
  // Half scale makes the two modes tell apart: the box states a scale of 2, which becomes 1 in the
  // world if its local values are used as they stand.
  parent->GetTransform().SetLocalScale({0.5f, 0.5f, 1});

  // With false the rect is taken as local to the parent, so the values below are exactly those in
  // the JSON.
  SceneObject* local = t->Instantiate(parent, false);
  EXPECT_EQ(local->Parent(), parent);
  EXPECT_EQ(parent->Child(parent->ChildCount() - 1), local) << "the new instance is the last child";
  EXPECT_EQ(local->GetTransform().AnchoredPosition(), engine::Vec2(100, 50));
  EXPECT_EQ(local->GetTransform().SizeDelta(), engine::Vec2(200, 80));
  EXPECT_EQ(local->GetTransform().Pivot(), engine::Vec2(0, 1));
  EXPECT_FLOAT_EQ(local->GetTransform().LocalRotationZ(), 15);
  EXPECT_EQ(local->GetTransform().LocalScale(), engine::Vec3(2, 2, 1));
  // Size leaves the scale out: it is still 200 by 80 although the box is scaled by 2.
  EXPECT_EQ(local->GetTransform().Size(), engine::Vec2(200, 80));

  // Serves as the reference for the next instance: where the box lies in the world with no parent.
  SceneObject* alone = t->Instantiate();
  const engine::Vec3 worldAlone = alone->GetTransform().WorldPosition();
  // With true the world placement wins over the local values. To keep a world scale of 2 under a
  // parent of 0.5, the local scale has to become 4.
  SceneObject* kept = t->Instantiate(parent, true);
  EXPECT_EQ(kept->Parent(), parent);
  EXPECT_NEAR(kept->GetTransform().WorldPosition().x, worldAlone.x, 1e-3);
  EXPECT_NEAR(kept->GetTransform().WorldPosition().y, worldAlone.y, 1e-3);
  EXPECT_NEAR(kept->GetTransform().WorldScale().x, 2.0f, 1e-4) << "world scale kept under a half-scale parent";
  EXPECT_NEAR(local->GetTransform().WorldScale().x, 1.0f, 1e-4);
}

TEST_F(TemplateTest, RegistryRenewsARegistrationAndRefusesANameTakenByAnotherType) {
  EXPECT_NE(ComponentRegistry::Find("TestPanel"), nullptr);
  // Stored before registering again. If the fields were appended instead of renewed, the count
  // afterwards would be larger.
  const std::size_t binders = ComponentRegistry::Find("TestPanel")->binders.size();
  RegisterTestTypes();  // called twice: no binder runs twice
  EXPECT_EQ(ComponentRegistry::Find("TestPanel")->binders.size(), binders);
  EXPECT_EQ(ComponentRegistry::NameOf(typeid(TestPanel)), "TestPanel");
  // The name belongs to TestPanel, so giving it to another type throws, unlike the repeated
  // registration above, which names the same type.
  EXPECT_THROW(ComponentRegistry::Register<Tracker>("TestPanel"), std::logic_error);
  EXPECT_EQ(ComponentRegistry::Find("NoSuchType"), nullptr);
}

}  // namespace
