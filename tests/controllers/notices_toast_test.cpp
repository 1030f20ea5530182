// Floating currency notices and toasts: where they start, how they move and
// fade, what they say, and when they go.

#include <string>
#include <vector>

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

TEST_F(NoticeTest, ANoticeRisesFrom300To500AndIsGoneAfterTwoSeconds) {
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 25000), false);
  harness_->StepFixedSteps(25);
  auto notices = Named("CurrencyNotice");
  ASSERT_EQ(notices.size(), 1u);
  engine::Ref<engine::SceneObject> notice(notices[0]);
  engine::Transform& rect = notice->GetTransform();
  EXPECT_NEAR(rect.LocalPosition().y, 300, 3);  // (its first step ran in this frame)
  EXPECT_EQ(notice->GetComponentInChildren<engine::Text>()->GetText(), "-Spirit Stones x" + Number(25000).ToString());
  harness_->AdvanceSeconds(1.0);
  EXPECT_NEAR(rect.LocalPosition().y, 400, 3);  // linear
  EXPECT_NEAR(notice->GetComponentInChildren<engine::Text>()->Alpha(), 1.0f, 0.05f);
  harness_->AdvanceSeconds(0.5);  // fading, text and backing alike
  const float alpha = notice->GetComponentInChildren<engine::Text>()->Alpha();
  EXPECT_GT(alpha, 0.05f);
  EXPECT_LT(alpha, 0.6f);
  EXPECT_FLOAT_EQ(notice->GetComponent<engine::Image>()->Alpha(), alpha);
  harness_->AdvanceSeconds(0.55);
  EXPECT_FALSE(notice);
}

TEST_F(NoticeTest, TwoToastsATenthApartBothShowAndEachGoesAfterItsOwnFourPointTwoSeconds) {
  const double start = engine::Time::GameTime();
  Controller().ShowToast("First");
  harness_->AdvanceSeconds(0.1);
  Controller().ShowToast("Second");
  auto toasts = Named("Toast");
  ASSERT_EQ(toasts.size(), 2u);
  engine::Ref<engine::SceneObject> first(toasts[0]), second(toasts[1]);
  EXPECT_EQ(first->GetComponentInChildren<engine::Text>()->GetText(), "First");
  EXPECT_EQ(second->GetComponentInChildren<engine::Text>()->GetText(), "Second");
  EXPECT_NEAR(second->GetTransform().LocalPosition().x, -1000, 1);

  harness_->AdvanceSeconds(0.15);  // the first has slid in, the second not yet
  EXPECT_NEAR(first->GetTransform().LocalPosition().x, 0, 1);
  EXPECT_LT(second->GetTransform().LocalPosition().x, -1);
  harness_->AdvanceSeconds(2.0);  // both rising
  EXPECT_GT(first->GetTransform().LocalPosition().y, 150);

  const auto until = [&](double t) { harness_->AdvanceSeconds(start + t - engine::Time::GameTime()); };
  until(4.15);
  EXPECT_TRUE(first);
  until(4.25);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  until(4.35);
  EXPECT_FALSE(second);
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
