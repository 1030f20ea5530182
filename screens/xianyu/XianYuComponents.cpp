/*
 * Registers the two XianYu panels and their row types under the names templates use. Single
 * members are bound by Field; the lists of close buttons need a Bind step, which collects them
 * through ReadButtons.
 */
#include "screens/xianyu/XianYuComponents.h"

#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/xianyu/XianYuGetedItem.h"
#include "screens/xianyu/XianYuGetedUI.h"
#include "screens/xianyu/XianYuItem.h"
#include "screens/xianyu/XianYuUI.h"

namespace TOLVE {

namespace {

// Turns the nodes listed under a key into button references, in the order GetNodes gives them. The
// template names scene objects, so the Button component has to be looked up on each one.
std::vector<engine::Ref<engine::Button>> ReadButtons(const engine::Properties& p, std::string_view key) {
  std::vector<engine::Ref<engine::Button>> out;
  for (engine::SceneObject* node : p.GetNodes(key)) {
    auto* button = node->GetComponent<engine::Button>();
    // The message carries the node's name, since one key can list several nodes and the key alone
    // would not tell which is wrong.
    if (!button) p.Fail(key, "node '" + node->Name() + "' has no Button");
    out.emplace_back(button);
  }
  return out;
}

}  // namespace

void RegisterXianYuComponents() {
  using R = engine::ComponentRegistry;
  R::Register<XianYuUI>("XianYuUI")
      .Field("yuanbaoText", &XianYuUI::yuanbaoText)
      .Field("itemParent", &XianYuUI::itemParent)
      .Field("destroyTime", &XianYuUI::destroyTime)
      .Bind([](XianYuUI& ui, const engine::Properties& p) {
        // The key is optional: without it the panel's list stays as it was, and with it the whole
        // list is replaced.
        if (p.Has("closeButtons")) ui.closeButtons = ReadButtons(p, "closeButtons");
      });
  R::Register<XianYuItem>("XianYuItem")
      .Field("nameText", &XianYuItem::nameText)
      .Field("icon", &XianYuItem::icon)
      .Field("addText", &XianYuItem::addText)
      .Field("nextAddText", &XianYuItem::nextAddText)
      .Field("priceTxt", &XianYuItem::priceTxt)
      .Field("getBtnText", &XianYuItem::getBtnText)
      .Field("getButton", &XianYuItem::getButton);
  R::Register<XianYuGetedUI>("XianYuGetedUI")
      .Field("itemParent", &XianYuGetedUI::itemParent)
      .Field("destroyTime", &XianYuGetedUI::destroyTime)
      .Bind([](XianYuGetedUI& ui, const engine::Properties& p) {
        if (p.Has("closeButtons")) ui.closeButtons = ReadButtons(p, "closeButtons");
      });
  R::Register<XianYuGetedItem>("XianYuGetedItem")
      .Field("nameText", &XianYuGetedItem::nameText)
      .Field("icon", &XianYuGetedItem::icon)
      .Field("levelText", &XianYuGetedItem::levelText)
      .Field("incomeText", &XianYuGetedItem::incomeText);
}

}  // namespace TOLVE
