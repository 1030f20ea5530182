// Floating currency notices and toasts: where they start, how they move and
// fade, what they say, when they go, and that they never cover one another
// or a panel they do not belong to.

#include <algorithm>
#include <string>
#include <vector>

#include "core/controllers/ResourceManager.h"
#include "core/state/StateTexts.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

class NoticeTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    SavePlayer(false);
    StartGame();
  }
  std::vector<engine::SceneObject*> Named(std::string_view name) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* c : SafeArea()->Children())
      if (c->Name() == name && !c->IsBeingDestroyed()) out.push_back(c);
    return out;
  }
};

// Where a notice starts: its centre this far above the safe area's bottom.
constexpr float kNoticeStart = 700;
constexpr double kToastSlideSeconds = 0.2;

float Bottom(engine::SceneObject* area) { return area->GetTransform().LocalRect().y; }

bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(NoticeTest, ANoticeRisesFourTimesItsSpacingOverTwoSecondsFadingInTheSecond) {
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 25000), false);
  harness_->StepFixedSteps(25);
  auto notices = Named("CurrencyNotice");
  ASSERT_EQ(notices.size(), 1u);
  engine::Ref<engine::SceneObject> notice(notices[0]);
  engine::Transform& rect = notice->GetTransform();
  const float start = Bottom(SafeArea()) + kNoticeStart;
  // Its own height and a gap of 8 in every half second of its rise.
  const float rise = (rect.Size().y + 8) * 4;
  EXPECT_NEAR(rect.LocalPosition().y, start, 10);  // (its first step ran in this frame)
  EXPECT_EQ(notice->GetComponentInChildren<engine::Text>()->GetText(), "-Spirit Stones x" + Number(25000).ToString());
  harness_->AdvanceSeconds(1.0);
  EXPECT_NEAR(rect.LocalPosition().y, start + rise / 2, 10);  // linear
  EXPECT_NEAR(notice->GetComponentInChildren<engine::Text>()->Alpha(), 1.0f, 0.05f);
  harness_->AdvanceSeconds(0.5);  // fading, text and backing alike
  const float alpha = notice->GetComponentInChildren<engine::Text>()->Alpha();
  EXPECT_GT(alpha, 0.05f);
  EXPECT_LT(alpha, 0.6f);
  EXPECT_FLOAT_EQ(notice->GetComponent<engine::Image>()->Alpha(), alpha);
  harness_->AdvanceSeconds(0.55);
  EXPECT_FALSE(notice);
}

// A loss and gains of the same amount in a row, one every notice slot: at
// no frame of their lives does one notice touch another, so "-" is never
// read as "+".
TEST_F(NoticeTest, NoticesInARowNeverOverlapOneAnother) {
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 60), false);
  for (int i = 0; i < 5; ++i) Controller().QueueCurrencyNotice(C(Ids::kLingshi, 60), true);
  std::size_t mostAtOnce = 0;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    harness_->StepFixedSteps(1);
    auto notices = Named("CurrencyNotice");
    mostAtOnce = std::max(mostAtOnce, notices.size());
    for (std::size_t i = 0; i < notices.size(); ++i) {
      for (std::size_t j = i + 1; j < notices.size(); ++j) {
        ASSERT_FALSE(Overlap(notices[i]->GetTransform().WorldBounds(), notices[j]->GetTransform().WorldBounds()))
            << "frame " << frame << ": notices " << i << " and " << j;
      }
    }
  }
  EXPECT_GE(mostAtOnce, 4u) << "four notices in the air at once";
  EXPECT_TRUE(Named("CurrencyNotice").empty());
}

// A notice belongs to the screen in front when it was queued: when a panel
// has opened over that screen by the notice's turn, the notice is dropped
// (and the next one takes the slot); the main screen's gains are dropped
// while any panel is open over it, even one that claims no screen of its own.
TEST_F(NoticeTest, ANoticeWhoseScreenAPanelCoversIsDroppedNotDrawnOverThePanel) {
  WriteTestPanel("NoticeOver");
  DataController::CurrentPopup = PopupType::GameUI;
  Controller().QueueCurrencyNotice(C(Ids::kExp, 20), true);
  ResourceManager::Instance().OpenPopupObject("NoticeOver");  // claims no screen: the main screen stays current
  Controller().QueueCurrencyNotice(C(Ids::kExp, 20), true);   // an auto-tap's gain while it is open
  DataController::CurrentPopup = PopupType::DaoLv;
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 60), false);  // a spend of the panel in front
  harness_->StepFixedSteps(25);
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u) << "the two gains of the covered screen went";
  auto notices = Named("CurrencyNotice");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->GetComponentInChildren<engine::Text>()->GetText(), "-Spirit Stones x60");
  EXPECT_EQ(SafeAreaChildren().back(), "CurrencyNotice") << "over the panel it belongs to";

  // A panel opened after a spend of the panel below: the spend's notice goes.
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 60), false);
  ResourceManager::Instance().OpenPopupObject("NoticeOver");
  harness_->StepFixedSteps(25);
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
  EXPECT_EQ(Named("CurrencyNotice").size(), 1u) << "only the earlier one";
}

// Toasts: one shows at a time, sliding in along the bottom edge and
// holding there. A second waits until the first has been up 1.5 s, then
// pushes it out to the right; the two never overlap. The same message as
// the one showing starts it again, the same as one waiting is not added.
TEST_F(NoticeTest, ToastsShowOneAtATimeAlongTheBottomEdgeAndNeverOverlap) {
  const double start = engine::Time::GameTime();
  Controller().ShowToast("First");
  Controller().ShowToast("Second");
  Controller().ShowToast("Second");
  EXPECT_EQ(Controller().ToastTexts(), (std::vector<std::string>{"First", "Second"}));
  harness_->AdvanceSeconds(0.5);
  auto toasts = Named("Toast");
  ASSERT_EQ(toasts.size(), 1u);
  engine::Ref<engine::SceneObject> first(toasts[0]);
  const engine::RectF area = SafeArea()->GetTransform().WorldBounds();
  const engine::RectF at = first->GetTransform().WorldBounds();
  EXPECT_NEAR(first->GetTransform().LocalPosition().x, 0, 1);
  EXPECT_LT(at.y + at.h, area.y + area.h * 0.1f) << "along the bottom edge";

  Controller().ShowToast("First");  // again: it starts over, nothing is added
  const double restarted = engine::Time::GameTime();
  EXPECT_EQ(Controller().ToastTexts().size(), 2u);
  harness_->AdvanceSeconds(restarted + 1.4 - engine::Time::GameTime());
  EXPECT_EQ(Named("Toast").size(), 1u) << "the second still waits";

  engine::Ref<engine::SceneObject> second;
  while (first) {
    harness_->StepFrames(1);
    toasts = Named("Toast");
    if (toasts.size() == 2) {
      second = toasts[1];
      ASSERT_FALSE(Overlap(first->GetTransform().WorldBounds(), second->GetTransform().WorldBounds()));
    }
    ASSERT_LT(engine::Time::GameTime() - start, 3.0);
  }
  ASSERT_TRUE(second);
  const double shown = engine::Time::GameTime() - kToastSlideSeconds;
  EXPECT_EQ(second->GetComponentInChildren<engine::Text>()->GetText(), "Second");

  // The second holds still for two seconds after its slide, then fades for
  // two: 4.2 s in all.
  harness_->AdvanceSeconds(shown + 2.1 - engine::Time::GameTime());
  EXPECT_NEAR(second->GetTransform().WorldBounds().y, at.y, 1) << "it does not rise into the screen";
  EXPECT_NEAR(second->GetComponentInChildren<engine::Text>()->Alpha(), 1.0f, 0.05f);
  harness_->AdvanceSeconds(shown + 4.1 - engine::Time::GameTime());
  EXPECT_TRUE(second);
  harness_->AdvanceSeconds(0.2);
  EXPECT_FALSE(second);
  EXPECT_TRUE(Controller().ToastTexts().empty());
}

class NoticePicture : public NoticeTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

TEST_F(NoticePicture, AToastAndANotice) {
  Controller().ShowToast("Not enough Spirit Stones");
  Controller().QueueCurrencyNotice(C(Ids::kExp, 1280), true);
  harness_->StepFixedSteps(25);
  harness_->AdvanceSeconds(0.3);
  EXPECT_FALSE(harness_->RenderPng("controllers-toast-and-notice.png").empty());
}

// The save's notices are the longest toasts the game shows.
TEST_F(NoticePicture, TheLongestToasts) {
  Controller().ShowToast(std::string(StateTexts::kSavingStopped));
  harness_->AdvanceSeconds(0.3);
  EXPECT_FALSE(harness_->RenderPng("controllers-toast-saving-stopped.png").empty());
  harness_->AdvanceSeconds(4.5);  // that one is gone
  Controller().ShowToast(std::string(StateTexts::kSaveReadOnly));
  harness_->AdvanceSeconds(0.3);
  EXPECT_FALSE(harness_->RenderPng("controllers-toast-save-read-only.png").empty());
}

}  // namespace
}  // namespace tolve::test
