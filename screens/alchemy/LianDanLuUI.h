#pragma once
// LianDanLuUI: the alchemy furnace. The player brews pills for experience,
// upgrades the furnace level by level and switches the pill fire.
//
// What a brew costs, rolls and pays, the upgrade and the fire switch are
// LianDanLuRules' (core/rules/LianDanLuRules.h); the panel shows its query,
// acts through it and shows the outcome: a failed brew's toast, a refusal's
// "Not enough ..." toast. The brew and upgrade buttons look unpayable while
// their prices are not covered, following the balances they are paid in.
// The last furnace level offers no upgrade: its upgrade button gives way
// to a highest-level mark.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
#include "core/rules/LianDanLuRules.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class LianDanLuUI : public Popup {
 public:
  using Outcome = LianDanLuRules::Outcome;

  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> probailityText;
  engine::Ref<engine::Text> bestProbailityText;
  engine::Ref<engine::Text> xtCostText;
  engine::Ref<engine::Text> danNameText;
  engine::Ref<engine::Text> danCountText;
  engine::Ref<engine::Text> lingshiCostText;
  engine::Ref<engine::Text> lingcaoCostText;
  engine::Ref<engine::Text> addExpText;
  engine::Ref<engine::Text> addBestExpText;
  engine::Ref<engine::Text> fireText;
  // The fire switch's "on" mark.
  engine::Ref<engine::SceneObject> useFireToggle;
  engine::Ref<engine::Button> brewButton;    // OnLianDan
  engine::Ref<engine::Button> upgradeButton; // OnUpgrade
  engine::Ref<engine::Button> fireButton;    // OnUseFire
  engine::Ref<engine::Button> closeButton;
  // Shown instead of the upgrade button at the last level (optional).
  engine::Ref<engine::SceneObject> maxLevelObj;
  // The icons of the two brew costs shown, set from their currencies
  // (optional).
  engine::Ref<engine::Image> lingshiCostIcon;
  engine::Ref<engine::Image> lingcaoCostIcon;

  // The furnace row in use while the panel is open.
  LianDanLuData data;

  void OnLianDan();
  void OnUpgrade();
  void OnUseFire();

  // The furnace level has a row (the table is not empty).
  bool HasFurnace() const { return hasData; }
  bool AtLastLevel() const;
  // The outcome of the last brew that was rolled.
  Outcome LastOutcome() const { return lastOutcome; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;
  void OnClosing() override;

 private:
  void Refresh();
  void Listen(const engine::Ref<engine::Button>& button, void (LianDanLuUI::*handler)());

  bool hasData = false;
  Outcome lastOutcome = Outcome::Failed;
  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
  engine::Subscriptions balances_;
};

}  // namespace TOLVE
