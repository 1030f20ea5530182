#include "screens/bonus/DropMoneyUI.h"

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "screens/bonus/BonusSettings.h"
#include "screens/bonus/BonusTexts.h"

namespace TOLVE {

std::string DropMoneyUI::ClaimKey() { return std::string(Ids::kDropClaimPrefix) + DataController::Today(); }

std::int32_t DropMoneyUI::ClaimsToday() { return DataController::Load(ClaimKey(), std::int32_t{0}); }

std::optional<DropMoneyUI::Amounts> DropMoneyUI::ComputeAmounts() {
  const auto factor = BonusSettings::Required(ConfigKeys::kDropExpFactor);
  const auto base = BonusSettings::Required(ConfigKeys::kDropLingshiBase);
  const auto step = BonusSettings::Required(ConfigKeys::kDropLingshiStep);
  if (!factor || !base || !step) return std::nullopt;
  // 32-bit arithmetic that wraps as such, without undefined behaviour.
  const auto stones = static_cast<std::int32_t>(static_cast<std::uint32_t>(*base) +
                                                static_cast<std::uint32_t>(*step) *
                                                    static_cast<std::uint32_t>(ClaimsToday()));
  return Amounts{Number::MultiplyInt(DataController::GetClickExp(), *factor), Number(stones)};
}

void DropMoneyUI::OnShow() { Refresh(); }

void DropMoneyUI::Refresh() {
  const auto amounts = ComputeAmounts();
  if (expText) {
    expText->SetText(amounts ? amounts->exp.ToString() + std::string(BonusTexts::kExpSuffix) : std::string(Texts::kBlank));
  }
  if (lingshiText) {
    lingshiText->SetText(amounts ? amounts->lingshi.ToString() + std::string(BonusTexts::kLingshiSuffix)
                                 : std::string(Texts::kBlank));
  }
}

void DropMoneyUI::Grant() {
  if (granted || IsClosing()) return;
  const auto amounts = ComputeAmounts();
  if (!amounts) return;
  granted = true;
  DataController::Add(Currency(std::string(Ids::kExp), amounts->exp), PopupType::None);
  DataController::Add(Currency(std::string(Ids::kLingshi), amounts->lingshi), PopupType::None);

  std::string content = std::string(BonusTexts::kRewardPrefix) + amounts->exp.ToString() +
                        std::string(BonusTexts::kRewardSeparator) + amounts->lingshi.ToString() +
                        std::string(BonusTexts::kLingshiSuffix);
  engine::Ref<DropMoneyUI> self(this);
  auto closed = [self] {
    if (DropMoneyUI* panel = self.Get()) panel->Close();
  };
  if (GameController* controller = GameController::Instance()) {
    controller->ShowReward(RewardType::exp, std::string(Ids::kExp), std::move(content), std::move(closed));
  } else {
    engine::Log::Error("flying treasure: no scene controller to show the reward");
    closed();
  }
  DataController::Save(ClaimKey(), static_cast<std::int32_t>(static_cast<std::uint32_t>(ClaimsToday()) + 1u));
}

}  // namespace TOLVE
