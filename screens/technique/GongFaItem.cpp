/*
 * Draws one technique row from the offer GongFaRules returns and sends its two buttons back to
 * those rules. Setup stores the record and calls Refresh, which rebuilds the look; later balance
 * changes restyle only the experience button, while an obtained technique redraws the row. Both
 * ways of learning end in ShowLearned.
 */
#include "screens/technique/GongFaItem.h"

#include <string>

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
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/technique/GongFaTexts.h"

namespace TOLVE {

using GongFaRules::PriceKind;

void GongFaItem::OnCreate() {
  listeners_.Add(DataController::RewardObtained, [this](RewardType type) { OnRewardObtained(type); });
  PriceButton::FollowBalances(listeners_, [this](const std::string& currency) {
    // The listener is added before Setup has filled data, so an empty id is skipped. Other
    // currencies cannot change whether this row is affordable.
    if (!data.id.empty() && currency == data.cost.currency) ShowButtonLook(GongFaRules::Query(data));
  });
  buttons_.Add(getBtn.Get(), [this] { OnGetClick(); });
  buttons_.Add(videoBtn.Get(), [this] { OnVideoGetClick(); });
}

// The handlers capture a bare this, so they are dropped before the row goes away.
void GongFaItem::OnDestroy() {
  listeners_.Clear();
  buttons_.Clear();
}

void GongFaItem::Setup(const GongFaData& record) {
  data = record;
  Refresh();
}

// Everything optional is hidden first, then only what the offer calls for is turned on. A learned
// row returns early and so shows neither button nor lock.
void GongFaItem::Refresh() {
  const GongFaRules::Offer offer = GongFaRules::Query(data);
  SetActive(getBtn, false);
  SetActive(videoBtn, false);
  SetActive(getedTxt, false);
  SetActive(lockImage, false);

  if (engine::Image* image = icon.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().Load<engine::Sprite>(
        std::string(GongFaTexts::kIconPrefix) + data.id, ResourceType::Sprite);
    if (sprite) {
      image->SetSprite(sprite);
      image->GetTransform().SetSize(sprite->NativeSize());
    } else {
      engine::Log::Warning("technique row: no icon for '" + data.id + "'");
    }
  }
  SetText(nameText, data.name);
  // addClick is a fraction: 0.05 is passed to the formatter as 5.
  SetText(descTxt, engine::Format(GongFaTexts::kDescFormat, FloatText::Format(data.addClick * 100.0f)));

  if (offer.learned) {
    SetActive(getedTxt, true);
    return;
  }
  if (offer.kind == PriceKind::Experience) {
    SetActive(getBtn, true);
    SetText(getPriceTxt, offer.price.count.ToString());
    ShowButtonLook(offer);
  } else if (offer.kind == PriceKind::Videos) {
    SetActive(videoBtn, true);
    // One video watched out of three reads "1/3".
    SetText(videoPriceTxt, engine::Format(GongFaTexts::kVideoCountFormat, offer.watched, offer.videosNeeded));
  }
  SetActive(lockImage, offer.locked);
  SetText(lockLevelTxt, std::string(GongFaTexts::kLockedText));
}

void GongFaItem::ShowButtonLook(const GongFaRules::Offer& offer) {
  // Balance changes arrive whatever the row's state, so rows paid by video or already learned are
  // turned away here.
  if (offer.kind != PriceKind::Experience || offer.learned) return;
  PriceButton::ApplyLook(getBtn.Get(), OwnedRow::kBuySprite, offer.affordable);
}

void GongFaItem::OnGetClick() {
  PlaySfx(SfxType::button);
  const RuleResult result = GongFaRules::LearnForExp(data);
  if (!result) {
    ShowRefusal(result);
    return;
  }
  ShowLearned();
}

void GongFaItem::OnVideoGetClick() {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("technique row: no ad manager for the video");
    return;
  }
  // The row may be gone by the time the video ends; the callback then finds no row and does
  // nothing.
  engine::Ref<GongFaItem> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (GongFaItem* row = self.Get()) row->OnVideoWatched();
  });
}

void GongFaItem::OnVideoWatched() {
  const GongFaRules::VideoResult counted = GongFaRules::CountVideo(data);
  if (!counted.result) return;
  if (counted.learned) {
    ShowLearned();
  } else {
    // Still short of the needed videos, so the redraw brings the counter up to date.
    Refresh();
  }
}

void GongFaItem::ShowLearned() {
  SetActive(getBtn, false);
  SetActive(videoBtn, false);
  SetActive(getedTxt, true);
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::gongfa, data.id, data.name, nullptr);
  }
}

void GongFaItem::OnRewardObtained(RewardType type) {
  if (type == RewardType::gongfa && !data.id.empty()) Refresh();
}

}  // namespace TOLVE
