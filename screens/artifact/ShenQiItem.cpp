#include "screens/artifact/ShenQiItem.h"

#include <string>

#include "core/controllers/GameController.h"
#include "core/rules/ShenQiRules.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/OwnedRow.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowIcons.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/artifact/ShenQiTexts.h"

namespace TOLVE {

void ShenQiItem::OnCreate() {
  if (engine::Image* image = getBtnImage.Get()) buttons_.Add(image->Owner(), [this] { OnShenQiGetClick(); });
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    if (data.id.empty() || currency != data.priceBase.currency) return;
    const ShenQiRules::Offer offer = ShenQiRules::Query(data);
    if (engine::Image* image = getBtnImage.Get()) OwnedRow::ApplyButtonLook(*image, offer.owned, offer.affordable);
  });
}

void ShenQiItem::OnDestroy() {
  buttons_.Clear();
  balances_.Clear();
}

void ShenQiItem::Setup(const ShenQiData& record) {
  data = record;
  SetRowIcon(icon, std::string(ShenQiTexts::kIconPrefix) + data.id, "artifact row", data.id);
  SetCurrencyIcon(priceIcon, data.priceBase.currency);
  Refresh();
}

void ShenQiItem::Refresh() {
  const ShenQiRules::Offer offer = ShenQiRules::Query(data);
  SetText(nameText, offer.level <= 0 ? data.name : engine::Format(OwnedRow::kLevelNameFormat, data.name, offer.level));
  SetText(addClickText, engine::Format(ShenQiTexts::kBonusFormat, offer.bonusPercent));
  SetText(nextAddClickText, engine::Format(ShenQiTexts::kBonusFormat, offer.nextBonusPercent));
  SetText(priceTxt, engine::Format(ShenQiTexts::kPriceFormat, offer.balance.ToString(), offer.price.count.ToString()));
  SetText(getBtnText, std::string(offer.owned ? OwnedRow::kUpgradeText : OwnedRow::kBuyText));
  if (engine::Image* image = getBtnImage.Get()) OwnedRow::ApplyButtonLook(*image, offer.owned, offer.affordable);
}

void ShenQiItem::OnShenQiGetClick() {
  PlaySfx(SfxType::button);
  const ShenQiRules::BuyResult bought = ShenQiRules::Buy(data);
  if (!bought.result) {
    ShowRefusal(bought.result);
    return;
  }
  PlaySfx(SfxType::upgrade);
  if (bought.firstPurchase) {
    if (GameController* gc = GameController::Instance()) {
      gc->ShowToast(engine::Format(OwnedRow::kObtainedFormat, data.name));
    }
  }
  Refresh();
}

}  // namespace TOLVE
