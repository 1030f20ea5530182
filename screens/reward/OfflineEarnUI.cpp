#include "screens/reward/OfflineEarnUI.h"

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/reward/RewardTexts.h"

namespace TOLVE {

namespace {
// The video multiplies the offer by a draw from 3 (likeliest) to 10 (rarest).
constexpr std::int32_t kVideoFactorLow = 3;
constexpr std::int32_t kVideoFactorHigh = 10;
}  // namespace

void OfflineEarnUI::OnCreate() {
  if (collectButton) collectListener = collectButton->AddListener([this] { OnNormalClick(); });
  if (videoButton) videoListener = videoButton->AddListener([this] { OnVideoClick(); });
}

void OfflineEarnUI::OnDestroy() {
  if (collectButton) collectButton->RemoveListener(collectListener);
  if (videoButton) videoButton->RemoveListener(videoListener);
  Popup::OnDestroy();
}

void OfflineEarnUI::Show(std::int32_t minutes, std::function<void()> thenStep) {
  then = std::move(thenStep);
  exp = Number::MultiplyInt(Number::MultiplyInt(DataController::GetExpPerSecond(), minutes), 60);
  lingshi = Number::MultiplyFloat(Number::MultiplyInt(DataController::Player.xianyuSecondAddLingshi, minutes), 3.0f);

  if (timeText) timeText->SetText(engine::Format(RewardTexts::kDurationFormat, minutes / 60, minutes % 60));
  // An amount of nothing reads 0, not an empty row (it is not granted).
  if (expText) expText->SetText(engine::Format(RewardTexts::kExpFormat, AmountText(exp)));
  if (lingshiText) lingshiText->SetText(engine::Format(RewardTexts::kLingshiFormat, AmountText(lingshi)));
}

void OfflineEarnUI::OnNormalClick() { Grant(1); }

void OfflineEarnUI::OnVideoClick() {
  if (granted || IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("offline earnings: no ad manager for the video");
    return;
  }
  engine::Ref<OfflineEarnUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (OfflineEarnUI* panel = self.Get()) panel->OnVideoWatched();
  });
}

void OfflineEarnUI::OnVideoWatched() { Grant(DataController::RollWeighted(kVideoFactorLow, kVideoFactorHigh)); }

void OfflineEarnUI::Grant(std::int32_t multiplier) {
  if (granted || IsClosing()) return;
  granted = true;
  const Number expGain = multiplier == 1 ? exp : Number::MultiplyInt(exp, multiplier);
  const Number lingshiGain = multiplier == 1 ? lingshi : Number::MultiplyInt(lingshi, multiplier);

  std::string text(Texts::kBlank);
  if (exp > Number(0)) {
    DataController::Add(Currency(std::string(Ids::kExp), expGain), PopupType::None);
    text = std::string(RewardTexts::kRewardPrefix) + expGain.ToString() + std::string(RewardTexts::kExpUnit);
  }
  if (lingshi > Number(0)) {
    DataController::Add(Currency(std::string(Ids::kLingshi), lingshiGain), PopupType::None);
    if (text.empty()) {
      text = std::string(RewardTexts::kRewardPrefix) + lingshiGain.ToString() + std::string(RewardTexts::kLingshiUnit);
    } else {
      text += std::string(RewardTexts::kJoining) + lingshiGain.ToString() + std::string(RewardTexts::kLingshiUnit);
    }
  }

  engine::Ref<OfflineEarnUI> self(this);
  auto done = [self] {
    if (OfflineEarnUI* panel = self.Get()) panel->FinishAndClose();
  };
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::exp, std::string(Ids::kExp), std::move(text), std::move(done));
  } else {
    engine::Log::Error("offline earnings: no scene controller to show the reward");
    done();
  }
}

void OfflineEarnUI::FinishAndClose() {
  if (IsClosing()) return;
  if (then) {
    auto step = std::move(then);
    then = nullptr;
    step();
  }
  Close();
}


}  // namespace TOLVE
