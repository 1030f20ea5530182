/*
 * Draws one companion card from a rules query and turns its button clicks into rule calls. Setup
 * stores the record and draws the card; after that, change events and balance events redraw it. A
 * click goes to DaoLvRules, directly or after a rewarded video, and a success leads to a reward
 * popup or sound and a Refresh. The card keeps no progress of its own: what it shows comes from a
 * fresh query on the stored record.
 */
#include "screens/companion/DaoLvItem.h"

#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/NumberTexts.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/FloatText.h"
#include "screens/common/OwnedRow.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowIcons.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/companion/DaoLvTexts.h"

namespace TOLVE {

using DaoLvRules::Action;

// ---- Life cycle -------------------------------------------------------------------

void DaoLvItem::OnCreate() {
  // An empty id means Setup has not stored a record yet, so there is nothing to query.
  listeners_.Add(DataController::DaoLvChanged, [this] {
    if (!data.id.empty()) Refresh();
  });
  // A balance change can alter only whether the price is affordable, so the button looks are
  // redone without the texts, and only for the currency this card shows.
  PriceButton::FollowBalances(listeners_, [this](const std::string& currency) {
    if (!data.id.empty() && currency == priceCurrency_) ShowButtonLooks(DaoLvRules::Query(data));
  });
  buttons_.Add(getBtn.Get(), [this] { OnGetClick(); });
  buttons_.Add(videoBtn.Get(), [this] { OnVideoClick(); });
  buttons_.Add(upgradeBtn.Get(), [this] { OnUpgradeClick(); });
  buttons_.Add(starBtn.Get(), [this] { OnStarClick(); });
  buttons_.Add(fullStarBtn.Get(), [this] { OnFullStarClick(); });
}

// Both sets of callbacks capture this, so they must go before the card does.
void DaoLvItem::OnDestroy() {
  listeners_.Clear();
  buttons_.Clear();
}

// The record is stored first because the icon lookup and Refresh both read it. A missing sprite is
// logged and still assigned, so the card does not keep an earlier icon.
void DaoLvItem::Setup(const DaoLvData& record) {
  data = record;
  SetText(secNameTxt, data.name);
  if (engine::Image* image = icon.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().LoadDaoLvSprite(data.id, false);
    if (!sprite) engine::Log::Warning("companion card: no icon for '" + data.id + "'");
    image->SetSprite(sprite);
  }
  Refresh();
}

// ---- Drawing ----------------------------------------------------------------------

void DaoLvItem::Refresh() {
  const DaoLvRules::Card card = DaoLvRules::Query(data);

  // The lock.
  if (card.locked) SetText(lockText, engine::Format(DaoLvTexts::kLockFormat, card.lockedBy, card.lockLevel));
  SetActive(lockImage, card.locked);

  // Level and income.
  SetActive(priceObj, true);
  SetText(levelText, engine::Format(DaoLvTexts::kLevelFormat, card.level, DaoLvRules::kMaxLevel));
  // A companion not yet obtained shows the zero amount, whatever income the query reports.
  const std::string income = card.obtained ? card.income.ToString() : std::string(NumberTexts::kZeroAmount);
  SetText(incomeText, engine::Format(DaoLvTexts::kIncomeFormat, income));

  // Stars.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // With 3 stars earned, entries 0 to 2 are lit and the later ones are hidden.
    SetActive(stars[i], static_cast<std::int64_t>(i) < card.stars);
  }

  // Buttons and price.
  auto showPrice = [this](const std::string& currencyId, std::string text) {
    SetText(priceText, std::move(text));
    SetCurrencyIcon(priceIcon, currencyId);
  };
  SetActive(getBtn, card.action == Action::Get);
  SetActive(videoBtn, card.action == Action::Video);
  SetActive(upgradeBtn, card.action == Action::Upgrade);
  SetActive(starBtn, card.action == Action::Star);
  // Before the companion is obtained, only the Get action has a price to show; a card unlocked by
  // video hides the whole price group.
  if (!card.obtained) {
    SetActive(priceObj, card.action == Action::Get);
    if (card.action == Action::Get) showPrice(card.price.currency, card.price.count.ToString());
  } else {
    if (card.level >= DaoLvRules::kMaxLevel) SetActive(fullStarBtn, card.action == Action::FullStar);
    // Upgrades paid in another currency keep the price text shown before.
    if (card.price.currency == Ids::kLingshi) {
      showPrice(card.price.currency, card.price.count.ToString() + std::string(DaoLvTexts::kPriceSuffix));
    }
  }
  ShowButtonLooks(card);
}

// Remembers the price's currency for the balance listener's filter. A button whose action is not
// the current one gets the affordable look: with Upgrade as the action, getBtn is passed true and
// upgradeBtn is passed card.affordable.
void DaoLvItem::ShowButtonLooks(const DaoLvRules::Card& card) {
  priceCurrency_ = card.price.currency;
  PriceButton::ApplyLook(getBtn.Get(), OwnedRow::kBuySprite, card.action != Action::Get || card.affordable);
  PriceButton::ApplyLook(upgradeBtn.Get(), OwnedRow::kBuySprite, card.action != Action::Upgrade || card.affordable);
}

// ---- Obtaining --------------------------------------------------------------------

void DaoLvItem::OnGetClick() {
  PlaySfx(SfxType::button);
  const RuleResult result = DaoLvRules::Obtain(data);
  if (!result) {
    ShowRefusal(result);
    return;
  }
  ShowObtained();
}

void DaoLvItem::OnVideoClick() { WatchVideoThen(&DaoLvItem::GrantByVideo); }

// Shared by the two video buttons; reward is the member function to run once the video has been
// watched.
void DaoLvItem::WatchVideoThen(void (DaoLvItem::*reward)()) {
  PlaySfx(SfxType::button);
  AdManager* ads = AdManager::Instance();
  // Without an ad manager the reward is withheld, not granted for free.
  if (!ads) {
    engine::Log::Error("companion card: no ad manager for the video");
    return;
  }
  // The callback may run after the screen has rebuilt its rows, so it holds a Ref and looks the
  // card up again instead of capturing this.
  engine::Ref<DaoLvItem> self(this);
  ads->ShowRewardedVideo(*this, [self, reward] {
    if (DaoLvItem* card = self.Get()) (card->*reward)();
  });
}

// The rules have the last word even after the video; a refusal leaves the card unchanged and shows
// nothing.
void DaoLvItem::GrantByVideo() {
  if (DaoLvRules::ObtainByVideo(data)) ShowObtained();
}

// The redraw does not depend on the popup, so it also happens when there is no game controller.
void DaoLvItem::ShowObtained() {
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::daolv, data.id, std::string(Texts::kBlank), nullptr);
  }
  Refresh();
}

// ---- Levels -----------------------------------------------------------------------

void DaoLvItem::OnUpgradeClick() {
  PlaySfx(SfxType::button);
  const DaoLvRules::Grant upgraded = DaoLvRules::Upgrade(data);
  if (!upgraded.result) {
    ShowRefusal(upgraded.result);
    return;
  }
  // A second sound, played only on success; the click sound has already played, even for a refused
  // upgrade.
  PlaySfx(SfxType::upgrade);
  if (upgraded.bonusGranted) ShowClickBonusReward(upgraded.clickBonus);
  Refresh();
}

// Takes a fraction and shows percent: 0.5 is formatted as 50.
void DaoLvItem::ShowClickBonusReward(float fraction) {
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::daolv, data.id,
                   engine::Format(DaoLvTexts::kClickBonusFormat, FloatText::Format(fraction * 100.0f)), nullptr);
  }
}

// ---- Stars ------------------------------------------------------------------------

void DaoLvItem::OnStarClick() { WatchVideoThen(&DaoLvItem::AddStar); }

// Unlike an upgrade, which checks bonusGranted, each successful star shows the bonus popup.
void DaoLvItem::AddStar() {
  const DaoLvRules::Grant starred = DaoLvRules::AddStar(data);
  if (!starred.result) return;
  ShowClickBonusReward(starred.clickBonus);
  Refresh();
}

void DaoLvItem::OnFullStarClick() {
  PlaySfx(SfxType::button);
  if (GameController* gc = GameController::Instance()) gc->ShowToast(std::string(DaoLvTexts::kAllStarsToast));
}

}  // namespace TOLVE
