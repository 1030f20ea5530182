#pragma once
// GameUI: the main screen. It is opened once, at start-up or when the
// first-run narration ends, and stays open under every other panel.
//
// It shows the realm and its level, the balances of experience, spirit
// stones and xianyuanshi, the experience of a tap and of a second, the
// price of the next break-through, the five attributes and the game's year
// and month. The feature buttons open the feature panels by name; the tab
// bar switches between the main page and four embedded pages (wandering,
// training, secret realms, store), which are built once and hidden rather
// than destroyed. A flying treasure crosses the screen at a set interval, an
// auto-click timer shows while auto-click time remains, and portraits of the
// companions obtained so far sit in a strip.
//
// Files: GameUI.cpp (creation, counters, tabs, feature buttons, taps),
// GameUIUpgrade.cpp (the break-through), GameUITicker.cpp (the once-a-second
// ticker: flying treasure, auto-click timer, clock), GameUITutorial.cpp (the
// tutorial steps and the main quest).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class GameUI : public Popup {
 public:
  // ---- Set in the template -----------------------------------------------------
  // The tab pages: 0 main, 1 wandering, 2 training, 3 secret realms, 4 store.
  std::vector<engine::Ref<engine::SceneObject>> panels;
  // The tab buttons; button i selects page i.
  std::vector<engine::Ref<engine::Button>> panelBtns;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Text> lingshiText;
  engine::Ref<engine::Text> xianyuanshiText;
  engine::Ref<engine::Text> clickExpCountText;
  engine::Ref<engine::Text> secondExpCountText;
  engine::Ref<engine::Text> upgradeLevelText;
  engine::Ref<engine::Text> upgradeLingshiCostText;
  engine::Ref<engine::Text> upgradeExpCostText;
  engine::Ref<engine::Text> baseAddExpText;
  engine::Ref<engine::Text> yearText;
  engine::Ref<engine::Text> monthText;
  engine::Ref<engine::Text> tianfuText;
  engine::Ref<engine::Text> jiyuanText;
  engine::Ref<engine::Text> meiliText;
  engine::Ref<engine::Text> qiganText;
  engine::Ref<engine::Text> linggenText;
  // The hint that invites the player to tap.
  engine::Ref<engine::SceneObject> clickTip;
  // The feature buttons, each recognised by its object name (TOLVE::Buttons).
  std::vector<engine::Ref<engine::Button>> btns;
  // Parent of the companion portraits.
  engine::Ref<engine::SceneObject> secParent;
  // The flying treasure (a button) and the points of its flight, in child
  // order.
  engine::Ref<engine::SceneObject> dropMoneyObj;
  engine::Ref<engine::SceneObject> dropMoneyPoint;
  engine::Ref<engine::Text> autoClickTimer;
  engine::Ref<engine::Image> autoClickMask;
  // The main-quest box.
  engine::Ref<engine::SceneObject> zhuxianNormlBtn;
  engine::Ref<engine::SceneObject> zhuxianRewardBtn;
  engine::Ref<engine::Text> zhuxianDesc;
  engine::Ref<engine::SceneObject> zhuxianAllCompleteDesc;
  // The control that opens the attribute panel.
  engine::Ref<engine::Button> attributeBtn;
  // The looks of a tab and of the selected tab (optional).
  engine::SpritePtr tabSprite;
  engine::SpritePtr tabActiveSprite;
  // Templates of the embedded pages, by page index; a blank name or a
  // template not shipped yet leaves the page an empty container. Each is
  // built into its page once, when the screen is created.
  std::vector<std::string> pageTemplates;

  // ---- Bound to controls of the template ------------------------------------------
  // The break-through to the next realm level.
  void OnUpgradeClick();
  void OnChangeAttributeClick();
  // The player caught the flying treasure.
  void OnShowDropMoney();
  // The main-quest reward button (GameUITutorial.cpp).
  void GetZhuXianReward();

  // ---- Tutorial and main quest (GameUITutorial.cpp) -----------------------------------
  void TutorialStep();
  void AdvancePlotStep();
  void AdvancePlot();
  void RefreshMainQuest();

  // ---- Read by tests -------------------------------------------------------------------
  bool DropShowing() const { return dropShowing; }
  std::int32_t DropInterval() const { return dropInterval; }
  std::int32_t DropCounter() const { return dropCounter; }
  const std::vector<engine::Vec3>& DropPath() const { return dropPath; }
  // A break-through whose screens are playing has not been paid yet.
  bool UpgradePending() const { return upgradePending; }
  bool IdleHintPending() const { return idleHintTween.Pending(); }

  // ---- Counters --------------------------------------------------------------------------
  // Year and month of the game clock: a year is 60 s of play, a month 5 s,
  // both counted from 1.
  static std::pair<std::int64_t, std::int64_t> YearAndMonth(std::int64_t seconds);
  // The auto-click timer's text for the seconds left.
  static std::string AutoClickTimerText(std::int32_t seconds);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Counters.
  void OnEnterScreen();
  void Refresh();
  void RefreshAttributes();
  void RefreshClock();
  void RefreshLevelText();
  void RefreshTapCounters();
  void OnCurrencyChanged(const Currency& change);
  // Tabs and feature buttons.
  void SelectTab(std::int32_t index);
  void OnPopupClosed();
  void RestoreTab();
  void DispatchButton(engine::Button& button);
  void ApplyTutorialButtons();
  engine::Button* FeatureButton(std::string_view name) const;
  void BuildPages();
  // Break-through (GameUIUpgrade.cpp).
  void DoUpgrade();
  void ShowRealmReached(std::string realmName);
  // Taps.
  void OnMainClick();
  void ShowIdleHint();
  // Ticker (GameUITicker.cpp).
  engine::Task Ticker();
  void TickDrop();
  void StartDropFlight();
  void TickAutoClickTimer();
  void OnDropFlightDone();
  void CaptureDropPath();
  // Companions.
  void RebuildCompanionIcons();

  void ListenToButton(engine::Button* button, std::function<void()> action);

  // Run-time state.
  std::vector<engine::Vec3> dropPath;
  std::int32_t dropInterval = 0;
  bool dropShowing = false;
  std::int32_t dropCounter = 0;
  engine::DelayedCall idleHintTween;
  bool upgradePending = false;

  engine::Subscriptions listeners_;
  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> buttonListeners_;
  engine::TaskHandle ticker_;
};

}  // namespace TOLVE
