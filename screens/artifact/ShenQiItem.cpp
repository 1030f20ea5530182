/*
 * Shows one artifact's offer and buys it on a click. Setup stores the record, sets the icons and
 * calls Refresh, which takes a single ShenQiRules offer and writes the texts and the button's look
 * from it, so that they agree. A click goes through OwnedRow::Buy and leads back to Refresh.
 */
#include "screens/artifact/ShenQiItem.h"

#include <string>

#include "core/rules/ShenQiRules.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/artifact/ShenQiTexts.h"
#include "screens/common/OwnedRow.h"
#include "screens/common/RowIcons.h"
#include "screens/common/SafeCalls.h"

namespace TOLVE {

void ShenQiItem::OnCreate() {
  if (engine::Image* image = getBtnImage.Get()) buttons_.Add(image->Owner(), [this] { OnShenQiGetClick(); });
  OwnedRow::FollowPrice(balances_, data, getBtnImage, &ShenQiRules::Query);
}

void ShenQiItem::OnDestroy() {
  buttons_.Clear();
  balances_.Clear();
}

void ShenQiItem::Setup(const ShenQiData& record) {
  // Stored first, since the icons and Refresh below read data.
  data = record;
  SetRowIcon(icon, std::string(ShenQiTexts::kIconPrefix) + data.id, "artifact row", data.id);
  SetCurrencyIcon(priceIcon, data.priceBase.currency);
  Refresh();
}

void ShenQiItem::Refresh() {
  const ShenQiRules::Offer offer = ShenQiRules::Query(data);
  SetText(nameText, OwnedRow::NameText(data.name, offer.level));
  SetText(addClickText, engine::Format(ShenQiTexts::kBonusFormat, offer.bonusPercent));
  SetText(nextAddClickText, engine::Format(ShenQiTexts::kBonusFormat, offer.nextBonusPercent));
  // A balance of 3 against a price of 10 reads 3/10.
  SetText(priceTxt, engine::Format(ShenQiTexts::kPriceFormat, offer.balance.ToString(), offer.price.count.ToString()));
  SetText(getBtnText, std::string(offer.owned ? OwnedRow::kUpgradeText : OwnedRow::kBuyText));
  if (engine::Image* image = getBtnImage.Get()) OwnedRow::ApplyButtonLook(*image, offer.owned, offer.affordable);
}

void ShenQiItem::OnShenQiGetClick() {
  // A purchase that does not go through leaves the row as drawn.
  if (OwnedRow::Buy(data, &ShenQiRules::Buy)) Refresh();
}

}  // namespace TOLVE
