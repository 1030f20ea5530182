/*
 * Shows one holding as a read-only row. Setup stores the record and draws the fixed parts, the
 * icon and name; Refresh queries the rules for the parts that change, the level and income.
 */
#include "screens/holding/XianYuGetedItem.h"

#include <string>

#include "core/controllers/ResourceManager.h"
#include "core/rules/XianYuRules.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/holding/XianYuTexts.h"

namespace TOLVE {

// The icon's asset name is the shared prefix followed by the record's id. Refresh comes last
// because it queries the stored record.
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
  const XianYuRules::Offer offer = XianYuRules::Query(data);
  if (engine::Text* text = levelText.Get()) {
    text->SetText(offer.owned ? engine::Format(XianYuTexts::kOwnedLevelFormat, offer.level)
                              : std::string(XianYuTexts::kNotOwned));
  }
  if (engine::Text* text = incomeText.Get()) {
    // Hides the text's whole object when the holding is not owned, so its old string need not be
    // cleared.
    text->Owner()->SetActive(offer.owned);
    if (offer.owned) text->SetText(engine::Format(XianYuTexts::kOwnedIncomeFormat, offer.income.ToString()));
  }
}

}  // namespace TOLVE
