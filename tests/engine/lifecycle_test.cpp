// Life cycle of components: order of the steps, visibility, deferred destroy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Runtime.h"
#include "tests/support/Harness.h"

namespace {

using engine::Component;
using engine::SceneObject;

// Records component callbacks as "name:step" strings in one shared list and compares that list
// with the expected order after objects are added, hidden, activated, destroyed or left behind by
// a scene change. The recording component pushes the entries, the harness moves the frames on, and
// the tests read the list between the two. Because the list outlives each test, the fixture
// empties it before the test body runs. Tests about lifetime also hold handles, since a raw
// pointer can't tell that its object is gone.
std::vector<std::string> gSteps;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name = "r") : name_(std::move(name)) {}
  std::string name_;

 protected:
  void OnCreate() override { gSteps.push_back(name_ + ":create"); }
  void OnShow() override { gSteps.push_back(name_ + ":show"); }
  void OnStart() override { gSteps.push_back(name_ + ":start"); }
  void OnUpdate(float) override {
    // Updates come once a frame, so just the first is written; otherwise the expected list would
    // depend on how many frames a test steps. Hiding doesn't reset the flag.
    if (!updated_) gSteps.push_back(name_ + ":update");
    updated_ = true;
  }
  void OnFixedStep() override {
    if (!fixed_) gSteps.push_back(name_ + ":fixed");
    fixed_ = true;
  }
  void OnHide() override { gSteps.push_back(name_ + ":hide"); }
  void OnDestroy() override { gSteps.push_back(name_ + ":destroy"); }

 private:
  bool updated_ = false;
  bool fixed_ = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Runs after the harness member is constructed, so entries left by the previous test's teardown
  // are dropped too.
  void SetUp() override { gSteps.clear(); }
  tolve::test::Harness harness;
};

TEST_F(LifecycleTest, StepsRunInOrderAndVisibleRunsInsideTheAddingCall) {
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Recorder>();
  // Created and visible before the next statement.
  EXPECT_EQ(gSteps, (std::vector<std::string>{"r:create", "r:show"}));

  // Frames of one fixed step each: start comes before the first fixed step and
  // update, on the next frame.
  harness.StepFixedSteps(2);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"r:create", "r:show", "r:start", "r:fixed", "r:update"}));

  engine::Destroy(o);
  EXPECT_EQ(gSteps.size(), 5u) << "destroy is deferred to the end of the frame";
  harness.StepFrames(1);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"r:create", "r:show", "r:start", "r:fixed", "r:update", "r:hide",
                                              "r:destroy"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersCreateUntilTheWholeTreeIsBuilt) {
  SceneObject* root = nullptr;
  {
    engine::ConstructionScope scope;
    // Declared outside the block because the closing brace is what releases the callbacks, and the
    // pointer is checked after it.
    root = SceneObject::Create("root");
    root->AddComponent<Recorder>("a");
    SceneObject* child = SceneObject::Create("child", root);
    child->AddComponent<Recorder>("b");
    EXPECT_TRUE(gSteps.empty());
  }
  // Every create first (in order), then every show, all inside the scope's end.
  EXPECT_EQ(gSteps, (std::vector<std::string>{"a:create", "b:create", "a:show", "b:show"}));
  EXPECT_NE(root, nullptr);
}

TEST_F(LifecycleTest, HiddenObjectsGetNoUpdateAndShowAgainWhenActivated) {
  SceneObject* parent = SceneObject::Create("p");
  SceneObject* child = SceneObject::Create("c", parent);
  auto* r = child->AddComponent<Recorder>();
  harness.StepFrames(2);
  // Drops the create, show, start and update entries, so the lists below hold just what the
  // parent's switching causes.
  gSteps.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child itself was not switched off; a component's visibility follows the whole chain of
  // parents.
  EXPECT_FALSE(r->IsVisible());
  EXPECT_EQ(gSteps, (std::vector<std::string>{"r:hide"}));

  parent->SetActive(true);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"r:hide", "r:show"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedOnFirstActivation) {
  SceneObject* o = SceneObject::Create("o");
  // Must come before the component is added: on an active object, create and show would already
  // run inside AddComponent.
  o->SetActive(false);
  o->AddComponent<Recorder>();
  EXPECT_TRUE(gSteps.empty());
  o->SetActive(true);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"r:create", "r:show"}));
}

TEST_F(LifecycleTest, HandlesEmptyAfterDestroyAndSecondDestroyIsHarmless) {
  SceneObject* o = SceneObject::Create("o");
  SceneObject* child = SceneObject::Create("child", o);
  auto* r = child->AddComponent<Recorder>();
  engine::Ref<SceneObject> ref(o);
  engine::Ref<SceneObject> childRef(child);
  engine::Ref<Recorder> compRef(r);

  engine::Destroy(o);
  engine::Destroy(o);
  // The child is now due twice, through its parent and by itself, yet its component may record one
  // destroy.
  engine::Destroy(child);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  EXPECT_TRUE(o->IsBeingDestroyed());
  harness.StepFrames(1);

  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(ref.Get(), nullptr);
  // Get() gives null for a dead handle, while the arrow throws, so a stale access can't slip
  // through as a null dereference.
  EXPECT_THROW((void)ref->Name(), engine::DeadHandleError);
  EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "r:destroy"), 1);
  harness.StepFrames(1);  // nothing left to destroy twice
}

TEST_F(LifecycleTest, FailingStepIsLoggedAndDoesNotStopOthers) {
  struct Throws : Component {
    void OnUpdate(float) override { throw std::runtime_error("boom"); }
  };
  // This update throws on each call, so the entry looked for below appears only if the exception
  // stays with its own component.
  SceneObject::Create("bad")->AddComponent<Throws>();
  SceneObject::Create("good")->AddComponent<Recorder>();
  harness.StepFrames(2);
  EXPECT_NE(std::find(gSteps.begin(), gSteps.end(), "r:update"), gSteps.end());
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneReplacement) {
  SceneObject* kept = SceneObject::Create("kept");
  kept->AddComponent<Recorder>("k");
  engine::Runtime::Get().KeepAcrossLoads(kept);
  SceneObject* gone = SceneObject::Create("gone");
  gone->AddComponent<Recorder>("g");
  engine::Ref<SceneObject> keptRef(kept), goneRef(gone);

  // No frame is stepped after this call, so objects of the old scene must be gone when it returns,
  // unlike with Destroy.
  engine::Runtime::Get().ReplaceActiveScene("next");
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(goneRef);
  EXPECT_NE(std::find(gSteps.begin(), gSteps.end(), "g:destroy"), gSteps.end());
  EXPECT_EQ(std::find(gSteps.begin(), gSteps.end(), "k:destroy"), gSteps.end());
  EXPECT_EQ(engine::SceneObject::FindByPath("kept"), kept);
}

TEST_F(LifecycleTest, FindByPathAndSiblingOrder) {
  SceneObject* canvas = SceneObject::Create("Canvas");
  SceneObject* safe = SceneObject::Create("SafeArea", canvas);
  SceneObject* a = SceneObject::Create("A", safe);
  SceneObject* b = SceneObject::Create("B", safe);
  EXPECT_EQ(harness.Find("Canvas/SafeArea/B"), b);
  EXPECT_EQ(harness.Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(b->SiblingIndex(), 1u);
  // Moving B to the front shifts A from index 0 to 1; no sibling is lost or replaced.
  b->SetSiblingIndex(0);
  EXPECT_EQ(safe->Child(0), b);
  EXPECT_EQ(safe->Child(1), a);
  EXPECT_EQ(a->Path(), "Canvas/SafeArea/A");
}

}  // namespace
