/*
 * Describes the trade-run screen, its two row types and its popups to the template registry, one
 * registration per type. Fields a type declares for itself are listed in its own chain; those the
 * popups have in common are added afterwards by BindPanel, or by QuantityPopup::BindFields for the
 * buying and selling popups.
 */
#include "screens/traderun/PaoShangComponents.h"

#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangBuyItemUI.h"
#include "screens/traderun/PaoShangBuyQkdUI.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangEventUI.h"
#include "screens/traderun/PaoShangGeted.h"
#include "screens/traderun/PaoShangItem.h"
#include "screens/traderun/PaoShangPriceTagUI.h"
#include "screens/traderun/PaoShangRuleUI.h"
#include "screens/traderun/PaoShangSellItemUI.h"
#include "screens/traderun/PaoShangStartConfimUI.h"
#include "screens/traderun/PaoShangUI.h"

namespace TOLVE {

namespace {


// The panel's close controls and its destroy time.
template <class T>
void BindPanel(engine::ComponentRegistry::Registration<T>& registration) {
  // T must have accessible members with exactly these two names, or the call does not compile. The
  // member pointers are taken through T, so inherited members work as well.
  registration.Field("closeButtons", &T::closeButtons).Field("destroyTime", &T::destroyTime);
}

}  // namespace

// Each string is the name a template uses and is separate from the C++ identifier. Renaming a
// member leaves templates working as long as its string stays; a mistyped string still compiles.
void RegisterPaoShangComponents() {
  using R = engine::ComponentRegistry;

  // The registration is kept in a variable because BindPanel takes a non-const reference, which a
  // temporary cannot bind to.
  auto screen = R::Register<PaoShangUI>("PaoShangUI")
                    .Field("yuanbaoText", &PaoShangUI::yuanbaoText)
                    .Field("endTip", &PaoShangUI::endTip)
                    .Field("itemContent", &PaoShangUI::itemContent)
                    .Field("getedContent", &PaoShangUI::getedContent)
                    .Field("qkdText", &PaoShangUI::qkdText)
                    .Field("startBtn", &PaoShangUI::startBtn)
                    .Field("ruleBtn", &PaoShangUI::ruleBtn)
                    .Field("pslText", &PaoShangUI::pslText)
                    .Field("addQkdBtn", &PaoShangUI::addQkdBtn)
                    .Field("xianyuBtn", &PaoShangUI::xianyuBtn)
                    .Field("marketEmptyHint", &PaoShangUI::marketEmptyHint)
                    .Field("cargoEmptyHint", &PaoShangUI::cargoEmptyHint)
                    .Field("areaBtns", &PaoShangUI::areaBtns);
  BindPanel(screen);

  // The two row types are not given to BindPanel, so they have no closeButtons or destroyTime
  // entry and their chains need no variable.
  R::Register<PaoShangItem>("PaoShangItem")
      .Field("icon", &PaoShangItem::icon)
      .Field("price", &PaoShangItem::price)
      .Field("priceTag", &PaoShangItem::priceTag)
      .Field("nameText", &PaoShangItem::nameText)
      .Field("buyButton", &PaoShangItem::buyButton);
  R::Register<PaoShangGeted>("PaoShangGeted")
      .Field("icon", &PaoShangGeted::icon)
      .Field("price", &PaoShangGeted::price)
      .Field("count", &PaoShangGeted::count)
      .Field("nameText", &PaoShangGeted::nameText)
      .Field("sellButton", &PaoShangGeted::sellButton);

  // The start popup offers two buttons, startButton and videoButton, next to its close controls.
  auto start = R::Register<PaoShangStartConfimUI>("PaoShangStartConfimUI")
                   .Field("startybText", &PaoShangStartConfimUI::startybText)
                   .Field("pslText", &PaoShangStartConfimUI::pslText)
                   .Field("startButton", &PaoShangStartConfimUI::startButton)
                   .Field("videoButton", &PaoShangStartConfimUI::videoButton);
  BindPanel(start);

  // The three options are separate fields and not a list, because the event popup ties each to a
  // fixed index: optionA to 0, optionB to 1, optionC to 2. The options field is the group that is
  // hidden once a choice is made.
  auto event = R::Register<PaoShangEventUI>("PaoShangEventUI")
                   .Field("titleText", &PaoShangEventUI::titleText)
                   .Field("descText", &PaoShangEventUI::descText)
                   .Field("optionResult", &PaoShangEventUI::optionResult)
                   .Field("options", &PaoShangEventUI::options)
                   .Field("optionA", &PaoShangEventUI::optionA)
                   .Field("optionB", &PaoShangEventUI::optionB)
                   .Field("optionC", &PaoShangEventUI::optionC);
  BindPanel(event);

  // Here buyCountText shows the units one grant adds. The buying popup below uses the same name
  // for the chosen number of goods; each is bound to its own type's member.
  auto capacity = R::Register<PaoShangBuyQkdUI>("PaoShangBuyQkdUI")
                      .Field("buyCountText", &PaoShangBuyQkdUI::buyCountText)
                      .Field("costText", &PaoShangBuyQkdUI::costText)
                      .Field("buyButton", &PaoShangBuyQkdUI::buyButton)
                      .Field("videoButton", &PaoShangBuyQkdUI::videoButton);
  BindPanel(capacity);

  auto buy = R::Register<PaoShangBuyItemUI>("PaoShangBuyItemUI")
                 .Field("buyText", &PaoShangBuyItemUI::buyText)
                 .Field("buyCountText", &PaoShangBuyItemUI::buyCountText);
  // The base class binds its own fields here, so this chain lists just the two texts. The item and
  // buyCount members are left out because Setup and ShowCount fill them.
  QuantityPopup::BindFields(buy);

  auto sell = R::Register<PaoShangSellItemUI>("PaoShangSellItemUI")
                  .Field("sellText", &PaoShangSellItemUI::sellText)
                  .Field("sellCountText", &PaoShangSellItemUI::sellCountText);
  QuantityPopup::BindFields(sell);

  auto hint = R::Register<PaoShangPriceTagUI>("PaoShangPriceTagUI")
                  .Field("titleText", &PaoShangPriceTagUI::titleText)
                  .Field("descText", &PaoShangPriceTagUI::descText);
  BindPanel(hint);

  // yuanbaoText receives the trade money left and lingshiText the stones it is worth.
  auto end = R::Register<PaoShangEndUI>("PaoShangEndUI")
                 .Field("yuanbaoText", &PaoShangEndUI::yuanbaoText)
                 .Field("lingshiText", &PaoShangEndUI::lingshiText)
                 .Field("buyButton", &PaoShangEndUI::buyButton)
                 .Field("settleButton", &PaoShangEndUI::settleButton)
                 .Field("videoButton", &PaoShangEndUI::videoButton);
  BindPanel(end);

  // This popup adds no fields of its own; the shared close controls and destroy time are all a
  // template can set.
  auto rules = R::Register<PaoShangRuleUI>("PaoShangRuleUI");
  BindPanel(rules);
}

}  // namespace TOLVE
