#pragma once
// Steps of a rewarded video on the headless game scene, for the screens
// that offer a bonus for watching one.

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/services/RewardedVideoScreen.h"
#include "tests/support/Harness.h"

namespace tolve::test {

// The ad service loads its first video half a second after start-up.
inline void LetTheVideoLoad(Harness& h) { h.AdvanceSeconds(1.0); }

// Watches the video that is showing to its reward, closes it and waits for
// the grant (0.2 s after the reward).
inline void WatchRewardedVideo(Harness& h) {
  h.AdvanceSeconds(8.6);
  auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr) << "no video is showing";
  ASSERT_TRUE(screen->RewardSent());
  screen->CloseVideo();
  h.AdvanceSeconds(0.4);
}

// Closes the video that is showing before its reward, and waits well past
// the time a grant would have come.
inline void CloseRewardedVideoEarly(Harness& h) {
  h.AdvanceSeconds(2.0);
  auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr) << "no video is showing";
  ASSERT_FALSE(screen->RewardSent());
  screen->CloseVideo();
  h.AdvanceSeconds(9.0);
}

}  // namespace tolve::test
