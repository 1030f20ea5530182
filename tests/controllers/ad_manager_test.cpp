// Rewarded videos through the local stand-in: the bonus runs 0.2 s after
// the reward event and only when more than 5 s have passed since the
// request; one grant per video; a bonus whose screen is gone is dropped;
// failures are logged and grant nothing.

#include <string>

#include "core/controllers/AdManager.h"
#include "core/controllers/ServiceSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/services/RewardedVideoService.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

using engine::RewardedVideoService;

class AdTest : public ControllerTest {
 protected:
  // The game with a video loaded, under the given switches.
  void StartWithVideo(engine::RewardedVideoOptions options = {}) {
    // This replaces whatever load time the caller gave. With 0.1 s, the 0.2 s advanced below is
    // enough for the video to be ready.
    options.loadSeconds = 0.1f;
    // Set before the game is built, so that the first load already runs under these switches.
    RewardedVideoService::SetOptions(options);
    SavePlayer(false);
    StartGame();
    // The test listens to the service itself, beside AdManager. That lets it tell a reward event
    // that never came from one that came without a grant.
    rewards_ = engine::Subscription(RewardedVideoService::Rewarded(), [this](const engine::RewardedVideoInfo&) {
      rewardTimes_.push_back(engine::Time::RealTimeSinceStartup());
    });
    harness_->AdvanceSeconds(0.2);
    ASSERT_TRUE(RewardedVideoService::IsReady(Ads().placementId));
    // Stands for the screen that offers the video. The bonus is tied to it, and one test destroys
    // it while the video runs.
    owner_ = engine::SceneObject::Create("Offer", SafeArea());
    harness_->Runner().SetFrameSeconds(0.05);  // videos are long; 20 frames a second do
  }
  void TearDown() override {
    // The callback writes to this fixture, so the subscription ends before the base class takes
    // down the harness.
    rewards_.Reset();
    ControllerTest::TearDown();
  }
  // Valid only once the game scene has been built, since the scene creates the manager.
  AdManager& Ads() { return *AdManager::Instance(); }

  // Frames up to the real time given (short ones near it), the last one
  // ending exactly there.
  void AdvanceTo(double realTime) {
    while (engine::Time::RealTimeSinceStartup() < realTime) {
      const double left = realTime - engine::Time::RealTimeSinceStartup();
      // The last frame is cut to what is left, so the clock does not overshoot. With 1.13 s to go:
      // three frames of 0.25 leave 0.38, seven of 0.05 leave 0.03, and one of 0.03 ends it.
      harness_->Runner().Frame(left > 0.5 ? 0.25 : left > 0.05 ? 0.05 : left);
    }
  }
  // A bonus that counts its runs and keeps the time of the last.
  std::function<void()> Bonus() {
    return [this] {
      ++grants_;
      grantTime_ = engine::Time::RealTimeSinceStartup();
    };
  }

  // Owned by the scene, not by the fixture; not to be used after Destroy.
  engine::SceneObject* owner_ = nullptr;
  engine::Subscription rewards_;
  std::vector<double> rewardTimes_;
  int grants_ = 0;
  double grantTime_ = 0;
};

struct TimingCase {
  const char* name;
  float rewardAt;  // seconds after the request
  bool grants;
};

class VideoTiming : public AdTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(VideoTiming, TheBonusRunsOnlyWhenTheGrantComesMoreThanFiveSecondsAfterTheRequest) {
  const TimingCase c = GetParam();
  engine::RewardedVideoOptions options;
  options.rewardAtSeconds = c.rewardAt;
  StartWithVideo(options);
  // Taken with no frame between it and the request, so both times in the table count from the same
  // moment.
  const double requested = engine::Time::RealTimeSinceStartup();
  Ads().ShowRewardedVideo(*owner_, Bonus());
  ASSERT_TRUE(RewardedVideoService::IsShowing());

  AdvanceTo(requested + c.rewardAt);
  // An ASSERT, because the lines below index the first entry.
  ASSERT_EQ(rewardTimes_.size(), 1u);
  EXPECT_EQ(grants_, 0);  // never at the event itself
  AdvanceTo(rewardTimes_[0] + 0.2);
  // One frame past the delay, for the refused cases too. A grant that came only in this frame
  // would be 0.05 s late and fail the time check below.
  harness_->Runner().Frame(0.05);
  EXPECT_EQ(grants_, c.grants ? 1 : 0);
  if (c.grants) {
    EXPECT_NEAR(grantTime_ - rewardTimes_[0], 0.2, 1e-6);
  }
  // A further second shows that no bonus comes late or twice.
  harness_->AdvanceSeconds(1);
  EXPECT_EQ(grants_, c.grants ? 1 : 0);
}

// The cases sit around the limit, counting the 0.2 s delay: 4.8 + 0.2 is 5.0, which is not more
// than 5, while 4.81 + 0.2 is 5.01 and grants. The names use underscores because a test name
// cannot hold a dot.
INSTANTIATE_TEST_SUITE_P(Table, VideoTiming,
                         ::testing::Values(TimingCase{"At4_7", 4.7f, false}, TimingCase{"At4_8", 4.8f, false},
                                           TimingCase{"At4_81", 4.81f, true}, TimingCase{"At5_0", 5.0f, true},
                                           TimingCase{"At30", 30.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, ADuplicateRewardEventGrantsOnce) {
  engine::RewardedVideoOptions options;
  options.duplicateReward = true;
  StartWithVideo(options);
  Ads().ShowRewardedVideo(*owner_, Bonus());
  harness_->AdvanceSeconds(options.videoSeconds + 2);
  // Both events did reach the listeners, so it is the manager that holds the bonus to one run.
  EXPECT_EQ(rewardTimes_.size(), 2u);
  EXPECT_EQ(grants_, 1);
  EXPECT_FALSE(Ads().HasPendingReward());
}

TEST_F(AdTest, ARewardAfterTheOfferingScreenWasDestroyedIsDropped) {
  StartWithVideo();
  Ads().ShowRewardedVideo(*owner_, Bonus());
  harness_->AdvanceSeconds(2);
  // Two seconds in, before the reward is due. The event still arrives, as the count below shows,
  // so the missing grant comes from the lost owner and not from a video cut short.
  engine::Destroy(owner_);
  harness_->AdvanceSeconds(8);
  EXPECT_EQ(rewardTimes_.size(), 1u);
  EXPECT_EQ(grants_, 0);
  EXPECT_FALSE(Ads().HasPendingReward());
  EXPECT_TRUE(Logged("dropped", engine::LogLevel::Warning));
}

TEST_F(AdTest, OfTwoRequestsInARowOnlyTheSecondBonusCanRun) {
  StartWithVideo();
  int first = 0;
  Ads().ShowRewardedVideo(*owner_, [&] { ++first; });
  // The failed request still replaces the waiting bonus, so when the first video pays out, it is
  // the second bonus that runs.
  Ads().ShowRewardedVideo(*owner_, Bonus());  // the first video is still showing: play failed
  harness_->AdvanceSeconds(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(grants_, 1);
  EXPECT_TRUE(Logged("busy", engine::LogLevel::Error));
}

TEST_F(AdTest, ClosingTheVideoEarlyGrantsNothingAndTheNextVideoLoads) {
  StartWithVideo();
  Ads().ShowRewardedVideo(*owner_, Bonus());
  harness_->AdvanceSeconds(3);
  auto* screen = engine::SceneObject::FindByPath("RewardedVideo")->GetComponent<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(harness_->Tap("RewardedVideo/Close"));
  // Long enough to pass the moment the reward would have come, and for the next video to load
  // after the close.
  harness_->AdvanceSeconds(8);
  EXPECT_FALSE(RewardedVideoService::IsShowing());
  EXPECT_TRUE(rewardTimes_.empty());
  EXPECT_EQ(grants_, 0);
  EXPECT_TRUE(RewardedVideoService::IsReady(Ads().placementId));
}

// StartWithVideo cannot be used here, because it requires a loaded video. The controller's own
// object serves as the owner instead, so a dropped bonus cannot explain the missing grant.
TEST_F(AdTest, ShowingWithNothingLoadedRaisesThePlayFailure) {
  engine::RewardedVideoOptions options;
  options.noFill = true;
  options.loadSeconds = 0.1f;
  RewardedVideoService::SetOptions(options);
  SavePlayer(false);
  StartGame();
  harness_->AdvanceSeconds(0.5);
  EXPECT_TRUE(Logged("no_fill", engine::LogLevel::Error));
  int grants = 0;
  AdManager::Instance()->ShowRewardedVideo(*Controller().Owner(), [&] { ++grants; });
  EXPECT_FALSE(RewardedVideoService::IsShowing());
  EXPECT_FALSE(Logged("not_ready"));  // reported later, not inside the call
  harness_->StepFrames(1);
  EXPECT_TRUE(Logged("not_ready", engine::LogLevel::Error));
  harness_->AdvanceSeconds(10);
  EXPECT_EQ(grants, 0);
}

TEST_F(AdTest, AnInitialisationFailureIsLoggedAndQuitsTheGame) {
  engine::RewardedVideoOptions options;
  options.failInit = true;
  RewardedVideoService::SetOptions(options);
  SavePlayer(false);
  BuildGame();
  // Handlers are registered only after a successful initialisation, so the last check of this test
  // expects none.
  EXPECT_FALSE(engine::Application::QuitRequested());  // later, not inside the call
  harness_->StepFrames(1);
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_TRUE(Logged(AdTexts::kInitFailurePrefix, engine::LogLevel::Error));
  EXPECT_FALSE(AdManager::Instance()->HandlersRegistered());
}

TEST_F(AdTest, TheCredentialsComeFromTheSettingsAndNeverReachTheLog) {
  StartWithVideo();
  const AdSettings settings = ServiceSettings::Ads();
  // An empty key would be found in every line, and the search of the log below would fail without
  // any leak.
  EXPECT_FALSE(settings.appKey.empty());
  EXPECT_EQ(Ads().appId, settings.appId);
  EXPECT_EQ(Ads().appKey, settings.appKey);
  Ads().ShowRewardedVideo(*owner_, Bonus());
  harness_->AdvanceSeconds(9);
  // The search means something only after a whole video, from request to grant, has had its chance
  // to log.
  ASSERT_EQ(grants_, 1);
  const AccountSettings account = ServiceSettings::Account();
  for (const engine::LogLine& line : log_) {
    EXPECT_EQ(line.text.find(settings.appKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(account.clientToken), std::string::npos) << line.text;
  }
}

TEST_F(AdTest, AnEnvironmentVariableReplacesASetting) {
  // Set after SetUp and still seen, so the settings look at the environment when they are asked
  // for. No game is needed.
  Keep("TOLVE_AD_PLACEMENT_ID", "placement_from_env");
  EXPECT_EQ(ServiceSettings::Ads().placementId, "placement_from_env");
}

class VideoPicture : public AdTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

TEST_F(VideoPicture, TheVideoStandIn) {
  StartWithVideo();
  Ads().ShowRewardedVideo(*owner_, Bonus());
  harness_->AdvanceSeconds(3.2);
  // The text depends on the 3.2 s above and on the default reward time; change them together.
  EXPECT_EQ(harness_->TextOf("RewardedVideo/Countdown"), "Reward in 5 s");
  EXPECT_FALSE(harness_->RenderPng("controllers-video-stand-in.png").empty());
}

}  // namespace
}  // namespace tolve::test
