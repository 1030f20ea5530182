// The one way lists build their rows: one row per record in order, named
// after the record's id when it has one, an earlier build hidden at once and
// gone at the frame's end, and a list that cannot be built logged once.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/controllers/ResourceManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "screens/common/RowList.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace tolve::test {
namespace {

using namespace TOLVE;

// Has an id, which becomes the name of its row.
struct Named {
  std::string id;
};
// Has no id, so its rows keep the template's name.
struct Unnamed {
  int value = 0;
};

// Keeps what it was set up with, so a test can tell which record a row was built from.
class TestRow : public engine::Component {
 public:
  std::string shown;
  void Setup(const Named& record) { shown = record.id; }
  void Setup(const Unnamed& record) { shown = std::to_string(record.value); }
};

class RowListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates name their components by string, so the type must be registered before a template
    // using it is built.
    engine::ComponentRegistry::Register<TestRow>("TestRow");
    assets_.Write("templates/rows/TestRow.json", R"({"name": "TestRow", "components": [{"type": "TestRow"}]})");
    // This template loads but carries no TestRow; the next one names a component type that is not
    // registered.
    assets_.Write("templates/rows/TestBareRow.json", R"({"name": "TestBareRow"})");
    assets_.Write("templates/rows/TestBrokenRow.json",
                  R"({"name": "TestBrokenRow", "components": [{"type": "NoSuchType"}]})");
    harness_.Boot([this] { parent_ = engine::SceneObject::Create("List"); });
    // Listening starts after the boot, so errors logged while booting are not counted.
    logId_ = engine::Log::AddListener([this](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::Error) errors_.push_back(line.text);
    });
  }
  // The listener holds a pointer to this fixture and must be gone before the fixture is.
  void TearDown() override { engine::Log::RemoveListener(logId_); }

  // Replaced rows remain children until the frame ends, so hidden and dying ones are left out
  // here.
  std::vector<std::string> LiveNames() const {
    std::vector<std::string> names;
    for (engine::SceneObject* child : parent_->Children())
      if (child->ActiveSelf() && !child->IsBeingDestroyed()) names.push_back(child->Name());
    return names;
  }

  Harness harness_;
  TempAssets assets_{"rowlist"};
  engine::SceneObject* parent_ = nullptr;
  std::vector<std::string> errors_;
  int logId_ = 0;
};

TEST_F(RowListTest, OneRowPerRecordInOrderNamedAfterItsIdOrAfterTheTemplate) {
  // The ids are out of alphabetical order, which shows that rows follow the table and are not
  // sorted.
  auto rows = RowList::Build<TestRow>(parent_, "templates/rows/TestRow", std::vector<Named>{{"b"}, {"a"}, {"c"}});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->shown, "b");
  EXPECT_EQ(rows[2]->shown, "c");
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"b", "a", "c"}));

  std::vector<std::size_t> indices;
  // Here a callback fills each row and receives the record's index, counted from 0. This build
  // also replaces the three rows above.
  RowList::Build<TestRow>(parent_, "templates/rows/TestRow", std::vector<Unnamed>{{7}, {8}},
                          [&](TestRow& row, const Unnamed& record, std::size_t index) {
                            row.Setup(record);
                            indices.push_back(index);
                          });
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"TestRow", "TestRow"}));
  EXPECT_EQ(indices, (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(RowListTest, ABuildReplacesTheRowsOfTheLastAtOnceAndTheyGoAtTheFramesEnd) {
  RowList::Build<TestRow>(parent_, "templates/rows/TestRow", std::vector<Named>{{"a"}, {"b"}});
  // No frame runs between the two builds, so "a" and "b" still exist and can only be missing from
  // the live names by being hidden or marked for destruction.
  auto second = RowList::Build<TestRow>(parent_, "templates/rows/TestRow", std::vector<Named>{{"c"}});
  EXPECT_EQ(LiveNames(), std::vector<std::string>{"c"}) << "the old rows are hidden at once";
  harness_.StepFrames(1);
  // ChildCount includes hidden children, so 1 proves the old rows are really gone, while the row
  // returned by the second build is still valid.
  EXPECT_EQ(parent_->ChildCount(), 1u);
  EXPECT_TRUE(second[0]);

  RowList::Build<TestRow>(parent_, "templates/rows/TestRow", std::vector<Named>{});
  EXPECT_TRUE(LiveNames().empty()) << "an empty table leaves an empty list";
}

TEST_F(RowListTest, AListThatCannotBeBuiltIsLoggedOnceAndBuildsNothing) {
  struct Case {
    const char* what;
    engine::SceneObject* parent;
    const char* path;
  };
  // Each case fails at a different point: the parent, the template's path, the component on the
  // row, and the creation of the template's components.
  const Case cases[] = {
      {"no item parent", nullptr, "templates/rows/TestRow"},
      {"no template", parent_, "templates/rows/NoSuchRow"},
      {"no row component", parent_, "templates/rows/TestBareRow"},
      {"a template that fails", parent_, "templates/rows/TestBrokenRow"},
  };
  for (const Case& c : cases) {
    errors_.clear();
    // Two records are passed so that an error logged per row would show up as 2 instead of 1.
    auto rows = RowList::Build<TestRow>(c.parent, c.path, std::vector<Named>{{"a"}, {"b"}});
    EXPECT_TRUE(rows.empty()) << c.what;
    EXPECT_EQ(errors_.size(), 1u) << c.what;
    // Also covers a template that can be created but lacks the component: no half-built row may
    // stay visible.
    EXPECT_TRUE(LiveNames().empty()) << c.what;
  }
}

}  // namespace
}  // namespace tolve::test
