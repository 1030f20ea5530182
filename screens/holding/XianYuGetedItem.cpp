#include "screens/holding/XianYuGetedItem.h"

#include <string>

#include "core/controllers/ResourceManager.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/holding/XianYuHolding.h"
#include "screens/holding/XianYuTexts.h"

namespace TOLVE {

void XianYuGetedItem::Setup(const XianYuData& row) {
  data = row;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(ResourceManager::Instance().Load<engine::Sprite>(std::string(XianYuTexts::kIconPrefix) + data.id,
                                                                       ResourceType::Sprite));
  }
  if (engine::Text* text = nameText.Get()) text->SetText(data.name);
  Refresh();
}

void XianYuGetedItem::Refresh() {
  const XianYuHolding h = XianYuHolding::Of(data);
  if (engine::Text* text = levelText.Get()) {
    text->SetText(h.owned ? engine::Format(XianYuTexts::kOwnedLevelFormat, h.level) : std::string(XianYuTexts::kNotOwned));
  }
  if (engine::Text* text = incomeText.Get()) {
    text->Owner()->SetActive(h.owned);
    if (h.owned) text->SetText(engine::Format(XianYuTexts::kOwnedIncomeFormat, h.incomeNow.ToString()));
  }
}

}  // namespace TOLVE
