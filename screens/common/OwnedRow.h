#pragma once
// What the rows of things bought once and then levelled without limit share
// (spirit veins, artifacts): the name, button and toast texts, the look of
// the buy / upgrade button, the button following the balance the price is
// paid in, and the purchase itself, through the feature's rules in core
// (LingMaiRules, ShenQiRules): their Query gives an offer with owned and
// affordable, their Buy a result with firstPurchase.

#include <string>
#include <string_view>

#include "core/controllers/GameController.h"
#include "engine/base/Event.h"
#include "engine/base/TextFormat.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"

namespace TOLVE::OwnedRow {

// A levelled entry's name: {0} the name, {1} the level.
inline constexpr std::string_view kLevelNameFormat = "{0} Lv {1}";
inline constexpr std::string_view kBuyText = "Buy";
inline constexpr std::string_view kUpgradeText = "Upgrade";
// The toast of a first purchase: {0} the name.
inline constexpr std::string_view kObtainedFormat = "{0} is yours!";

// The button's looks: price not affordable, owned (upgrade), not owned (buy).
inline constexpr std::string_view kUnaffordableSprite = PriceButton::kUnpayableSprite;
inline constexpr std::string_view kOwnedSprite = "sprites/ui/btn_secondary";
inline constexpr std::string_view kBuySprite = "sprites/ui/btn_primary";

// Gives the button image the look of its state (PriceButton::ApplyLook).
void ApplyButtonLook(engine::Image& image, bool owned, bool affordable);

// The row's name: the plain name until bought, then with its level.
inline std::string NameText(const std::string& name, int level) {
  return level <= 0 ? name : engine::Format(kLevelNameFormat, name, level);
}

// Keeps the button's look on the balance the row's price is paid in, until
// the subscriptions are cleared; data is the row's own record, read when a
// balance changes (nothing before it has an id).
template <class Data, class Query>
void FollowPrice(engine::Subscriptions& subscriptions, const Data& data, engine::Ref<engine::Image> button,
                 Query query) {
  PriceButton::FollowBalances(subscriptions, [&data, button, query](const std::string& currency) {
    if (data.id.empty() || currency != data.priceBase.currency) return;
    const auto offer = query(data);
    if (engine::Image* image = button.Get()) ApplyButtonLook(*image, offer.owned, offer.affordable);
  });
}

// Buys the entry, or upgrades it once owned: the button's sound, then the
// refusal, or the upgrade sound and, on the first purchase, the toast that
// it is the player's. True when it was bought.
template <class Data, class BuyRule>
bool Buy(const Data& data, BuyRule buy) {
  PlaySfx(SfxType::button);
  const auto bought = buy(data);
  if (!bought.result) {
    ShowRefusal(bought.result);
    return false;
  }
  PlaySfx(SfxType::upgrade);
  if (bought.firstPurchase) {
    if (GameController* gc = GameController::Instance()) gc->ShowToast(engine::Format(kObtainedFormat, data.name));
  }
  return true;
}

}  // namespace TOLVE::OwnedRow
