/*
 * Gives the template registry the names under which a template sets the members of the attribute
 * panel and of its row. The names are plain strings that the compiler does not compare with the
 * members, so a misspelt one still builds.
 */
#include "screens/attribute/AttributeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeUI.h"

namespace TOLVE {

void RegisterAttributeComponents() {
  engine::ComponentRegistry::Register<AttributeUI>("AttributeUI")
      .Field("itemParent", &AttributeUI::itemParent)
      .Field("qysCostText", &AttributeUI::qysCostText)
      .Field("lingshiCostText", &AttributeUI::lingshiCostText)
      .Field("tipText", &AttributeUI::tipText)
      .Field("changeButton", &AttributeUI::changeButton)
      .Field("closeButton", &AttributeUI::closeButton)
      .Field("lingshiCostObj", &AttributeUI::lingshiCostObj)
      .Field("destroyTime", &AttributeUI::destroyTime);
  // The row's data and owner are absent here, since they come from Setup at run time.
  engine::ComponentRegistry::Register<AttributeItem>("AttributeItem")
      .Field("attributeText", &AttributeItem::attributeText)
      .Field("nameText", &AttributeItem::nameText)
      .Field("lockObj", &AttributeItem::lockObj)
      .Field("lockButton", &AttributeItem::lockButton)
      .Field("icon", &AttributeItem::icon);
}

}  // namespace TOLVE
