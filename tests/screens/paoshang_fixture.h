#pragma once
// The game scene with the shipped tables and screens, for the tests of the
// trade run and the holdings: a returning player past the tutorial on the
// main screen, with helpers to open the trade screen, set up a run and find
// the popups it opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/core/Runtime.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangTexts.h"
#include "screens/traderun/PaoShangUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {

class TradeRunTest : public FirstHourTest {
 protected:
  void SetUp() override {
    FirstHourTest::SetUp();
    sfx_ = AudioController::SfxRequested.Add([this](SfxType cue) { sfx_played_.push_back(cue); });
  }
  void TearDown() override {
    AudioController::SfxRequested.Remove(sfx_);
    FirstHourTest::TearDown();
  }

  // A returning player past the tutorial, on the main screen.
  void StartOnMainScreen(const PlayerInfo& player = ReturningPlayer()) {
    SaveAndStart(player);
    Seconds(0.2);
  }
  // The trade screen, opened as the main screen's button opens it.
  PaoShangUI* OpenTrade() {
    auto* screen = Open<PaoShangUI>(Screens::kPaoShangUI);
    harness_->StepFrames(1);
    return screen;
  }
  PaoShangUI* Trade() { return Panel<PaoShangUI>(Screens::kPaoShangUI); }
  static PaoShangInfo& Run() { return DataController::PaoShang; }

  // A run in progress as a start begins it, without the popup: the permit
  // is not touched.
  static void StartRun() {
    PaoShangRun::StartRun(Run());
    DataController::PaoShangStarted.Raise();
  }
  // This year's market, replaced by the given entries.
  static void SetMarket(std::vector<paoShangItem> items) { Run().items = std::move(items); }
  static paoShangItem Entry(std::string id, std::int64_t price, std::string_view tag = PriceTags::kNormal) {
    std::string name;
    for (const PaoShangItemData& row : GlobalConfig::PaoShangItemConfig)
      if (row.id == id) name = row.name;
    return paoShangItem(std::move(id), std::move(name), Number(price), std::string(tag));
  }
  static paoShangLot Lot(std::string id, std::int64_t price, std::int32_t count) {
    return std::make_shared<paoShangGeted>(Entry(std::move(id), price), count);
  }

  // Children of a row container that are not being destroyed.
  static std::vector<engine::SceneObject*> Rows(engine::SceneObject* content) {
    std::vector<engine::SceneObject*> out;
    if (!content) return out;
    for (engine::SceneObject* c : content->Children())
      if (!c->IsBeingDestroyed()) out.push_back(c);
    return out;
  }

  // The toast on screen now and those waiting behind it.
  std::vector<std::string> Toasts() { return Controller().ToastTexts(); }
  bool Toasted(std::string_view text) {
    for (const std::string& t : Toasts())
      if (t == text) return true;
    return false;
  }
  int Played(SfxType cue) const {
    int n = 0;
    for (SfxType s : sfx_played_) n += s == cue;
    return n;
  }

  // Watches the rewarded video that a button asked for to its reward,
  // closes it and waits for the grant.
  void WatchVideo() {
    Seconds(8.6);
    auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->RewardSent());
    screen->CloseVideo();
    Seconds(0.4);
  }

  std::vector<SfxType> sfx_played_;
  engine::ListenerId sfx_ = 0;
};

}  // namespace tolve::test
