/*
 * Registers the treasure hunt and its prize row with the template registry. Single members are
 * tied to their names through Field, while the draw buttons, a list of button and count pairs, are
 * read entry by entry in a Bind callback.
 */
#include "screens/treasurehunt/XunBaoComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/treasurehunt/XunBaoItem.h"
#include "screens/treasurehunt/XunBaoUI.h"

namespace TOLVE {

void RegisterXunBaoComponents() {
  using R = engine::ComponentRegistry;
  R::Register<XunBaoUI>("XunBaoUI")
      .Field("itemParent", &XunBaoUI::itemParent)
      .Field("xblText", &XunBaoUI::xblText)
      .Field("closeButton", &XunBaoUI::closeButton)
      .Field("destroyTime", &XunBaoUI::destroyTime)
      // "drawButtons": [{"button": {"node": ...}, "count": 10}, ...]; each
      // button makes its count of draws, at least one.
      .Bind([](XunBaoUI& ui, const engine::Properties& p) {
        // A template without the property leaves the component's draw buttons as they are.
        if (!p.Has("drawButtons")) return;
        // Emptied first, so that binding again replaces the buttons and does not append to them.
        ui.drawButtons.clear();
        for (std::size_t i = 0; i < p.Count("drawButtons"); ++i) {
          const engine::Properties entry = p.Item("drawButtons", i);
          XunBaoUI::DrawButton draw;
          draw.button = engine::Ref<engine::Button>(entry.GetComponent<engine::Button>("button"));
          draw.count = entry.GetInt("count");
          // A count of 0 or below is reported against its own entry of the list.
          if (draw.count < 1) entry.Fail("count", "a draw button makes at least one draw");
          entry.RequireAllRead();
          ui.drawButtons.push_back(draw);
        }
      });
  R::Register<XunBaoItem>("XunBaoItem")
      .Field("iconImage", &XunBaoItem::iconImage)
      .Field("nameText", &XunBaoItem::nameText)
      .Field("countText", &XunBaoItem::countText);
}

}  // namespace TOLVE
