/*
 * Draws one store good and starts its purchase. Setup copies the good and draws it, and IsVideoRow
 * then splits both the drawing and the buying into two paths. A currency row checks the balance
 * and hands over to the quantity popup; a video row asks StoreRules which step the day has reached
 * and takes the bundle itself, at once or after a video. Balance changes redraw only the button's
 * look, while a video purchase redraws the whole price area.
 */
#include "screens/store/StoreItem.h"

#include <string>
#include <utility>

#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/StoreRules.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/store/CurrencyUI.h"
#include "screens/store/StoreBuyItemUI.h"
#include "screens/store/StoreTexts.h"

namespace TOLVE {

namespace {

// Used both when the day is already sold out at the press and when the rules refuse the bundle as
// it is taken.
void ShowDailyLimit() {
  if (GameController* controller = GameController::Instance()) {
    controller->ShowToast(std::string(StoreTexts::kDailyLimitMessage));
  }
}

// Leaves an object alone when its own active flag is already right; a null object is skipped.
void ShowObject(engine::SceneObject* object, bool show) {
  if (object && object->ActiveSelf() != show) object->SetActive(show);
}

// Null passes through, so calls can be nested to climb several levels without a check at each.
engine::SceneObject* ParentOf(engine::SceneObject* object) { return object ? object->Parent() : nullptr; }

// An image shows its sprite at the sprite's own size.
void ShowSprite(engine::Image& image, const engine::SpritePtr& sprite) {
  image.SetSprite(sprite);
  // With no sprite the image keeps its present size.
  if (sprite) image.GetTransform().SetSize(sprite->NativeSize());
}

}  // namespace

// ---- Descriptions ------------------------------------------------------------------

std::string_view StoreItem::DescriptionOf(std::string_view currencyId) {
  if (currencyId == Ids::kXianyuanshi) return StoreTexts::kXianyuanshiDescription;
  if (currencyId == Ids::kLingshi) return StoreTexts::kLingshiDescription;
  if (currencyId == Ids::kRerollCurrency) return StoreTexts::kRerollDescription;
  if (currencyId == Ids::kFurnaceMaterial) return StoreTexts::kFurnaceMaterialDescription;
  if (currencyId == Ids::kFurnaceFire) return StoreTexts::kFurnaceFireDescription;
  if (currencyId == Ids::kHuntToken) return StoreTexts::kHuntTokenDescription;
  if (currencyId == Ids::kStoreGood) return StoreTexts::kStoreGoodDescription;
  return StoreTexts::kDefaultDescription;
}

// ---- Life cycle ----------------------------------------------------------------------

void StoreItem::OnCreate() {
  if (engine::Button* b = buyButton.Get()) buyListener_ = b->AddListener([this] { BuyItem(); });
  if (engine::Button* b = descButton.Get()) descListener_ = b->AddListener([this] { ShowDesc(); });
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    // The id is empty until Setup has run, so earlier balance changes are ignored. Video rows and
    // changes to other currencies do not affect this button.
    if (!data.id.empty() && !IsVideoRow() && currency == data.price.currency) RefreshBuyLook();
  });
}

void StoreItem::OnDestroy() {
  if (engine::Button* b = buyButton.Get()) b->RemoveListener(buyListener_);
  if (engine::Button* b = descButton.Get()) b->RemoveListener(descListener_);
  // The balance callback holds a bare this, so it must go with the row.
  balances_.Clear();
}

bool StoreItem::IsVideoRow() const { return StoreRules::IsVideoGood(data); }

// ---- Drawing -------------------------------------------------------------------------

void StoreItem::Setup(const StoreItemData& good) {
  // Everything below, IsVideoRow included, reads this copy, so it is set first.
  data = good;
  SetText(nameText, data.name);
  SetText(countText, std::string(StoreTexts::kCountPrefix) + data.item.count.ToString());
  if (engine::Image* icon = iconImage.Get()) {
    // A row with the id "abc" loads "sprites/store/abc". If that fails, the image from the
    // template stays.
    engine::SpritePtr sprite = ResourceManager::Instance().Load<engine::Sprite>(
        std::string(StoreTexts::kIconPrefix) + data.id, ResourceType::Sprite);
    if (sprite) {
      ShowSprite(*icon, sprite);
    } else {
      engine::Log::Warning("store row " + data.id + ": no icon");
    }
  }
  RefreshPrice();
}

void StoreItem::RefreshPrice() {
  engine::Image* cost = costImage.Get();
  // The price area is two levels above the cost image's object; if the image is not set, this is
  // null and the area is left as it is.
  engine::SceneObject* priceArea = ParentOf(ParentOf(cost ? cost->Owner() : nullptr));
  engine::SceneObject* videoArea = ParentOf(videoText ? videoText->Owner() : nullptr);
  if (IsVideoRow()) {
    ShowObject(videoArea, true);
    ShowObject(priceArea, false);
    const StoreRules::VideoOffer offer = StoreRules::QueryVideo();
    // Both Free and SoldOut count as free here, so a sold-out row also hides the caption asking
    // for a video.
    const bool free = offer.step != StoreRules::VideoStep::NeedsVideo;
    ShowObject(noVideoObj.Get(), free);
    ShowObject(watchObj.Get(), !free);
    SetText(videoText, engine::Format(StoreTexts::kVideoFormat, offer.today, StoreRules::kDailyMaximum));
    return;
  }
  ShowObject(videoArea, false);
  ShowObject(priceArea, true);
  if (cost) {
    if (engine::SpritePtr sprite = ResourceManager::Instance().LoadStoreSprite(data.price.currency)) {
      ShowSprite(*cost, sprite);
    } else {
      engine::Log::Warning("store row " + data.id + ": no icon for " + data.price.currency);
    }
  }
  SetText(costText, data.price.count.ToString());
  if (engine::Text* text = costText.Get()) {
    if (engine::SceneObject* line = text->Owner()->Parent()) {
      // Done after both the icon and the amount are set, since either can change the width of the
      // line.
      if (auto* layout = line->GetComponent<engine::LayoutGroup>()) layout->RebuildNow();
    }
  }
  RefreshBuyLook();
}

void StoreItem::RefreshBuyLook() {
  if (engine::Button* b = buyButton.Get()) {
    // A video row has no balance to cover, so it always gets the payable look and the quantity
    // query is skipped.
    PriceButton::ApplyLook(b->Owner(), StoreTexts::kBuySprite,
                           IsVideoRow() || StoreRules::QueryQuantity(data).affordable);
  }
}

// ---- Buying ----------------------------------------------------------------------------

void StoreItem::BuyItem() {
  if (!IsVideoRow()) {
    // Checked before opening, so a balance too small for one unit gives the refusal message
    // instead of a popup with nothing to choose.
    if (!StoreRules::QueryQuantity(data).affordable) {
      ShowRefusal(RuleResult::Short(data.price));
      return;
    }
    auto* popup = ResourceManager::Instance().OpenPopup<StoreBuyItemUI>(Screens::kStoreBuyItemUI);
    if (!popup) {
      engine::Log::Error("store: the quantity popup could not be opened");
      return;
    }
    // The popup works on its own copy of the good from here on, and the purchase itself happens
    // there.
    popup->Setup(data);
    return;
  }

  switch (StoreRules::QueryVideo().step) {
    case StoreRules::VideoStep::NeedsVideo: {
      AdManager* ads = AdManager::Instance();
      if (!ads) {
        engine::Log::Error("store: no ad manager for the video");
        return;
      }
      // The video ends later, when the row may be gone. The Ref then gives null and the callback
      // does nothing, where a bare this would dangle.
      engine::Ref<StoreItem> self(this);
      ads->ShowRewardedVideo(*this, [self] {
        if (StoreItem* row = self.Get()) row->TakeVideoGood(true);
      });
      return;
    }
    case StoreRules::VideoStep::Free:
      TakeVideoGood(false);
      return;
    case StoreRules::VideoStep::SoldOut:
      ShowDailyLimit();
      return;
  }
}

void StoreItem::TakeVideoGood(bool videoWatched) {
  // The rules decide again here, since the day's count may have moved while a video played.
  const RuleResult taken = StoreRules::TakeVideoGood(data, videoWatched);
  if (taken.refusal == RuleRefusal::AtMaximum) ShowDailyLimit();
  // Redraws after a refusal as well, so the count and the video caption match the rules' present
  // answer.
  RefreshPrice();
}

// ---- Information -------------------------------------------------------------------------

void StoreItem::ShowDesc() {
  const std::string_view description = GetDescription();
  // DescriptionOf falls back to a default text, so this stops the popup only if a description is
  // left empty.
  if (description.empty()) return;
  auto* popup = ResourceManager::Instance().OpenPopup<CurrencyUI>(Screens::kCurrencyUI);
  if (!popup) {
    engine::Log::Error("store: the information popup could not be opened");
    return;
  }
  popup->Show(data.name, std::string(description));
}

}  // namespace TOLVE
