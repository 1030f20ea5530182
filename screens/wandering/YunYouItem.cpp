/*
 * Draws one trip row and turns its button presses into calls to the wandering rules. Setup stores
 * the record and the table index; from then on the redraws ask the rules for a fresh offer through
 * TripOffer instead of keeping trip state here. Events subscribed in OnCreate redraw just the part
 * they touch, and OnUpdate redraws the countdown once a second. Index stays -1 until Setup, and
 * the handlers and redraws rely on that to do nothing too early.
 */
#include "screens/wandering/YunYouItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/amount/Currency.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowIcons.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/main/GameUITexts.h"
#include "screens/reward/RewardTexts.h"
#include "screens/wandering/YunYouTexts.h"

namespace TOLVE {

namespace {

// The extra-drop button rocks about z: 1 s swings of 5 degrees, fading out,
// back and forth for as long as it shows.
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeDegrees = 5.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

// Switches an object only when its state differs.
void ShowObject(engine::SceneObject* object, bool show) {
  if (object && object->ActiveSelf() != show) object->SetActive(show);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// Removes every trailing copy of the separator.
void TrimTrailing(std::string& text, std::string_view separator) {
  // An empty separator would match at the end of any text while cutting nothing, so the loop below
  // would never finish.
  if (separator.empty()) return;
  while (text.size() >= separator.size() &&
         std::string_view(text).substr(text.size() - separator.size()) == separator) {
    // With the separator ", " the text "a, , " is cut to "a, " and then to "a".
    text.resize(text.size() - separator.size());
  }
}

}  // namespace

// ---- Life cycle ------------------------------------------------------------------

void YunYouItem::OnCreate() {
  // A paid round may also have left an extra drop.
  yunYouChanged_ = engine::Subscription(DataController::YunYouChanged, [this] {
    RefreshState();
    RefreshExtraDrop();
  });
  // The trip opens as soon as the realm reaches its level, not only when the
  // page is built again.
  const auto unlockChanged = [this](const Currency& c) {
    // The subscription starts in OnCreate, before Setup has filled data, so an event that arrives
    // in between must be ignored.
    if (index >= 0 && c.currency == data.unlock.currency) RefreshLock();
  };
  // A balance can be announced as set or as changed; the lock listens to both so that neither way
  // of reaching the realm level is missed.
  unlockSet_ = engine::Subscription(DataController::CurrencySet, unlockChanged);
  unlockChanged_ = engine::Subscription(DataController::CurrencyChanged, unlockChanged);
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    // A balance affects only whether the price can be paid, so the start button is redrawn and the
    // texts are left alone.
    if (index >= 0 && currency == data.cost.currency) RefreshStartLook();
  });
  buttons_.Add(startYunyouBtn.Get(), [this] { OnYunYouClick(); });
  buttons_.Add(specialRewardBtn.Get(), [this] { GetExtraDrop(); });
  buttons_.Add(count1Btn.Get(), [this] { OnCountBtnClick(1); });
  buttons_.Add(count10Btn.Get(), [this] { OnCountBtnClick(10); });
  buttons_.Add(count100Btn.Get(), [this] { OnCountBtnClick(100); });
}

void YunYouItem::OnDestroy() {
  // Every handler captures this row, so none of them may outlive it.
  yunYouChanged_.Reset();
  unlockSet_.Reset();
  unlockChanged_.Reset();
  balances_.Clear();
  buttons_.Clear();
}

// The first showing comes inside the row's instantiation, before Setup.
void YunYouItem::OnShow() {
  if (index < 0) return;
  RefreshState();
  RefreshExtraDrop();
  RefreshLock();
}

// The timer restarts from zero and drops any overshoot. With frames of 0.4 s it reads 0.4, 0.8 and
// 1.2; the third frame redraws, and the next second counts from 0. Between redraws the row asks
// for a frame only when the second is due, for example in 0.6 s when the timer stands at 0.4.
void YunYouItem::OnUpdate(float dt) {
  refreshTimer += dt;
  if (refreshTimer >= 1.0f) {
    RefreshState();
    refreshTimer = 0;
  }
  // The countdown's next second.
  engine::FramePacing::RequestFrameIn(1.0f - refreshTimer);
}

// ---- Set-up ----------------------------------------------------------------------

void YunYouItem::Setup(const YunYouData& row, std::int32_t rowIndex) {
  data = row;
  // The index must be in place before the refreshes below, because TripOffer answers with an empty
  // offer while it is negative.
  index = rowIndex;
  refreshTimer = 0;
  SetText(nameText, data.name);
  SetCurrencyIcon(costIcon, data.cost.currency);

  RefreshCost();
  RefreshState();
  RefreshExtraDrop();
  RefreshLock();
}

YunYouRules::Offer YunYouItem::TripOffer() const {
  // Casting -1 to size_t would give a huge index, so the rules are not asked before Setup. The
  // drawing methods recognise the empty offer by its found flag.
  if (index < 0) return {};
  return YunYouRules::Query(static_cast<std::size_t>(index));
}

void YunYouItem::RefreshLock() {
  const bool locked = TripOffer().locked;
  ShowObject(lockObj.Get(), locked);
  // The text is written only while the lock shows; an open trip keeps whatever the hidden text
  // last said.
  if (!locked) return;
  const auto& levels = GlobalConfig::LevelConfig;
  const auto realm = std::find_if(levels.begin(), levels.end(), [this](const LevelData& l) { return IsUnlockLevel(l); });
  // An unlock that names no realm still says what it waits for.
  const std::string name = realm != levels.end() ? realm->name
                                                 : std::string(MainScreenTexts::kLevelPrefix) + data.unlock.count.ToString();
  SetText(lockText, engine::Format(Texts::kUnlockRealmFormat, name));
}

// The match is exact: an unlock count of 12 finds the realm of level 12 but not that of 13. A
// count that falls between two listed levels therefore finds no realm, and RefreshLock falls back
// to the level prefix and the number.
bool YunYouItem::IsUnlockLevel(const LevelData& level) const { return Number(level.level) == data.unlock.count; }

// ---- Drawing ---------------------------------------------------------------------

void YunYouItem::RefreshCost() {
  const YunYouRules::Offer offer = TripOffer();
  if (!offer.found) return;
  // The rules own the choice of rounds; this copy is taken from the offer each time and never set
  // by a click directly.
  rounds = offer.rounds;
  // All three are enabled first so that the previous choice becomes pressable again, then the
  // current one is switched off. With 10 rounds chosen, 1 and 100 can be pressed; a number other
  // than 1, 10 or 100 leaves all three enabled.
  SetInteractable(count1Btn, true);
  SetInteractable(count10Btn, true);
  SetInteractable(count100Btn, true);
  if (rounds == 100) {
    SetInteractable(count100Btn, false);
  } else if (rounds == 10) {
    SetInteractable(count10Btn, false);
  } else if (rounds == 1) {
    SetInteractable(count1Btn, false);
  }

  // The listed amounts, without the charm bonus the rounds will pay.
  std::string text(Texts::kBlank);
  for (const Currency& reward : offer.rewards) {
    text += reward.GetDisplayName();
    text += Texts::kNameAmountSeparator;
    text += reward.count.ToString();
    text += YunYouTexts::kListSeparator;
  }
  TrimTrailing(text, YunYouTexts::kListSeparator);
  SetText(rewardText, std::move(text));
  SetText(costText, offer.price.count.ToString());
  // Another number of rounds means another price, so whether the balance covers it has to be
  // judged again.
  RefreshStartLook();
}

void YunYouItem::RefreshStartLook() {
  const YunYouRules::Offer offer = TripOffer();
  engine::Button* start = startYunyouBtn.Get();
  if (!offer.found || !start) return;
  PriceButton::ApplyLook(start->Owner(), YunYouTexts::kStartSprite, offer.affordable);
}

// Called from Setup, on showing, once a second, after a start and after each finished round, so it
// must stay cheap and give the same picture when nothing has changed.
void YunYouItem::RefreshState() {
  const YunYouRules::Offer offer = TripOffer();
  if (!offer.found) return;
  // The start button and the running mark take turns: one shows exactly when the other is hidden.
  if (engine::Button* start = startYunyouBtn.Get()) ShowObject(start->Owner(), !offer.running);
  ShowObject(yunyouIngBtn.Get(), offer.running);
  if (offer.running) {
    SetText(remainTimeText, engine::Format(YunYouTexts::kSecondsLeftFormat, offer.secondsLeft));
    SetText(remainCountText, engine::Format(YunYouTexts::kRoundsLeftFormat, offer.roundsLeft));
  }

  // The tutorial is asked on every redraw, also while the trip runs. The found check above has
  // already turned away a row without an index, so the cast is valid here.
  if (YunYouRules::ReachFirstTrip(static_cast<std::size_t>(index))) {
    GameController* controller = GameController::Instance();
    engine::Button* start = startYunyouBtn.Get();
    if (controller && start) controller->ShowTutorialHighlight(start->Owner());
  }
}

void YunYouItem::RefreshExtraDrop() {
  engine::Button* button = specialRewardBtn.Get();
  const YunYouRules::Offer offer = TripOffer();
  if (!offer.found || !button) return;
  const bool show = offer.extraDrop > Number(0);
  ShowObject(button->Owner(), show);
  engine::Transform& rect = button->GetTransform();
  // A button that already rocks goes on rocking: each paid round redraws it.
  if (show && engine::Tweens::IsTweening(rect)) return;
  // The shake is stopped before the angle is reset below; in the other order a shake still running
  // could tilt the button again.
  engine::Tweens::Kill(rect);
  if (!show) {
    // A hidden button does not rock on out of sight.
    rect.SetLocalRotationZ(0);
    return;
  }
  // The loop has no end of its own: it lasts until a later call finds no drop and reaches the Kill
  // above.
  engine::Tweens::ShakeRotation(rect, kShakeSeconds, kShakeDegrees, kShakeVibrato, kShakeRandomness, true)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

// ---- Buttons ---------------------------------------------------------------------

void YunYouItem::OnCountBtnClick(std::int32_t count) {
  if (index < 0) return;
  // A choice the rules turn down changes nothing on the row; an accepted one is read back through
  // the offer, which brings the new price and rewards with it.
  if (!YunYouRules::ChooseRounds(static_cast<std::size_t>(index), count)) return;
  RefreshCost();
}

void YunYouItem::OnYunYouClick() {
  PlaySfx(SfxType::button);
  if (index < 0) return;
  ShowRefusal(YunYouRules::Start(static_cast<std::size_t>(index)));
  // Redrawn at once, whether or not the start was refused, so the running mark does not wait up to
  // a second for the next timer redraw.
  RefreshState();
}

void YunYouItem::GetExtraDrop() {
  if (index < 0) return;
  // A drop already claimed (a second tap on its way) pays nothing again and
  // opens no empty reward.
  const YunYouRules::ClaimResult claimed = YunYouRules::ClaimExtraDrop(static_cast<std::size_t>(index));
  if (!claimed.result) return;
  const Currency& drop = claimed.drop;
  std::string content = std::string(RewardTexts::kRewardPrefix) + drop.count.ToString() +
                        std::string(YunYouTexts::kAmountNameJoining) + drop.GetDisplayName();
  // The claim has been made by now, so without a controller only the popup is missing, and the log
  // records it.
  if (GameController* controller = GameController::Instance()) {
    controller->ShowReward(RewardType::xianyuanshi, drop.currency, std::move(content), nullptr);
  } else {
    engine::Log::Error("wandering: no scene controller to show the extra drop");
  }
  // The offer is read again after the claim, so the button hides and its shake ends once no drop
  // is waiting.
  RefreshExtraDrop();
}

}  // namespace TOLVE
