/*
 * Redraws the trade screen from the run's shared state and sends presses on to the trade-run
 * rules. Events that can change rows and buttons call Refresh, while narrower ones rewrite just
 * the money or the capacity. A successful travel is followed by Refresh, then CheckEvent, then
 * CheckPriceTags, and that last step waits for the event popup to close if one opened. The start
 * and capacity handlers ask the rules whether a run is going instead of relying on how the buttons
 * look.
 */
#include "screens/traderun/PaoShangUI.h"

#include <string>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/common/OwnedRow.h"
#include "screens/common/RowList.h"
#include "screens/common/SafeCalls.h"
#include "screens/traderun/PaoShangEventUI.h"
#include "screens/traderun/PaoShangGeted.h"
#include "screens/traderun/PaoShangItem.h"
#include "screens/traderun/PaoShangPriceTagUI.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

namespace {

// Without a game controller the message is dropped.
void Toast(std::string_view text) {
  if (GameController* controller = GameController::Instance()) controller->ShowToast(std::string(text));
}

// Rows under the container that are not on their way out.
bool HasRows(const engine::SceneObject* content) {
  if (!content) return false;
  for (std::size_t i = 0; i < content->ChildCount(); ++i) {
    // A row being destroyed can still be listed as a child. Counting it would keep the empty hint
    // hidden over a list with no live row.
    if (!content->Child(i)->IsBeingDestroyed()) return true;
  }
  return false;
}

}  // namespace

void PaoShangUI::OnCreate() {
  listeners_.Add(DataController::PaoShangStarted, [this] { Refresh(); });
  listeners_.Add(DataController::PaoShangSettled, [this] { Refresh(); });
  listeners_.Add(DataController::PaoShangGoodsChanged, [this] { Refresh(); });
  listeners_.Add(DataController::PaoShangEventResolved, [this] { RefreshMoney(); });
  listeners_.Add(DataController::PaoShangCapacityBought, [this] { RefreshCapacity(); });

  for (std::size_t i = 0; i < areaBtns.size(); ++i) {
    // The index is captured by value, so the button at index 2 keeps asking for area 2 after the
    // loop has moved on.
    buttons_.Add(areaBtns[i].Get(), [this, i] { Travel(static_cast<std::int32_t>(i)); });
  }
  buttons_.Add(startBtn.Get(), [this] { OnStartClick(); });
  buttons_.Add(ruleBtn.Get(), [this] { OnRuleClick(); });
  buttons_.Add(addQkdBtn.Get(), [this] { OnAddQkdClick(); });
  buttons_.Add(xianyuBtn.Get(), [this] { OnXianYuClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void PaoShangUI::OnShow() {
  Refresh();
  DataController::CurrentPopup = PopupType::Paoshang;
}

void PaoShangUI::OnDestroy() {
  // The handlers captured this and the events are static, so they are dropped before the base
  // class tears the popup down.
  listeners_.Clear();
  buttons_.Clear();
  Popup::OnDestroy();
}

void PaoShangUI::OnClosing() { DataController::PopupClosed.Raise(); }

// ---- Button handlers -------------------------------------------------------------

void PaoShangUI::OnStartClick() {
  // The button is disabled during a run; a new start would throw it away.
  if (PaoShangRules::QueryStart().running) return;
  ResourceManager::Instance().OpenPopupObject(Screens::kPaoShangStartConfimUI);
}

void PaoShangUI::OnAddQkdClick() {
  // Capacity belongs to a run: bought (or watched for) with no run in
  // progress it would be thrown away by the next start.
  if (!PaoShangRules::QueryCapacity().running) {
    Toast(PaoShangTexts::kNoRunToast);
    return;
  }
  ResourceManager::Instance().OpenPopupObject(Screens::kPaoShangBuyQkdUI);
}

void PaoShangUI::OnRuleClick() {
  // The rules hear of the press first, whether or not the panel then opens; the tutorial's last
  // step depends on the press.
  PaoShangRules::RulesOpened();
  ResourceManager::Instance().OpenPopupObject(PaoShangTexts::kRuleScreen);
}

void PaoShangUI::OnXianYuClick() { ResourceManager::Instance().OpenPopupObject(Screens::kXianYuGetedUI); }

// ---- The screen --------------------------------------------------------------------

void PaoShangUI::Refresh() {
  const PaoShangInfo& run = DataController::PaoShang;
  // The money panel has no reference of its own: it is reached as the parent of the money text,
  // and is null when that text is not set.
  engine::SceneObject* moneyPanel = yuanbaoText ? yuanbaoText->Owner()->Parent() : nullptr;
  if (run.isStart) {
    if (engine::Text* tip = endTip.Get()) {
      tip->Owner()->SetActive(true);
      tip->SetText(engine::Format(PaoShangTexts::kYearsLeftFormat, run.currentYear));
    }
    SetActive(moneyPanel, true);
    RefreshMoney();
    // Rows are rebuilt in this branch only, which is why the last market and cargo remain on
    // screen once a run has ended.
    BuildMarket();
    BuildCargo();
  } else {
    if (engine::Text* tip = endTip.Get()) tip->Owner()->SetActive(false);
    SetActive(moneyPanel, false);
  }
  SetAreaButtons(run.areaIndex);
  // No new start while a run is going: it would throw the run away.
  if (engine::SceneObject* start = startBtn.Get()) {
    const bool startable = !PaoShangRules::QueryStart().running;
    // startBtn refers to a scene object, so its button and image are looked up separately. Both
    // get the same flag, which keeps the look in step with whether it can be pressed.
    if (auto* button = start->GetComponent<engine::Button>()) button->SetInteractable(startable);
    if (auto* image = start->GetComponent<engine::Image>()) OwnedRow::ApplyButtonLook(*image, false, startable);
  }

  if (engine::Text* permits = pslText.Get()) {
    permits->SetText(engine::Format(PaoShangTexts::kPermitFormat, DataController::GetAmount(Ids::kTradePermit).ToString()));
  }
  RefreshCapacity();
  // Has to come after the rows are built, because it counts the live ones.
  ShowEmptyHints();

  if (PaoShangRules::TakeRulesPointer()) {
    if (GameController* controller = GameController::Instance()) controller->ShowTutorialHighlight(ruleBtn.Get());
  }
}

void PaoShangUI::RefreshMoney() {
  if (engine::Text* money = yuanbaoText.Get()) money->SetText(AmountText(DataController::PaoShang.yuanbao));
}

void PaoShangUI::RefreshCapacity() {
  const PaoShangInfo& run = DataController::PaoShang;
  if (engine::Text* capacity = qkdText.Get()) {
    capacity->SetText(engine::Format(PaoShangTexts::kCapacityFormat, run.useQkdCount, run.qkdCount));
  }
}

void PaoShangUI::ShowEmptyHints() {
  // A container that is not set counts as having no rows, so its hint is shown.
  SetActive(marketEmptyHint.Get(), !HasRows(itemContent.Get()));
  SetActive(cargoEmptyHint.Get(), !HasRows(getedContent.Get()));
}

void PaoShangUI::SetAreaButtons(std::int32_t current) {
  for (std::size_t i = 0; i < areaBtns.size(); ++i) {
    // The area the run is in cannot be chosen again: with current at 1, button 1 is disabled and
    // the others are enabled. An index that matches no button, such as -1, leaves them all
    // enabled.
    if (engine::Button* button = areaBtns[i].Get()) button->SetInteractable(static_cast<std::int32_t>(i) != current);
  }
}

void PaoShangUI::BuildMarket() {
  RowList::Build<PaoShangItem>(itemContent.Get(), PaoShangTexts::kMarketRowTemplate, DataController::PaoShang.items);
}

void PaoShangUI::BuildCargo() {
  std::vector<paoShangLot> lots;
  for (const paoShangLot& lot : DataController::PaoShang.geteds) {
    // Null entries are left out, so each row gets a real lot. What is copied is the handle and not
    // the goods, so a row's sell button works on the very object in the run's cargo.
    if (lot) lots.push_back(lot);
  }
  RowList::Build<PaoShangGeted>(getedContent.Get(), PaoShangTexts::kCargoRowTemplate, lots);
}

// ---- Travel --------------------------------------------------------------------------

void PaoShangUI::Travel(std::int32_t area) {
  const PaoShangRules::TravelResult travelled = PaoShangRules::Travel(area);
  // Tested before the result, so that running out of years opens the end screen and is not
  // reported as a missing run.
  if (travelled.yearsUp) {
    ResourceManager::Instance().OpenPopupObject(Screens::kPaoShangEndUI);
    return;
  }
  if (!travelled.result) {
    Toast(PaoShangTexts::kNoRunToast);
    return;
  }
  PlaySfx(SfxType::button);
  // The new market is drawn before any event or hint popup opens over it.
  Refresh();
  CheckEvent();
}

void PaoShangUI::CheckEvent() {
  if (!PaoShangRules::PendingEvent()) {
    CheckPriceTags();
    return;
  }
  auto* popup = ResourceManager::Instance().OpenPopup<PaoShangEventUI>(Screens::kPaoShangEventUI);
  // With no popup there is no close to wait for, so the price tags are checked right away.
  if (!popup) {
    CheckPriceTags();
    return;
  }
  // The close callback may come after this screen is gone; the Ref is then null and the check is
  // skipped.
  engine::Ref<PaoShangUI> self(this);
  popup->Show([self] {
    if (PaoShangUI* screen = self.Get()) screen->CheckPriceTags();
  });
}

// Gives one hint at most, for the first entry in market order with an extreme tag. With the tags
// normal, ultra-low and ultra-high, the hint is about the second entry and the third is not
// mentioned.
void PaoShangUI::CheckPriceTags() {
  for (const paoShangItem& entry : DataController::PaoShang.items) {
    const bool high = entry.priceTag == PriceTags::kUltraHigh;
    const bool low = entry.priceTag == PriceTags::kUltraLow;
    if (!high && !low) continue;
    // The market entry carries the tag, but the wording of the hint is in the config table, so the
    // row is found by goods id.
    for (const PaoShangItemData& row : GlobalConfig::PaoShangItemConfig) {
      if (row.id != entry.id) continue;
      if (auto* hint = ResourceManager::Instance().OpenPopup<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI)) {
        hint->Show(row.name, high ? row.ultraHighPriceText : row.ultraLowPriceText);
      }
      break;
    }
    // Ends the search at the first extreme entry, whether or not a config row matched it, so hints
    // never stack up.
    return;
  }
}

}  // namespace TOLVE
