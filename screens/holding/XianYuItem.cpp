/*
 * Draws one row of the holdings shop and handles its purchase. Setup stores the table row and sets
 * the icon, and Refresh asks XianYuRules for the current offer and redraws the texts and button
 * from it. A click goes through XianYuRules::Buy and, on success, through Refresh again. No offer
 * is kept between draws, so the row shows money and level as they were at its last Refresh.
 */
#include "screens/holding/XianYuItem.h"

#include <string>

#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/rules/XianYuRules.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/OwnedRow.h"
#include "screens/common/SafeCalls.h"
#include "screens/holding/XianYuTexts.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

namespace {
void Toast(std::string text) {
  if (GameController* controller = GameController::Instance()) controller->ShowToast(std::move(text));
}
}  // namespace

void XianYuItem::OnCreate() {
  buttons_.Add(getButton.Get(), [this] { OnGetClick(); });
}

void XianYuItem::Setup(const XianYuData& row) {
  // The row is copied because Refresh and OnGetClick use it long after this call returns.
  data = row;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(ResourceManager::Instance().Load<engine::Sprite>(std::string(XianYuTexts::kIconPrefix) + data.id,
                                                                       ResourceType::Sprite));
  }
  Refresh();
}

void XianYuItem::Refresh() {
  const XianYuRules::Offer offer = XianYuRules::Query(data);
  SetText(getBtnText, std::string(offer.owned ? XianYuTexts::kUpgradeLabel : XianYuTexts::kBuyLabel));
  SetText(nameText, offer.owned ? engine::Format(XianYuTexts::kNameLevelFormat, data.name, offer.level) : data.name);
  SetText(addText, engine::Format(XianYuTexts::kIncomeFormat, offer.income.ToString()));
  SetText(nextAddText, engine::Format(XianYuTexts::kIncomeFormat, offer.nextIncome.ToString()));
  SetText(priceTxt, engine::Format(XianYuTexts::kPriceFormat, offer.price.count.ToString()));
  // The button shows whether the money pays for it now, as every row with a
  // price does.
  if (engine::Button* button = getButton.Get()) {
    if (auto* image = button->Owner()->GetComponent<engine::Image>()) {
      OwnedRow::ApplyButtonLook(*image, offer.owned, offer.affordable);
    }
  }
}

void XianYuItem::OnGetClick() {
  PlaySfx(SfxType::button);
  const XianYuRules::BuyResult bought = XianYuRules::Buy(data);
  // A refusal leaves the row as drawn. Only a shortage of money is told to the player; other
  // refusals end silently.
  if (!bought.result) {
    if (bought.result.refusal == RuleRefusal::NotEnough) Toast(std::string(PaoShangTexts::kNotEnoughMoneyToast));
    return;
  }
  // The button sound has already played for the click itself; this second one marks a purchase
  // that went through.
  PlaySfx(SfxType::upgrade);
  if (bought.firstPurchase) Toast(engine::Format(XianYuTexts::kAcquiredFormat, data.name));
  Refresh();
}

}  // namespace TOLVE
