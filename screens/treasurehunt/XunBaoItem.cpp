/*
 * Shows one drawn prize: Setup copies the record, loads the icon by the prize's id and writes name
 * and amount, skipping a part the template leaves out.
 */
#include "screens/treasurehunt/XunBaoItem.h"

#include <string>

#include "core/controllers/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/treasurehunt/XunBaoTexts.h"

namespace TOLVE {

void XunBaoItem::Setup(const XunBaoData& prize) {
  data = prize;
  if (engine::Image* icon = iconImage.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().Load<engine::Sprite>(
        std::string(XunBaoTexts::kIconPrefix) + data.id, ResourceType::Sprite);
    // A missing icon is only logged; the name and amount are still written.
    if (!sprite) engine::Log::Warning("treasure hunt: no icon for prize " + data.id);
    icon->SetSprite(sprite);
  }
  if (engine::Text* t = nameText.Get()) t->SetText(data.name);
  if (engine::Text* t = countText.Get()) t->SetText(engine::Format(XunBaoTexts::kCountFormat, data.reward.count));
}

}  // namespace TOLVE
