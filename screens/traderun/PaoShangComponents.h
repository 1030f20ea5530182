#pragma once
// Registers the trade-run screen, its rows and its popups with the template
// registry under their type names: PaoShangUI, PaoShangItem, PaoShangGeted,
// PaoShangStartConfimUI, PaoShangEventUI, PaoShangBuyQkdUI,
// PaoShangBuyItemUI, PaoShangSellItemUI, PaoShangPriceTagUI, PaoShangEndUI,
// PaoShangRuleUI. Calling it again is harmless.

namespace TOLVE {

void RegisterPaoShangComponents();

}  // namespace TOLVE
