// The duel screen: its set-up, the start, the player's projectiles on taps
// of the duel area, the opponent's on its own clock, the hits on both bars
// with the low-health flash, and the one ending that opens the result.

#include <gtest/gtest.h>

#include <string>

#include "core/controllers/ResourceManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/MusicChannel.h"
#include "engine/debug/ScreenFlash.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/challenge/Bullet.h"
#include "tests/screens/challenge_fixture.h"

namespace tolve::test {
namespace {

float IconX(const engine::Ref<engine::SceneObject>& icon) { return icon->GetTransform().LocalPosition().x; }

class ChallengeDuelTest : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    StartAt(0);
  }
  // Taps the duel area; the cover, while it is up, takes the tap instead.
  void TapArena() { harness_->Tap(std::string(kDuelPath) + "/Arena/TapZone"); }
};

TEST_F(ChallengeDuelTest, SetUpFillsBothBarsWithTheOpponentsHitPointsBehindTheCover) {
  // Talent 100 doubles the tap: the duel shows the base tap as the
  // player's power, but hits with the full tap.
  DataController::SetAmount(Currency(std::string(Ids::kTianfu), Number(100)));
  const ChallengeData& opponent = Row(3);
  ChallengeUI* duel = OpenDuel(opponent);
  ASSERT_NE(duel, nullptr);

  EXPECT_EQ(DataController::CurrentPopup, PopupType::Challenge);
  EXPECT_FALSE(DataController::ChallengeRunning);
  EXPECT_TRUE(duel->lockImage->ActiveSelf());
  EXPECT_EQ(duel->progressImagePlayer->FillAmount(), 1.0f);
  EXPECT_EQ(duel->progressImageMatch->FillAmount(), 1.0f);
  EXPECT_EQ(IconX(duel->progressIconPlayer), 120.0f);
  EXPECT_EQ(IconX(duel->progressIconMatch), -120.0f);
  EXPECT_EQ(duel->fight.playerHp, opponent.hp);
  EXPECT_EQ(duel->fight.opponentHp, opponent.hp);
  EXPECT_EQ(duel->capacityTextPlayer->GetText(), "Power " + DataController::GetBaseClickExp().ToString());
  EXPECT_EQ(duel->capacityTextMatch->GetText(), "Power " + opponent.attack.ToString());

  engine::SpritePtr portrait =
      ResourceManager::Instance().LoadChallengeSprite(opponent.id, SpritePaths::kVariantSuffix);
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(duel->matchImage->GetSprite(), portrait);
  EXPECT_EQ(duel->matchImage->GetTransform().Size().x, portrait->NativeSize().x);
  EXPECT_EQ(duel->matchImage->GetTransform().Size().y, portrait->NativeSize().y);
  auto* barIcon = duel->progressIconMatch->GetComponent<engine::Image>();
  EXPECT_EQ(barIcon->GetSprite(), engine::Assets::LoadSprite("sprites/challenge/" + opponent.id + "_bar"));
  ASSERT_NE(barIcon->GetSprite(), nullptr);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ChallengeDuelTest, OnlyTapsOfARunningDuelFireAndEachHitsWithTheFullTap) {
  DataController::SetAmount(Currency(std::string(Ids::kTianfu), Number(100)));
  const Number tap = DataController::GetClickExp();
  ASSERT_EQ(tap, Number::MultiplyInt(DataController::GetBaseClickExp(), 2));
  ChallengeUI* duel = OpenDuel(Opponent(1000, 10, 5.0f));
  ASSERT_NE(duel, nullptr);
  Seconds(0.5);

  // Before the start: the cover takes the tap, and the tap event alone
  // fires nothing either.
  TapArena();
  DataController::ChallengeTapped.Raise();
  Seconds(0.5);
  EXPECT_EQ(Shots(duel->playerAttackTarget), 0u);
  EXPECT_EQ(duel->fight.opponentHp, Number(1000));

  ASSERT_TRUE(harness_->Tap(std::string(kDuelPath) + "/Cover/Start"));
  EXPECT_TRUE(DataController::ChallengeRunning);
  EXPECT_FALSE(duel->lockImage->ActiveSelf());
  TapArena();
  TapArena();
  EXPECT_EQ(Shots(duel->playerAttackTarget), 2u);
  Seconds(0.4);
  EXPECT_EQ(duel->fight.opponentHp, Number(1000) - Number::MultiplyInt(tap, 2));
  EXPECT_EQ(Shots(duel->playerAttackTarget), 0u);  // landed and gone
  EXPECT_EQ(duel->progressImageMatch->FillAmount(), 0.92f);

  duel->EndDuel(false);
  TapArena();
  DataController::ChallengeTapped.Raise();
  EXPECT_EQ(Shots(duel->playerAttackTarget), 0u);
}

TEST_F(ChallengeDuelTest, TheOpponentFiresEveryClickDelayFromTheStartWithItsAttack) {
  ChallengeUI* duel = OpenDuel(Opponent(1000, 30, 1.0f));
  ASSERT_NE(duel, nullptr);
  Seconds(3.0);  // nothing fires while the cover is up
  EXPECT_EQ(Shots(duel->bossAttackTarget), 0u);

  duel->StartChallenge();
  Seconds(0.95);
  EXPECT_EQ(Shots(duel->bossAttackTarget), 0u);
  Seconds(0.1);
  ASSERT_EQ(Shots(duel->bossAttackTarget), 1u);
  // It starts above the player and carries the attack down.
  engine::SceneObject* shot = duel->bossAttackTarget->Child(0);
  EXPECT_GT(shot->GetTransform().LocalPosition().y, 200.0f);
  EXPECT_EQ(shot->GetComponent<Bullet>()->target, 0);
  Seconds(0.3);
  EXPECT_EQ(duel->fight.playerHp, Number(970));
  Seconds(2.0);  // two more, at 2 s and 3 s
  EXPECT_EQ(duel->fight.playerHp, Number(910));
  EXPECT_EQ(duel->fight.opponentHp, Number(1000));
}

TEST_F(ChallengeDuelTest, StartingPlaysTheDuelMusicAndSwaysTheOpponentOnce) {
  ChallengeUI* duel = OpenDuel(Opponent(1000, 30, 1.0f));
  ASSERT_NE(duel, nullptr);
  duel->StartChallenge();
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgmChallenge");
  EXPECT_TRUE(engine::Tweens::IsTweening(duel->matchImage->GetTransform()));
  // A second press of the start control starts no second opponent task.
  duel->StartChallenge();
  Seconds(1.05);
  EXPECT_EQ(Shots(duel->bossAttackTarget), 1u);
}

// ---- Hits -------------------------------------------------------------------------------

struct HitCase {
  const char* name;
  std::int32_t side;
  std::int64_t damage;
  float fill;    // of the side hit
  float iconX;   // of the side hit
  bool ends;
  bool flashes;
};

class ChallengeHitTest : public ChallengeDuelTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ChallengeHitTest, AHitMovesItsSidesBarAndIcon) {
  const HitCase& c = GetParam();
  ChallengeUI* duel = OpenDuel(Opponent(1000, 10, 60.0f));
  ASSERT_NE(duel, nullptr);
  duel->StartChallenge();
  duel->ApplyHit(c.side, Number(c.damage));

  const bool playerHit = c.side == 0;
  engine::Image& bar = playerHit ? *duel->progressImagePlayer : *duel->progressImageMatch;
  const float iconX = IconX(playerHit ? duel->progressIconPlayer : duel->progressIconMatch);
  const Number& hp = playerHit ? duel->fight.playerHp : duel->fight.opponentHp;
  EXPECT_EQ(hp, Number(1000 - c.damage));
  EXPECT_FLOAT_EQ(bar.FillAmount(), c.fill);
  if (!c.ends) {
    EXPECT_NEAR(iconX, c.iconX, 1e-3);
  }
  EXPECT_EQ(!DataController::ChallengeRunning, c.ends);
  EXPECT_EQ(duel->Endings(), c.ends ? 1 : 0);
  EXPECT_EQ(engine::ScreenFlash::Instance().IsFlashing(), c.flashes);
  ChallengeResultUI* result = Result();
  EXPECT_EQ(result != nullptr, c.ends);
  if (result) {
    EXPECT_EQ(result->winObj->ActiveSelf() || result->winAgain->ActiveSelf(), !playerHit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hits, ChallengeHitTest,
    ::testing::Values(HitCase{"OpponentQuarter", 1, 250, 0.75f, -60.0f, false, false},
                      HitCase{"PlayerQuarter", 0, 250, 0.75f, 60.0f, false, false},
                      HitCase{"PlayerAtExactlyAFifth", 0, 800, 0.2f, -72.0f, false, false},
                      HitCase{"PlayerBelowAFifth", 0, 801, 0.199f, -72.24f, false, true},
                      HitCase{"OpponentLowNoFlash", 1, 900, 0.1f, 96.0f, false, false},
                      HitCase{"PlayerExactlyEmptied", 0, 1000, 0.0f, 0, true, false},
                      HitCase{"OpponentBelowZero", 1, 1500, 0.0f, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeDuelTest, HitsOfNoSideAndHitsBeforeTheStartAreIgnored) {
  ChallengeUI* duel = OpenDuel(Opponent(1000));
  ASSERT_NE(duel, nullptr);
  duel->ApplyHit(1, Number(500));
  duel->StartChallenge();
  duel->ApplyHit(2, Number(500));
  duel->ApplyHit(-1, Number(500));
  EXPECT_EQ(duel->fight.playerHp, Number(1000));
  EXPECT_EQ(duel->fight.opponentHp, Number(1000));
}

TEST_F(ChallengeDuelTest, EveryFurtherHitBelowAFifthFlashesAgain) {
  ChallengeUI* duel = OpenDuel(Opponent(1000, 10, 60.0f));
  ASSERT_NE(duel, nullptr);
  duel->StartChallenge();
  duel->ApplyHit(0, Number(850));
  EXPECT_TRUE(engine::ScreenFlash::Instance().IsFlashing());
  Seconds(1.0);
  ASSERT_FALSE(engine::ScreenFlash::Instance().IsFlashing());
  duel->ApplyHit(0, Number(10));
  EXPECT_TRUE(engine::ScreenFlash::Instance().IsFlashing());
  Seconds(1.0);
  // The opponent's low health is no warning for the player.
  duel->ApplyHit(1, Number(950));
  EXPECT_FALSE(engine::ScreenFlash::Instance().IsFlashing());
}

// ---- The end ------------------------------------------------------------------------------

TEST_F(ChallengeDuelTest, TheFirstEndingHitEndsTheDuelOnceAndLaterLandingsDoNothing) {
  ChallengeUI* duel = OpenDuel(Opponent(100, 10, 1.0f));
  ASSERT_NE(duel, nullptr);
  duel->StartChallenge();
  DataController::ChallengeTapped.Raise();  // a projectile in flight
  ASSERT_EQ(Shots(duel->playerAttackTarget), 1u);

  // Two ending hits in the same frame: one ending, one result screen.
  duel->ApplyHit(1, Number(100));
  duel->ApplyHit(1, Number(100));
  duel->ApplyHit(0, Number(100));
  EXPECT_EQ(duel->Endings(), 1);
  EXPECT_EQ(OpenPanels(Screens::kChallengeResultUI), 1u);
  EXPECT_EQ(duel->fight.opponentHp, Number(0));
  EXPECT_EQ(duel->fight.playerHp, Number(100));
  EXPECT_FALSE(DataController::ChallengeRunning);
  EXPECT_FALSE(engine::MusicChannel::Playing());
  EXPECT_FALSE(engine::Tweens::IsTweening(duel->matchImage->GetTransform()));

  // The projectile in flight lands without effect; the opponent fires no more.
  Seconds(2.5);
  EXPECT_EQ(duel->fight.opponentHp, Number(0));
  EXPECT_EQ(duel->fight.playerHp, Number(100));
  EXPECT_EQ(Shots(duel->bossAttackTarget), 0u);
  // The duel stays open beneath the result.
  EXPECT_TRUE(duel->IsOpen());
  EXPECT_EQ(OpenPanels(Screens::kChallengeResultUI), 1u);
}

TEST_F(ChallengeDuelTest, ADuelWonByTappingOpensTheResultOfAFirstWin) {
  const ChallengeData& first = Row(0);
  ChallengeUI* duel = OpenDuel(first);
  ASSERT_NE(duel, nullptr);
  Seconds(0.5);
  ASSERT_TRUE(harness_->Tap(std::string(kDuelPath) + "/Cover/Start"));
  // Enough power to win: a tap of a tenth of the opponent's hit points.
  DataController::SetAmount(Currency(std::string(Ids::kTianfu),
                                     Number(first.hp.rawValue * 10 / DataController::GetBaseClickExp().rawValue)));
  for (int i = 0; i < 12 && !Result(); ++i) {
    TapArena();
    Seconds(0.1);
  }
  Seconds(0.3);
  ChallengeResultUI* result = Result();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->FirstWin());
  EXPECT_EQ(result->titleText->GetText(), "Victory!");
  EXPECT_EQ(duel->Endings(), 1);
}

TEST_F(ChallengeDuelTest, TheDuelCanBeLeftBeforeItStarts) {
  ChallengeUI* duel = OpenDuel(Opponent(1000));
  ASSERT_NE(duel, nullptr);
  Seconds(0.5);
  ASSERT_TRUE(harness_->Tap(std::string(kDuelPath) + "/Cover/Close"));
  EXPECT_TRUE(duel->IsClosing());
  EXPECT_EQ(popupClosedCount, 1);
}

TEST_F(ChallengeDuelTest, ARunningDuelCannotBeLeft) {
  ChallengeUI* duel = OpenDuel(Opponent(1000));
  ASSERT_NE(duel, nullptr);
  duel->StartChallenge();
  // The close control sits on the cover, which has gone; pressed anyway, it
  // does nothing while the duel runs.
  EXPECT_FALSE(duel->closeButton->Owner()->ActiveInHierarchy());
  duel->closeButton->Click();
  EXPECT_TRUE(duel->IsOpen());
  EXPECT_EQ(popupClosedCount, 0);
}

}  // namespace
}  // namespace tolve::test
