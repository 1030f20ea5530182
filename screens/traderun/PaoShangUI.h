#pragma once
// PaoShangUI: the trade-run screen, opened from the main screen.
//
// It shows the years left and the trade money of the run in progress, this
// year's market (one PaoShangItem row per entry) and the cargo (one
// PaoShangGeted row per lot), the permits, the hold's capacity and a row of
// area buttons. Choosing an area is a travel: a year passes, a new market
// is drawn and, every sixth year, perhaps an event (the event popup), after
// which an extreme price in the new market is pointed out (the price-tag
// hint). With no years left a travel opens the end screen instead.
//
// All trade state lives in DataController::PaoShang and every change goes
// through the trade-run rules (core/rules/PaoShangRules.h); the screen keeps
// none and redraws on the rules' events. The start button is offered only
// while no run is going. When no run is in progress the last market and
// cargo stay on screen, and their buttons do nothing.
//
// The screen also shows the tutorial's last steps: at plot 5 step 1 it
// points at its rules button; pressing that button at step 2 ends the
// tutorial.

#include <cstdint>
#include <vector>

#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  // The trade money; its parent is the money panel, shown only during a run.
  engine::Ref<engine::Text> yuanbaoText;
  // The years left, shown only during a run.
  engine::Ref<engine::Text> endTip;
  engine::Ref<engine::SceneObject> itemContent;   // market rows
  engine::Ref<engine::SceneObject> getedContent;  // cargo rows
  engine::Ref<engine::Text> qkdText;              // units carried / capacity
  // Opens the start confirmation; disabled while a run is going.
  engine::Ref<engine::SceneObject> startBtn;
  engine::Ref<engine::SceneObject> ruleBtn;
  engine::Ref<engine::Text> pslText;  // trade permits
  // One button per area, in area order.
  std::vector<engine::Ref<engine::Button>> areaBtns;
  // Controls bound to the handlers below.
  engine::Ref<engine::Button> addQkdBtn;
  engine::Ref<engine::Button> xianyuBtn;
  // Shown while the market or the cargo has no row (optional).
  engine::Ref<engine::SceneObject> marketEmptyHint;
  engine::Ref<engine::SceneObject> cargoEmptyHint;
  std::vector<engine::Ref<engine::Button>> closeButtons;

  // ---- Bound to controls ------------------------------------------------------------
  void OnStartClick();
  void OnAddQkdClick();
  void OnRuleClick();
  void OnXianYuClick();
  // One year on, to the area of that index.
  void Travel(std::int32_t area);

  // Rewrites the whole screen.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;
  // Raises DataController::PopupClosed.
  void OnClosing() override;

 private:
  void RefreshMoney();
  void RefreshCapacity();
  void BuildMarket();
  void BuildCargo();
  void CheckEvent();
  void CheckPriceTags();
  void SetAreaButtons(std::int32_t current);
  void ShowEmptyHints();

  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
