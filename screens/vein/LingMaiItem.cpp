#include "screens/vein/LingMaiItem.h"

#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/amount/NumberTexts.h"
#include "core/config/GlobalConfig.h"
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
#include "screens/vein/LingMaiTexts.h"

namespace TOLVE {

namespace {

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }

}  // namespace

void LingMaiItem::OnCreate() {
  if (engine::Image* image = getBtnImage.Get()) buttons_.Add(image->Owner(), [this] { OnGetClick(); });
}

void LingMaiItem::OnDestroy() { buttons_.Clear(); }

void LingMaiItem::Setup(const LingMaiData& record) {
  data = record;
  SetRowIcon(icon, std::string(LingMaiTexts::kIconPrefix) + data.id, "spirit vein row", data.id);
  SetCurrencyIcon(priceIcon, data.priceBase.currency);
  SetLock();
  Refresh();
}

// The currency id inside the lock is not read: only its amount, a realm
// level.
void LingMaiItem::SetLock() {
  engine::SceneObject* lock = lockImage.Get();
  const bool locked = DataController::GetAmount(Ids::kLevel) < data.unlock.count;
  if (locked) {
    std::string realm(Texts::kBlank);
    for (const LevelData& row : GlobalConfig::LevelConfig) {
      if (static_cast<std::int64_t>(row.level) == data.unlock.count.rawValue) {
        realm = row.name;
        break;
      }
    }
    SetText(lockLevelTxt, engine::Format(LingMaiTexts::kLockFormat, realm));
  }
  if (lock) lock->SetActive(locked);
}

std::int32_t LingMaiItem::Level() const { return DataController::Load(LevelKey(data.id), std::int32_t{0}); }

Number LingMaiItem::Contribution(const LingMaiData& vein, std::int32_t level) {
  return vein.incomeBase.count + vein.incomeAdd.count * level;
}

Number LingMaiItem::Price(const LingMaiData& vein, bool owned, std::int32_t level) {
  return owned ? vein.priceBase.count + vein.priceAdd.count * (level + 1) : vein.priceBase.count;
}

void LingMaiItem::Refresh() {
  const bool owned = DataController::IsObtained(data.id);
  const std::int32_t level = Level();
  SetText(nameText, level <= 0 ? data.name : engine::Format(OwnedRow::kLevelNameFormat, data.name, level));

  const std::string current =
      owned ? Contribution(data, level).ToString() : Number(NumberTexts::kZeroAmount).ToString();
  const Number next = owned ? Contribution(data, level + 1) : data.incomeBase.count;
  const Number price = Price(data, owned, level);
  SetText(addExpText, engine::Format(LingMaiTexts::kIncomeFormat, current));
  SetText(nextAddExpText, engine::Format(LingMaiTexts::kIncomeFormat, next.ToString()));
  SetText(priceTxt, engine::Format(LingMaiTexts::kPriceFormat, price.ToString()));
  SetText(getBtnText, std::string(owned ? OwnedRow::kUpgradeText : OwnedRow::kBuyText));

  const bool affordable = DataController::GetAmount(data.priceBase.currency) >= price;
  if (engine::Image* image = getBtnImage.Get()) OwnedRow::ApplyButtonLook(*image, owned, affordable);
}

void LingMaiItem::OnGetClick() {
  PlaySfx(SfxType::button);
  const std::int32_t level = Level();
  const bool owned = DataController::IsObtained(data.id);
  const Currency price(data.priceBase.currency, Price(data, owned, level));
  if (!DataController::CanAfford(price)) return;
  PlaySfx(SfxType::upgrade);
  PlayerInfo& player = DataController::Player;
  if (owned) {
    DataController::Save(LevelKey(data.id), level + 1);
    player.lingmaiSecondAddExp = player.lingmaiSecondAddExp + data.incomeAdd.count;
  } else {
    DataController::MarkObtained(data.id, RewardType::lingmai);
    player.lingmaiSecondAddExp = player.lingmaiSecondAddExp + data.incomeBase.count;
    if (GameController* gc = GameController::Instance()) {
      gc->ShowToast(engine::Format(OwnedRow::kObtainedFormat, data.name));
    }
  }
  DataController::Spend(price, PopupType::LingMai);
  DataController::AddMissionProgress(MissionType::lingmai);
  Refresh();
}

}  // namespace TOLVE
