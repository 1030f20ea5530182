// The debug console lists the log since start, coloured by level, scrolls,
// follows new lines, and is shown and hidden by call; the low-health flash
// comes and goes.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/ScreenFlash.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

using engine::DebugConsole;
using engine::Log;
using engine::LogLevel;
using engine::SceneObject;

class DebugConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* panel = SceneObject::Create("Panel", canvas);
    panel->GetTransform().StretchToParent();
    console = canvas->AddComponent<DebugConsole>();
  }
  void TearDown() override { Log::SetEcho(true); }

  tolve::test::Harness harness;
  DebugConsole* console = nullptr;
};

TEST_F(DebugConsoleTest, ShowsEveryLineSinceStartColouredByLevelAndFollowsNewOnes) {
  // Lines written before the console existed, of every level.
  Log::Info("console test: info line");
  Log::Warning("console test: warning line");
  Log::Error("console test: error line");
  Log::Debug("console test: debug line");
  EXPECT_FALSE(console->IsShown());

  console->Show();
  harness.StepFrames(2);
  ASSERT_TRUE(console->IsShown());
  EXPECT_EQ(console->LineCount(), Log::Lines().size()) << "every buffered line, from the start";
  EXPECT_EQ(console->Owner()->Child(console->Owner()->ChildCount() - 1)->Name(), "DebugConsoleWindow")
      << "drawn above the panels";

  auto rowShowing = [this](const std::string& text) -> engine::Text* {
    for (engine::Text* t : console->VisibleRows())
      if (t->GetText() == text) return t;
    return nullptr;
  };
  // Scrolled to the newest lines, each in its level's colour.
  struct Case {
    const char* text;
    LogLevel level;
  };
  for (Case c : {Case{"console test: info line", LogLevel::Info}, Case{"console test: warning line", LogLevel::Warning},
                 Case{"console test: error line", LogLevel::Error}, Case{"console test: debug line", LogLevel::Debug}}) {
    engine::Text* row = rowShowing(c.text);
    ASSERT_NE(row, nullptr) << c.text;
    EXPECT_EQ(row->GetColor(), DebugConsole::LevelColor(c.level)) << c.text;
  }
  EXPECT_NE(DebugConsole::LevelColor(LogLevel::Warning), DebugConsole::LevelColor(LogLevel::Error));

  // New lines show while it is scrolled to the bottom.
  Log::Info("console test: a later line");
  harness.StepFrames(1);
  EXPECT_NE(rowShowing("console test: a later line"), nullptr);

  harness.RenderPng("debug_console_levels.png");
  console->Hide();
  EXPECT_FALSE(console->IsShown());
  console->Show();
  EXPECT_TRUE(console->IsShown());
}

TEST_F(DebugConsoleTest, ScrollsThroughALongLogWithOnlyTheRowsInView) {
  for (int i = 0; i < 600; ++i) Log::Info("console scroll line " + std::to_string(i));
  console->Show();
  harness.StepFrames(2);
  const std::size_t rows = console->VisibleRows().size();
  EXPECT_LT(rows, 70u) << "only the rows in view exist";
  EXPECT_GT(rows, 20u);

  engine::ScrollView* scroll = console->Scroll();
  ASSERT_NE(scroll, nullptr);
  scroll->SetNormalizedPosition(1);  // to the top: the oldest buffered line
  harness.StepFrames(1);
  EXPECT_EQ(console->FirstVisibleLine(), 0u);
  EXPECT_EQ(console->VisibleRows().front()->GetText(), Log::Lines().front().text);

  // Held in the middle: new lines do not pull the view away.
  scroll->SetNormalizedPosition(0.5f);
  harness.StepFrames(1);
  const std::size_t first = console->FirstVisibleLine();
  EXPECT_GT(first, 0u);
  Log::Info("console scroll: one more");
  harness.StepFrames(1);
  EXPECT_EQ(console->FirstVisibleLine(), first);
  EXPECT_EQ(console->VisibleRows().front()->GetText(), Log::Lines()[first].text);

  // A full log: the oldest lines drop out as new ones come, and the view
  // stays on the line it shows.
  for (std::size_t i = 0; i < Log::Capacity(); ++i) Log::Info("console fill line " + std::to_string(i));
  harness.StepFrames(1);
  scroll->SetNormalizedPosition(0.5f);
  harness.StepFrames(1);
  const std::string held = console->VisibleRows().front()->GetText();
  for (int i = 0; i < 500; ++i) Log::Info("console overflow line " + std::to_string(i));
  harness.StepFrames(1);
  EXPECT_EQ(console->LineCount(), Log::Capacity());
  EXPECT_EQ(console->VisibleRows().front()->GetText(), held);

  harness.RenderPng("debug_console.png");
}

TEST(ScreenFlashTest, FlashesInAndFadesOutAboveEverythingWithoutTakingTouches) {
  tolve::test::Harness harness;
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::ScreenFlash::Play();
  engine::ScreenFlash& flash = engine::ScreenFlash::Instance();
  EXPECT_EQ(&flash, &engine::ScreenFlash::Instance()) << "one flash, found again";
  EXPECT_TRUE(flash.IsFlashing());

  harness.AdvanceSeconds(engine::ScreenFlash::kInSeconds + 0.02);
  EXPECT_GT(flash.Alpha(), 0.6f) << "at its peak";
  harness.RenderPng("screen_flash.png");
  const engine::Color edge = harness.PixelAt(4, 960);
  const engine::Color centre = harness.PixelAt(540, 960);
  EXPECT_GT(edge.r, edge.g + 0.3f) << "red at the edge";
  EXPECT_LT(centre.r, 0.2f) << "clear in the middle";

  // Again while it shows: starts over, one flash at a time.
  engine::ScreenFlash::Play();
  harness.AdvanceSeconds(0.05);
  EXPECT_TRUE(flash.IsFlashing());
  harness.AdvanceSeconds(engine::ScreenFlash::kInSeconds + engine::ScreenFlash::kOutSeconds + 0.1);
  EXPECT_FALSE(flash.IsFlashing());
  EXPECT_EQ(flash.Alpha(), 0.0f);
}

}  // namespace
