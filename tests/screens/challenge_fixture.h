#pragma once
// The duel screens on the game scene with the shipped assets: a returning
// player at a chosen place on the ladder, helpers to reach the three
// screens, to build an opponent of round numbers, to watch a rewarded video
// and to listen to the events the screens raise.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "screens/challenge/ChallengeListItem.h"
#include "screens/challenge/ChallengeListUI.h"
#include "screens/challenge/ChallengeResultUI.h"
#include "screens/challenge/ChallengeUI.h"
#include "tests/screens/FirstHourFixture.h"
#include "tests/screens/VideoSteps.h"

namespace tolve::test {

inline constexpr std::string_view kDuelPath = "Canvas/SafeArea/ChallengeUI";

class ChallengeTest : public FirstHourTest {
 protected:
  void SetUp() override {
    FirstHourTest::SetUp();
    popupClosed_ = DataController::PopupClosed.Add([this] { ++popupClosedCount; });
    listChanged_ = DataController::ChallengeListChanged.Add([this] { ++listChangedCount; });
  }
  void TearDown() override {
    DataController::PopupClosed.Remove(popupClosed_);
    DataController::ChallengeListChanged.Remove(listChanged_);
    FirstHourTest::TearDown();
  }

  // Starts the game for a player who has beaten `beaten` opponents.
  void StartAt(std::int32_t beaten) {
    PlayerInfo player = ReturningPlayer();
    player.challengeIndex = beaten;
    SaveAndStart(player);
  }

  // An opponent of round numbers that the table does not hold.
  static ChallengeData Opponent(std::int64_t hp, std::int64_t attack = 10, float clickDelay = 1.0f,
                                std::int64_t reward = 500) {
    ChallengeData d;
    d.id = "duel_testing";
    d.name = "Training Dummy";
    d.attack = Number(attack);
    d.clickDelay = clickDelay;
    d.hp = Number(hp);
    d.reward = Currency(std::string(Ids::kLingshi), Number(reward));
    return d;
  }
  static const ChallengeData& Row(std::size_t i) { return GlobalConfig::ChallengeConfig.at(i); }

  ChallengeListUI* List() { return Panel<ChallengeListUI>(Screens::kChallengeListUI); }
  ChallengeUI* Duel() { return Panel<ChallengeUI>(Screens::kChallengeUI); }
  ChallengeResultUI* Result() { return Panel<ChallengeResultUI>(Screens::kChallengeResultUI); }

  ChallengeUI* OpenDuel(const ChallengeData& opponent) {
    Controller().ShowChallenge(opponent);
    return Duel();
  }
  std::vector<ChallengeListItem*> Rows() {
    ChallengeListUI* list = List();
    if (!list || !list->itemParent) return {};
    std::vector<ChallengeListItem*> rows;
    for (engine::SceneObject* child : list->itemParent->Children()) {
      if (child->IsBeingDestroyed()) continue;
      if (auto* row = child->GetComponent<ChallengeListItem>()) rows.push_back(row);
    }
    return rows;
  }

  // Projectiles in flight or landing under a container.
  static std::size_t Shots(const engine::Ref<engine::SceneObject>& container) {
    std::size_t n = 0;
    if (engine::SceneObject* c = container.Get())
      for (engine::SceneObject* child : c->Children()) n += !child->IsBeingDestroyed();
    return n;
  }

  void LetTheVideoLoad() { tolve::test::LetTheVideoLoad(*harness_); }
  void WatchVideo() { WatchRewardedVideo(*harness_); }
  void CloseVideoEarly() { CloseRewardedVideoEarly(*harness_); }

  int popupClosedCount = 0;
  int listChangedCount = 0;

 private:
  engine::ListenerId popupClosed_ = 0;
  engine::ListenerId listChanged_ = 0;
};

}  // namespace tolve::test
