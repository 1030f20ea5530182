#pragma once
// LianDanLuUI: the alchemy furnace. The player brews pills for experience
// and upgrades the furnace level by level.
//
// The furnace in use is the row of the furnace table at the player's
// furnace level (a position in the table). A brew pays every entry of the
// row's cost and rolls once: below the perfect chance (the row's best
// chance plus Qi Sense / 100) a perfect pill gives 3 x the pill's
// multiplier x the experience of a tap; below the success chance a normal
// pill gives the multiplier x the experience of a tap; anything else fails.
// Every brew that was paid counts for the daily missions and the player's
// brew total, whatever its outcome.
//
// Pill fire: while the fire switch is on, a brew needs one pill fire in
// stock, and a roll that would fail gives a normal pill instead; that
// rescue burns the one fire. Brews that succeed on their own keep it.
//
// The last furnace level offers no upgrade: its upgrade button gives way
// to a highest-level mark, and an upgrade asked for there takes nothing.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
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
  enum class Outcome { Best, Normal, Rescued, Failed };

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
  Outcome Brew();
  void Listen(const engine::Ref<engine::Button>& button, void (LianDanLuUI::*handler)());

  bool hasData = false;
  Outcome lastOutcome = Outcome::Failed;
  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

}  // namespace TOLVE
