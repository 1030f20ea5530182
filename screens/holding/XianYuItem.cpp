#include "screens/holding/XianYuItem.h"

#include <string>

#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/SafeCalls.h"
#include "screens/traderun/PaoShangTexts.h"
#include "screens/holding/XianYuHolding.h"
#include "screens/holding/XianYuTexts.h"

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
  data = row;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(ResourceManager::Instance().Load<engine::Sprite>(std::string(XianYuTexts::kIconPrefix) + data.id,
                                                                       ResourceType::Sprite));
  }
  Refresh();
}

void XianYuItem::Refresh() {
  const XianYuHolding h = XianYuHolding::Of(data);
  if (engine::Text* text = getBtnText.Get()) text->SetText(std::string(h.owned ? XianYuTexts::kUpgradeLabel : XianYuTexts::kBuyLabel));
  if (engine::Text* text = nameText.Get()) {
    text->SetText(h.owned ? engine::Format(XianYuTexts::kNameLevelFormat, data.name, h.level) : data.name);
  }
  if (engine::Text* text = addText.Get()) text->SetText(engine::Format(XianYuTexts::kIncomeFormat, h.incomeNow.ToString()));
  if (engine::Text* text = nextAddText.Get()) {
    text->SetText(engine::Format(XianYuTexts::kIncomeFormat, h.incomeNext.ToString()));
  }
  if (engine::Text* text = priceTxt.Get()) text->SetText(engine::Format(XianYuTexts::kPriceFormat, h.price.ToString()));
}

void XianYuItem::OnGetClick() {
  PlaySfx(SfxType::button);
  const XianYuHolding h = XianYuHolding::Of(data);
  PaoShangInfo& run = DataController::PaoShang;
  if (!(run.yuanbao >= h.price)) {
    Toast(std::string(PaoShangTexts::kNotEnoughMoneyToast));
    return;
  }
  PlaySfx(SfxType::upgrade);
  PlayerInfo& player = DataController::Player;
  if (h.owned) {
    DataController::Save(XianYuHolding::LevelKey(data), h.level + 1);
    player.xianyuSecondAddLingshi = Number::Add(player.xianyuSecondAddLingshi, data.incomeAdd.count);
  } else {
    DataController::MarkObtained(data.id, RewardType::xianyu);
    player.xianyuSecondAddLingshi = Number::Add(player.xianyuSecondAddLingshi, data.incomeBase.count);
    Toast(engine::Format(XianYuTexts::kAcquiredFormat, data.name));
  }
  run.SpendYuanbao(h.price);
  DataController::XianYuChanged.Raise();
  Refresh();
}

}  // namespace TOLVE
