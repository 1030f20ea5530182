// A bad template raises one error that names its file and the JSON path of
// the fault, and leaves nothing half-built behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

using engine::ComponentRegistry;
using engine::Template;
using engine::TemplateError;

// Counts OnCreate runs of Probe. It is a global because the components are built by the registry
// and the tests hold no pointer to them; SetUp zeroes it so that one test's count cannot reach the
// next.
int gCreated = 0;

// Has one field for each kind of value that the bad cases get wrong: a node, a number, a template
// reference and a list of component references. It is registered as "TestProbe", the type name
// used in the JSON.
class Probe : public engine::Component {
 public:
  engine::SceneObject* target = nullptr;
  float speed = 0;
  std::shared_ptr<const Template> row;
  std::vector<engine::Ref<Probe>> probes;

 protected:
  void OnCreate() override { ++gCreated; }
};

struct BadCase {
  // Goes to SCOPED_TRACE, so a failed check inside the loop says which row it belongs to.
  const char* what;
  const char* json;
  // Empty when the fault belongs to the document as a whole, such as text that is not JSON or a
  // root without a name.
  const char* path;     // expected JSON path
  const char* message;  // expected part of the message
};

// The harness and the temporary assets are members, so both are already constructed when SetUp
// registers the type and writes its file.
class TemplateErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCreated = 0;
    ComponentRegistry::Register<Probe>("TestProbe")
        .Field("target", &Probe::target)
        .Field("speed", &Probe::speed)
        .Field("row", &Probe::row)
        .Field("probes", &Probe::probes);
    // The child's name is a number, which puts the fault at /children/0/name.
    // AReferencedBadTemplateNamesItsOwnFile depends on exactly this text.
    assets.Write("templates/test/Broken.json", R"({"name": "Broken", "children": [{"name": 5}]})");
  }
  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"template-errors"};
};

// Covers the faults that Parse finds by itself: the test never calls Instantiate, so each error
// must come from reading the text alone.
TEST_F(TemplateErrorTest, EveryFaultNamesTheFileAndThePath) {
  const BadCase cases[] = {
      {"not JSON", "{\"name\": \"A\",\n  \"children\": [}", "", "line 2"},
      {"no name", R"({"children": [{"name": "x"}]})", "", "needs a name"},
      {"unknown node key", R"({"name": "A", "children": [{"name": "B", "colour": 1}]})", "/children/0/colour", "unknown key"},
      {"bad rect", R"({"name": "A", "rect": {"pos": [1]}})", "/rect/pos", "[x, y]"},
      {"slash in name", R"({"name": "A/B"})", "/name", "'/'"},
      {"dangling node reference", R"({"name": "A", "children": [{"name": "B", "components": [
          {"type": "TestProbe", "properties": {"target": {"node": "C/D"}}}]}]})",
       "/children/0/components/0/properties/target", "no node 'C/D'"},
      {"climbs out of the template", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"target": {"node": "../Other"}}}]})",
       "/components/0/properties/target", "no node '../Other'"},
      {"sprite outside the assets", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"row": {"sprite": "../../etc/passwd"}}}]})",
       "/components/0/properties/row", "not an asset path"},
      {"reference with extra keys", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"row": {"template": "templates/x", "also": 1}}}]})",
       "/components/0/properties/row", "nothing else"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // The text comes from the row. The second argument is the name that the error must report,
      // and the fixture writes no file of that name.
      Template::Parse(c.json, "templates/test/Bad.json");
      // Reached when nothing was thrown. ADD_FAILURE does not end the test, so the remaining rows
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
      EXPECT_EQ(e.File(), "templates/test/Bad.json");
      EXPECT_EQ(e.JsonPath(), c.path);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // rfind with start position 0 can match only at the very beginning, so this checks that the
      // message starts with the file name, a colon and a space.
      EXPECT_EQ(std::string(e.what()).rfind("templates/test/Bad.json: ", 0), 0u) << e.what();
    }
  }
}

// These templates parse without complaint and fail in Instantiate, because the fault shows only
// against the registered types, the other template files or the components on the nodes.
TEST_F(TemplateErrorTest, FaultsFoundWhileBuildingNameThePathAndLeaveNothingRunning) {
  // In the row with two listed nodes, the empty path means the root, which does carry a TestProbe,
  // so entry 0 binds. Node B has none, and the path therefore ends in /probes/1.
  const BadCase cases[] = {
      {"unknown type", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "NoSuchThing"}]}]})",
       "/children/0/components/0/type", "unknown component type 'NoSuchThing'"},
      {"unknown property", R"({"name": "A", "components": [{"type": "TestProbe", "properties": {"sped": 2}}]})",
       "/components/0/properties/sped", "unknown property 'sped'"},
      {"wrong type", R"({"name": "A", "components": [{"type": "TestProbe", "properties": {"speed": "fast"}}]})",
       "/components/0/properties/speed", "expected a number"},
      {"node where a template belongs", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"row": {"node": ""}}}]})",
       "/components/0/properties/row", "template reference"},
      {"missing template", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"row": {"template": "templates/test/Nowhere"}}}]})",
       "/components/0/properties/row", "no template 'templates/test/Nowhere'"},
      {"listed node without the component", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"probes": [{"node": ""}, {"node": "B"}]}}], "children": [{"name": "B"}]})",
       "/components/0/properties/probes/1", "on node 'B'"},
      {"listed node without the named component", R"({"name": "A", "components": [{"type": "TestProbe", "properties":
          {"probes": [{"node": "B", "component": "TestProbe"}]}}], "children": [{"name": "B"}]})",
       "/components/0/properties/probes/0", "no TestProbe on node 'B'"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Stands outside the try block on purpose: an error thrown here would escape and fail the test
    // instead of passing for a build error.
    auto t = Template::Parse(c.json, "templates/test/Bad.json");
    // Taken before the build, so the check after it compares against whatever the scene already
    // held.
    const std::size_t roots = engine::Runtime::Get().ActiveScene().RootCount();
    try {
      t->Instantiate();
      ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
      EXPECT_EQ(e.File(), "templates/test/Bad.json");
      EXPECT_EQ(e.JsonPath(), c.path);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // The counter is not reset between rows, so it must stay at 0 through the whole loop.
    EXPECT_EQ(gCreated, 0) << "no component of a failed build runs";
    // One frame runs before the roots are counted, which leaves room for a removal that is carried
    // out during the frame.
    harness.StepFrames(1);
    EXPECT_EQ(engine::Runtime::Get().ActiveScene().RootCount(), roots) << "the half-built tree is gone";
  }
}

TEST_F(TemplateErrorTest, AReferencedBadTemplateNamesItsOwnFile) {
  auto t = Template::Parse(R"({"name": "A", "components": [{"type": "TestProbe", "properties":
      {"row": {"template": "templates/test/Broken"}}}]})",
                           "templates/test/Outer.json");
  try {
    t->Instantiate();
    ADD_FAILURE() << "no error";
  } catch (const TemplateError& e) {
    // The error keeps the file and path of the inner template. Had the outer one replaced them,
    // this would read Outer.json and /components/0/properties/row.
    EXPECT_EQ(e.File(), "templates/test/Broken.json");
    EXPECT_EQ(e.JsonPath(), "/children/0/name");
  }
  // Loading it directly says the same; a missing one is just nothing.
  EXPECT_THROW(engine::Assets::LoadTemplate("templates/test/Broken"), TemplateError);
  // A direct load reports absence with a null pointer, while a property that refers to a missing
  // template makes Instantiate throw, as the "missing template" row above shows.
  EXPECT_EQ(engine::Assets::LoadTemplate("templates/test/Missing"), nullptr);
}

}  // namespace
