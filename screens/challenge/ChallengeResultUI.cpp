/*
 * Shows how a duel ended and pays the reward of a first win. Setup stores the verdict in victory
 * and picks one of three views. Both reward buttons lead to Grant, the video one by way of
 * GrantVideoReward, and Grant opens the reward popup, whose closing calls OnRewardClosed. Leaving
 * the screen also closes the duel beneath it.
 */
#include "screens/challenge/ChallengeResultUI.h"

#include <functional>
#include <string>
#include <utility>

#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/challenge/ChallengeTexts.h"
#include "screens/reward/RewardTexts.h"

namespace TOLVE {

namespace {

void Show(engine::SceneObject* view, bool shown) {
  if (view) view->SetActive(shown);
}

}  // namespace

void ChallengeResultUI::OnCreate() {
  engine::Ref<ChallengeResultUI> self(this);
  // listen takes self by reference because it is used only during this call; the inner listener
  // outlives it and so holds its own copy.
  auto listen = [&self](engine::Button* button, void (ChallengeResultUI::*action)()) {
    if (!button) return;
    button->AddListener([self, action] {
      if (ChallengeResultUI* panel = self.Get()) (panel->*action)();
    });
  };
  listen(normalRewardButton.Get(), &ChallengeResultUI::GetNormalReward);
  listen(videoRewardButton.Get(), &ChallengeResultUI::GetVideoReward);
  listen(loseCloseButton.Get(), &ChallengeResultUI::Close);
  listen(winAgainCloseButton.Get(), &ChallengeResultUI::Close);
  // A first win has no close control: the reward is taken with one of its
  // two buttons.
  AddBackControl(loseCloseButton.Get());
  AddBackControl(winAgainCloseButton.Get());
}

void ChallengeResultUI::Setup(bool win, const ChallengeData& opponent, Popup* duel) {
  data = opponent;
  duelPanel = duel;
  // Reset first, so a loss does not keep the verdict of an earlier Setup.
  victory = ChallengeRules::Victory();
  if (!win) {
    if (titleText) titleText->SetText(std::string(ChallengeTexts::kLoseTitle));
    Show(winObj.Get(), false);
    Show(winAgain.Get(), false);
    Show(loseObj.Get(), true);
    return;
  }
  if (titleText) titleText->SetText(std::string(ChallengeTexts::kWinTitle));
  // The verdict is stored instead of being asked for again, because taking the reward moves the
  // ladder on and the opponent would then count as beaten.
  victory = ChallengeRules::VictoryOver(data);
  if (victory.firstWin) {
    Show(winObj.Get(), true);
    Show(winAgain.Get(), false);
    Show(loseObj.Get(), false);
    if (rewardText) rewardText->SetText(engine::Format(ChallengeTexts::kResultRewardFormat, data.reward.count.ToString()));
  } else {
    Show(winAgain.Get(), true);
    Show(winObj.Get(), false);
    Show(loseObj.Get(), false);
  }
}

void ChallengeResultUI::GetNormalReward() { Grant(false); }

void ChallengeResultUI::GetVideoReward() {
  // Checked before the video starts, so the player does not watch one that can no longer pay.
  if (!victory.firstWin || victory.rewarded || IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("duel result: no ad manager for the video");
    return;
  }
  engine::Ref<ChallengeResultUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (ChallengeResultUI* panel = self.Get()) panel->GrantVideoReward();
  });
}

void ChallengeResultUI::GrantVideoReward() {
  // Checked again because the normal reward may have been taken, or the screen may have begun to
  // close, while the video ran.
  if (!victory.firstWin || victory.rewarded || IsClosing()) return;
  Grant(true);
}

void ChallengeResultUI::Grant(bool withVideo) {
  if (IsClosing()) return;
  const ChallengeRules::RewardResult taken =
      withVideo ? ChallengeRules::TakeVideoReward(victory) : ChallengeRules::TakeReward(victory);
  // A refused claim opens no popup and leaves the screen as it is.
  if (!taken.result) return;
  // Read from the claim and not from data, since the video multiplies the reward: a listed 100
  // with a drawn factor of 4 is shown as 400. The reference points into the local result, so the
  // text is formatted here and the callback does not capture it.
  const Number& amount = taken.granted.count;

  engine::Ref<ChallengeResultUI> self(this);
  auto closed = [self] {
    if (ChallengeResultUI* panel = self.Get()) panel->OnRewardClosed();
  };
  if (GameController* controller = GameController::Instance()) {
    controller->ShowReward(RewardType::lingshi, std::string(Ids::kLingshi),
                           engine::Format(RewardTexts::kRewardContentFormat, amount.ToString()), std::move(closed));
  } else {
    engine::Log::Error("duel result: no scene controller to show the reward");
    // No popup will report its closing in this case, so the last step is run directly; otherwise
    // the list would not redraw and the screen would stay.
    closed();
  }
}

void ChallengeResultUI::OnRewardClosed() {
  // Raised before Close, so the rows are told of the new standing before this screen and the duel
  // begin to go.
  DataController::ChallengeListChanged.Raise();
  Close();
}

// The music and the duel are handled here and not in the button handlers, so a loss, a repeat win
// and a paid reward all get the same ending.
void ChallengeResultUI::OnClosing() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(BgmType::bgm);
  if (Popup* duel = duelPanel.Get()) duel->Close();
}

}  // namespace TOLVE
