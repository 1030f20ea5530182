#include "screens/artifact/ShenQiItem.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/OwnedRow.h"
#include "screens/common/RowIcons.h"
#include "screens/common/SafeCalls.h"
#include "screens/artifact/ShenQiTexts.h"

namespace TOLVE {

namespace {

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }

// Floors to an int; out-of-range values saturate and not-a-number gives 0.
std::int32_t FloorToInt(float value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(static_cast<double>(value));
  if (floored >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (floored <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(floored);
}

}  // namespace

void ShenQiItem::OnCreate() {
  if (engine::Image* image = getBtnImage.Get()) buttons_.Add(image->Owner(), [this] { OnShenQiGetClick(); });
}

void ShenQiItem::OnDestroy() { buttons_.Clear(); }

void ShenQiItem::Setup(const ShenQiData& record) {
  data = record;
  SetRowIcon(icon, std::string(ShenQiTexts::kIconPrefix) + data.id, "artifact row", data.id);
  SetCurrencyIcon(priceIcon, data.priceBase.currency);
  Refresh();
}

std::int32_t ShenQiItem::Level() const { return DataController::Load(LevelKey(data.id), std::int32_t{0}); }

std::int32_t ShenQiItem::BonusPercent(const ShenQiData& artifact, std::int32_t level) {
  const float base = artifact.incomeBase * 100.0f;
  const float perLevel = (artifact.incomeAdd * static_cast<float>(level)) * 100.0f;
  return FloorToInt(base + perLevel);
}

Number ShenQiItem::Price(const ShenQiData& artifact, bool owned, std::int32_t level) {
  return owned ? artifact.priceBase.count + artifact.priceAdd.count * (level + 1) : artifact.priceBase.count;
}

void ShenQiItem::Refresh() {
  const bool owned = DataController::IsObtained(data.id);
  const std::int32_t level = Level();
  SetText(nameText, level <= 0 ? data.name : engine::Format(OwnedRow::kLevelNameFormat, data.name, level));

  const std::int32_t current = owned ? BonusPercent(data, level) : 0;
  const std::int32_t next = owned ? BonusPercent(data, level + 1) : FloorToInt(data.incomeBase * 100.0f);
  const Number price = Price(data, owned, level);
  const Number balance = DataController::GetAmount(data.priceBase.currency);
  SetText(addClickText, engine::Format(ShenQiTexts::kBonusFormat, current));
  SetText(nextAddClickText, engine::Format(ShenQiTexts::kBonusFormat, next));
  SetText(priceTxt, engine::Format(ShenQiTexts::kPriceFormat, balance.ToString(), price.ToString()));
  SetText(getBtnText, std::string(owned ? OwnedRow::kUpgradeText : OwnedRow::kBuyText));

  if (engine::Image* image = getBtnImage.Get()) OwnedRow::ApplyButtonLook(*image, owned, balance >= price);
}

void ShenQiItem::OnShenQiGetClick() {
  PlaySfx(SfxType::button);
  const std::int32_t level = Level();
  const bool owned = DataController::IsObtained(data.id);
  const Currency price(data.priceBase.currency, Price(data, owned, level));
  if (!DataController::CanAfford(price)) return;
  PlaySfx(SfxType::upgrade);
  PlayerInfo& player = DataController::Player;
  if (owned) {
    DataController::Save(LevelKey(data.id), level + 1);
    player.shenqiAddClick += data.incomeAdd;
  } else {
    DataController::MarkObtained(data.id, RewardType::shenqi);
    player.shenqiAddClick += data.incomeBase;
    if (GameController* gc = GameController::Instance()) {
      gc->ShowToast(engine::Format(OwnedRow::kObtainedFormat, data.name));
    }
    player.shenqiCount += 1;
  }
  DataController::ClickBonusChanged.Raise();
  DataController::Spend(price, PopupType::ShenQi);
  DataController::AddMissionProgress(MissionType::shenqi);
  Refresh();
}

}  // namespace TOLVE
