/*
 * Shows one spirit vein with its level, income and price, and buys or upgrades it on a click.
 * Setup stores the record and draws icon, price currency and lock; Refresh draws the figures from
 * a new LingMaiRules::Query. A successful purchase in OnGetClick leads back to Refresh.
 */
#include "screens/vein/LingMaiItem.h"

#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/LingMaiRules.h"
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

void LingMaiItem::OnCreate() {
  if (engine::Image* image = getBtnImage.Get()) buttons_.Add(image->Owner(), [this] { OnGetClick(); });
  OwnedRow::FollowPrice(balances_, data, getBtnImage, &LingMaiRules::Query);
}

void LingMaiItem::OnDestroy() {
  buttons_.Clear();
  balances_.Clear();
}

void LingMaiItem::Setup(const LingMaiData& record) {
  // Stored first, because SetLock and Refresh query the rules with it.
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
  const bool locked = LingMaiRules::Query(data).locked;
  if (locked) {
    std::string realm(Texts::kBlank);
    for (const LevelData& row : GlobalConfig::LevelConfig) {
      // The first realm whose level equals the raw unlock amount gives the name: an amount of 20
      // needs a row of level 20. Without a match the blank text stays in the lock line.
      if (static_cast<std::int64_t>(row.level) == data.unlock.count.rawValue) {
        realm = row.name;
        break;
      }
    }
    SetText(lockLevelTxt, engine::Format(LingMaiTexts::kLockFormat, realm));
  }
  if (lock) lock->SetActive(locked);
}

void LingMaiItem::Refresh() {
  // One query supplies all the figures below, so level, incomes and price belong to the same
  // state.
  const LingMaiRules::Offer offer = LingMaiRules::Query(data);
  SetText(nameText, OwnedRow::NameText(data.name, offer.level));
  SetText(addExpText, engine::Format(LingMaiTexts::kIncomeFormat, offer.income.ToString()));
  SetText(nextAddExpText, engine::Format(LingMaiTexts::kIncomeFormat, offer.nextIncome.ToString()));
  SetText(priceTxt, engine::Format(LingMaiTexts::kPriceFormat, offer.price.count.ToString()));
  SetText(getBtnText, std::string(offer.owned ? OwnedRow::kUpgradeText : OwnedRow::kBuyText));
  if (engine::Image* image = getBtnImage.Get()) OwnedRow::ApplyButtonLook(*image, offer.owned, offer.affordable);
}

void LingMaiItem::OnGetClick() {
  // A purchase that fails leaves the figures as drawn.
  if (OwnedRow::Buy(data, &LingMaiRules::Buy)) Refresh();
}

}  // namespace TOLVE
