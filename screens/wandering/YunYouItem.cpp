#include "screens/wandering/YunYouItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/RowIcons.h"
#include "screens/common/SafeCalls.h"
#include "screens/main/GameUITexts.h"
#include "screens/reward/RewardTexts.h"
#include "screens/wandering/YunYouTexts.h"

namespace TOLVE {

namespace {

// A round counts down from this many seconds once the trip has started.
constexpr std::int32_t kRoundSeconds = 10;

// The extra-drop button rocks about z: 1 s swings of 5 degrees, fading out,
// back and forth for as long as it shows.
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeDegrees = 5.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

// The tutorial: the row points at its start button at (4, 1) and starting a
// trip at (4, 2) begins plot 5.
constexpr std::int32_t kTutorialPlot = 4;
constexpr std::int32_t kNextPlot = 5;

// Switches an object only when its state differs.
void ShowObject(engine::SceneObject* object, bool show) {
  if (object && object->ActiveSelf() != show) object->SetActive(show);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// Removes every trailing copy of the separator.
void TrimTrailing(std::string& text, std::string_view separator) {
  if (separator.empty()) return;
  while (text.size() >= separator.size() &&
         std::string_view(text).substr(text.size() - separator.size()) == separator) {
    text.resize(text.size() - separator.size());
  }
}

}  // namespace

std::string YunYouItem::RoundsKey(const std::string& tripId) { return tripId + std::string(Ids::kRoundsSuffix); }

// ---- Life cycle ------------------------------------------------------------------

void YunYouItem::OnCreate() {
  yunYouChanged_ = engine::Subscription(DataController::YunYouChanged, [this] { RefreshState(); });
  Listen(startYunyouBtn, [this] { OnYunYouClick(); });
  Listen(specialRewardBtn, [this] { GetExtraDrop(); });
  Listen(count1Btn, [this] { OnCountBtnClick(1); });
  Listen(count10Btn, [this] { OnCountBtnClick(10); });
  Listen(count100Btn, [this] { OnCountBtnClick(100); });
}

void YunYouItem::Listen(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* b = button.Get()) buttonListeners_.emplace_back(button, b->AddListener(std::move(action)));
}

void YunYouItem::OnDestroy() {
  yunYouChanged_.Reset();
  for (auto& [button, id] : buttonListeners_) {
    if (engine::Button* b = button.Get()) b->RemoveListener(id);
  }
  buttonListeners_.clear();
}

// The first showing comes inside the row's instantiation, before Setup.
void YunYouItem::OnShow() {
  if (index >= 0) RefreshState();
}

void YunYouItem::OnUpdate(float dt) {
  refreshTimer += dt;
  if (refreshTimer >= 1.0f) {
    RefreshState();
    refreshTimer = 0;
  }
  // The countdown's next second.
  engine::FramePacing::RequestFrameIn(1.0f - refreshTimer);
}

YunYouTime* YunYouItem::Record() const {
  if (index < 0 || static_cast<std::size_t>(index) >= DataController::YunYouRecords.size()) return nullptr;
  return &DataController::YunYouRecords[static_cast<std::size_t>(index)];
}

// ---- Set-up ----------------------------------------------------------------------

void YunYouItem::Setup(const YunYouData& row, std::int32_t rowIndex) {
  data = row;
  index = rowIndex;
  refreshTimer = 0;
  SetText(nameText, data.name);
  rounds = DataController::Load(RoundsKey(data.id), std::int32_t{1});
  SetCurrencyIcon(costIcon, data.cost.currency);

  RefreshCost();
  RefreshState();
  RefreshExtraDrop();

  // The lock is decided here only, when the page is built.
  const bool locked = DataController::GetAmount(data.unlock.currency) < data.unlock.count;
  ShowObject(lockObj.Get(), locked);
  if (locked) {
    const auto& levels = GlobalConfig::LevelConfig;
    const auto realm = std::find_if(levels.begin(), levels.end(), [this](const LevelData& l) { return IsUnlockLevel(l); });
    // An unlock that names no realm still says what it waits for.
    const std::string name = realm != levels.end() ? realm->name
                                                   : std::string(MainScreenTexts::kLevelPrefix) + data.unlock.count.ToString();
    SetText(lockText, engine::Format(Texts::kUnlockRealmFormat, name));
  }
}

bool YunYouItem::IsUnlockLevel(const LevelData& level) const { return Number(level.level) == data.unlock.count; }

// ---- Drawing ---------------------------------------------------------------------

void YunYouItem::RefreshCost() {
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
  for (const Currency& reward : data.rewards) {
    text += reward.GetDisplayName();
    text += Texts::kNameAmountSeparator;
    text += Number::MultiplyInt(reward.count, rounds).ToString();
    text += YunYouTexts::kListSeparator;
  }
  TrimTrailing(text, YunYouTexts::kListSeparator);
  SetText(rewardText, std::move(text));
  SetText(costText, Number::MultiplyInt(data.cost.count, rounds).ToString());
}

void YunYouItem::RefreshState() {
  YunYouTime* record = Record();
  if (!record) return;
  if (engine::Button* start = startYunyouBtn.Get()) ShowObject(start->Owner(), !record->running);
  ShowObject(yunyouIngBtn.Get(), record->running);
  if (record->running) {
    SetText(remainTimeText, engine::Format(YunYouTexts::kSecondsLeftFormat, record->secondsLeft));
    SetText(remainCountText, engine::Format(YunYouTexts::kRoundsLeftFormat, record->roundsLeft));
  }

  PlayerInfo& player = DataController::Player;
  if (index == 0 && player.currentPlot == kTutorialPlot && player.currentPlotStep == 1) {
    player.currentPlotStep = 2;
    GameController* controller = GameController::Instance();
    engine::Button* start = startYunyouBtn.Get();
    if (controller && start) controller->ShowTutorialHighlight(start->Owner());
  }
}

void YunYouItem::RefreshExtraDrop() {
  YunYouTime* record = Record();
  engine::Button* button = specialRewardBtn.Get();
  if (!record || !button) return;
  const bool show = record->extraDrop > Number(0);
  ShowObject(button->Owner(), show);
  engine::Transform& rect = button->GetTransform();
  engine::Tweens::Kill(rect);
  if (!show) {
    // A hidden button does not rock on out of sight.
    rect.SetLocalRotationZ(0);
    return;
  }
  engine::Tweens::ShakeRotation(rect, kShakeSeconds, kShakeDegrees, kShakeVibrato, kShakeRandomness, true)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

// ---- Buttons ---------------------------------------------------------------------

void YunYouItem::OnCountBtnClick(std::int32_t count) {
  if (index < 0) return;
  rounds = count;
  DataController::Save(RoundsKey(data.id), rounds);
  RefreshCost();
}

void YunYouItem::OnYunYouClick() {
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::button);
  YunYouTime* record = Record();
  if (!record) return;
  const Currency price(data.cost.currency, Number::MultiplyInt(data.cost.count, rounds));
  if (record->running) return;
  if (!DataController::CanAfford(price)) return;

  PlayerInfo& player = DataController::Player;
  if (player.currentPlot == kTutorialPlot && player.currentPlotStep == 2) {
    player.currentPlot = kNextPlot;
    player.currentPlotStep = 0;
  }
  DataController::Spend(price, PopupType::YunYou);
  record->running = true;
  record->roundsLeft = rounds;
  record->secondsLeft = kRoundSeconds;
  record->startTime = WallClock::NowUnixSeconds();
  DataController::AddMissionProgress(MissionType::yunyou);
  RefreshState();
}

void YunYouItem::GetExtraDrop() {
  YunYouTime* record = Record();
  // A drop already claimed (a second tap on its way) pays nothing again and
  // opens no empty reward.
  if (!record || !(record->extraDrop > Number(0))) return;
  const Currency drop(std::string(Ids::kXianyuanshi), record->extraDrop);
  DataController::Add(drop, PopupType::None);
  record->extraDrop = Number(0);

  std::string content = std::string(RewardTexts::kRewardPrefix) + drop.count.ToString() +
                        std::string(YunYouTexts::kAmountNameJoining) + drop.GetDisplayName();
  if (GameController* controller = GameController::Instance()) {
    controller->ShowReward(RewardType::xianyuanshi, drop.currency, std::move(content), nullptr);
  } else {
    engine::Log::Error("wandering: no scene controller to show the extra drop");
  }
  RefreshExtraDrop();
}

}  // namespace TOLVE
