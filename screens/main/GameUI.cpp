// GameUI: creation and destruction, the counters, the tab bar, the feature
// buttons, taps on the tap zone and the companion strip.

#include "screens/main/GameUI.h"

#include <array>
#include <exception>
#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/BonusRules.h"
#include "core/rules/BreakThroughRules.h"
#include "core/rules/GameTick.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/common/SafeCalls.h"
#include "screens/main/GameUITexts.h"

namespace TOLVE {

namespace {

struct FeaturePanel {
  std::string_view button;
  std::string_view screen;
};

// The feature buttons that open a panel, by object name. The upgrade button
// runs the break-through and the auto-click button opens its panel only
// while no auto-click time remains; both are handled on their own.
constexpr std::array<FeaturePanel, 11> kFeaturePanels{{
    {Buttons::kChallenge, Screens::kChallengeListUI},
    {Buttons::kPaoShang, Screens::kPaoShangUI},
    {Buttons::kXunBao, Screens::kXunBaoUI},
    {Buttons::kSetting, Screens::kSettingUI},
    {Buttons::kDaoLv, Screens::kDaoLvUI},
    {Buttons::kLingMai, Screens::kLingMaiUI},
    {Buttons::kShenQi, Screens::kShenQiUI},
    {Buttons::kMission, Screens::kMissionUI},
    {Buttons::kDoubleClick, Screens::kDoubleClickUI},
    {Buttons::kLianDanLu, Screens::kLianDanLuUI},
    {Buttons::kGongFa, Screens::kGongFaUI},
}};

// The current popup while tab page i shows (page 0 goes through
// OnPopupClosed).
constexpr std::array<PopupType, 5> kTabPopups{PopupType::GameUI, PopupType::YunYou, PopupType::LiLian,
                                              PopupType::Mijing, PopupType::Store};

std::string Display(const Number& n) { return AmountText(n); }

}  // namespace

// ---- Rules of the counters ---------------------------------------------------------

std::pair<std::int64_t, std::int64_t> GameUI::YearAndMonth(std::int64_t seconds) {
  return {seconds / 60 + 1, (seconds % 60) / 5 + 1};
}

std::string GameUI::AutoClickTimerText(std::int32_t seconds) {
  return engine::Format(MainScreenTexts::kAutoClickTimerFormat, seconds / 60, seconds % 60);
}

// ---- Creation and destruction ------------------------------------------------------

void GameUI::OnCreate() {
  listeners_.Add(DataController::ClickBonusChanged, [this] { Refresh(); });
  listeners_.Add(DataController::MainClicked, [this] { OnMainClick(); });
  listeners_.Add(DataController::DaoLvChanged, [this] { RebuildCompanionIcons(); });
  listeners_.Add(DataController::PopupClosed, [this] { OnPopupClosed(); });
  listeners_.Add(DataController::CurrencyChanged, [this](Currency c) { OnCurrencyChanged(c); });
  listeners_.Add(DataController::CurrencySet, [this](Currency c) { OnCurrencyChanged(c); });

  dropInterval = BonusRules::TreasureInterval();
  dropShowing = false;
  CaptureDropPath();

  ticker_ = StartTask(Ticker());

  for (const engine::Ref<engine::Button>& button : btns) {
    engine::Button* b = button.Get();
    ListenToButton(b, [this, b] { DispatchButton(*b); });
  }
  for (std::size_t i = 0; i < panelBtns.size(); ++i) {
    ListenToButton(panelBtns[i].Get(), [this, i] { SelectTab(static_cast<std::int32_t>(i)); });
  }
  ListenToButton(attributeBtn.Get(), [this] { OnChangeAttributeClick(); });
  if (engine::SceneObject* treasure = dropMoneyObj.Get()) {
    ListenToButton(treasure->GetComponent<engine::Button>(), [this] { OnShowDropMoney(); });
  }
  if (engine::SceneObject* reward = zhuxianRewardBtn.Get()) {
    ListenToButton(reward->GetComponent<engine::Button>(), [this] { GetZhuXianReward(); });
  }
  BuildPages();
}

void GameUI::ListenToButton(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  buttonListeners_.emplace_back(button, button->AddListener(std::move(action)));
}

void GameUI::BuildPages() {
  for (std::size_t i = 0; i < pageTemplates.size() && i < panels.size(); ++i) {
    engine::SceneObject* page = panels[i].Get();
    if (!page || pageTemplates[i].empty()) continue;
    auto content = ResourceManager::Instance().Load<engine::Template>(pageTemplates[i], ResourceType::Prefab);
    if (!content) continue;  // that page is not built yet: an empty container
    try {
      content->Instantiate(page, false);
    } catch (const std::exception& e) {
      engine::Log::Error("main screen page " + pageTemplates[i] + ": " + e.what());
    }
  }
}

// The screen covers the whole safe area with its own background, so the dim
// overlay that every panel gets behind it can never be seen; it is hidden
// rather than drawn under the screen in every frame.
void GameUI::OnStart() {
  if (engine::SceneObject* overlay = Overlay()) overlay->SetActive(false);
}

void GameUI::OnDestroy() {
  listeners_.Clear();
  ticker_.Stop();
  idleHintTween.Cancel();
  for (auto& [button, id] : buttonListeners_) {
    if (engine::Button* b = button.Get()) b->RemoveListener(id);
  }
  buttonListeners_.clear();
  Popup::OnDestroy();
}

// ---- Entering the screen -----------------------------------------------------------

void GameUI::OnShow() { OnEnterScreen(); }

void GameUI::OnEnterScreen() {
  SetActive(dropMoneyObj, false);
  SetActive(clickTip, false);
  ApplyTutorialButtons();
  Refresh();
  RebuildCompanionIcons();
  // The offline screen may run the continuation much later, when this
  // screen could be gone.
  auto restore = [self = engine::Ref<GameUI>(this)] {
    if (GameUI* ui = self.Get()) ui->RestoreTab();
  };
  if (GameController* controller = GameController::Instance()) {
    controller->CheckOfflineEarnings(restore);
  } else {
    restore();
  }
}

// While the tutorial runs the feature buttons stay hidden, except the
// upgrade button once the tutorial has asked for it.
void GameUI::ApplyTutorialButtons() {
  const TutorialRules::FeatureButtons shown = TutorialRules::Buttons();
  if (shown.asTemplate) return;
  for (const engine::Ref<engine::Button>& button : btns) {
    if (engine::Button* b = button.Get()) b->Owner()->SetActive(false);
  }
  if (shown.upgrade) {
    if (engine::Button* upgrade = FeatureButton(Buttons::kUpgrade)) upgrade->Owner()->SetActive(true);
  }
}

engine::Button* GameUI::FeatureButton(std::string_view name) const {
  for (const engine::Ref<engine::Button>& button : btns) {
    if (engine::Button* b = button.Get(); b && b->Owner()->Name() == name) return b;
  }
  return nullptr;
}

// ---- Counters ------------------------------------------------------------------------

void GameUI::Refresh() {
  const BreakThroughRules::Offer upgrade = BreakThroughRules::Query();
  SetText(nameText, BreakThroughRules::RealmName(upgrade.level));
  RefreshLevelText();
  SetText(upgradeLevelText,
          engine::Format(MainScreenTexts::kUpgradeLevelFormat, Display(upgrade.level), Display(upgrade.nextLevel)));
  SetText(upgradeLingshiCostText, Display(upgrade.stonePrice.count));
  SetText(upgradeExpCostText, Display(upgrade.expPrice.count));
  SetText(baseAddExpText, engine::Format(MainScreenTexts::kBaseExpFormat, Display(DataController::GetBaseClickExp())));
  SetText(expText, Display(DataController::GetAmount(Ids::kExp)));
  SetText(lingshiText, Display(DataController::GetAmount(Ids::kLingshi)));
  SetText(xianyuanshiText, Display(DataController::GetAmount(Ids::kXianyuanshi)));
  RefreshTapCounters();
  RefreshAttributes();
  RefreshClock();
  RefreshMainQuest();
}

void GameUI::RefreshTapCounters() {
  SetText(clickExpCountText, Display(GameTick::ClickExp()));
  SetText(secondExpCountText, Display(DataController::GetExpPerSecond()));
}

// The level always shows with its prefix: a level change outside the
// break-through would otherwise leave the bare number on screen.
void GameUI::RefreshLevelText() {
  SetText(levelText, std::string(MainScreenTexts::kLevelPrefix) + Display(DataController::GetAmount(Ids::kLevel)));
}

void GameUI::RefreshAttributes() {
  struct Line {
    const engine::Ref<engine::Text>* text;
    std::string_view id;
    std::string_view format;
  };
  const std::array<Line, 5> lines{{
      {&tianfuText, Ids::kTianfu, MainScreenTexts::kTianfuFormat},
      {&jiyuanText, Ids::kJiyuan, MainScreenTexts::kJiyuanFormat},
      {&meiliText, Ids::kMeili, MainScreenTexts::kMeiliFormat},
      {&qiganText, Ids::kQigan, MainScreenTexts::kQiganFormat},
      {&linggenText, Ids::kLinggen, MainScreenTexts::kLinggenFormat},
  }};
  for (const Line& line : lines) {
    const Number amount = DataController::GetAmount(line.id);
    const std::string grade = DataController::GetGradeLabel(static_cast<std::int32_t>(amount.rawValue));
    SetText(*line.text, engine::Format(line.format, grade, Display(amount)));
  }
}

void GameUI::RefreshClock() {
  const auto [year, month] = YearAndMonth(DataController::GameClock.rawValue);
  SetText(yearText, engine::Format(MainScreenTexts::kYearFormat, year));
  SetText(monthText, std::to_string(month) + std::string(MainScreenTexts::kMonthSuffix));
}

void GameUI::OnCurrencyChanged(const Currency& change) {
  const std::string& id = change.currency;
  if (id == Ids::kExp) {
    SetText(expText, Display(DataController::GetAmount(Ids::kExp)));
  } else if (id == Ids::kLingshi) {
    SetText(lingshiText, Display(DataController::GetAmount(Ids::kLingshi)));
  } else if (id == Ids::kXianyuanshi) {
    SetText(xianyuanshiText, Display(DataController::GetAmount(Ids::kXianyuanshi)));
  } else if (id == Ids::kLevel) {
    RefreshLevelText();
  } else if (id == Ids::kTianfu) {
    // Talent adds to the click bonus: a tap is worth more or less now.
    RefreshAttributes();
    RefreshTapCounters();
  } else if (id == Ids::kJiyuan || id == Ids::kMeili || id == Ids::kQigan || id == Ids::kLinggen) {
    RefreshAttributes();
  }
}

// ---- Tabs ------------------------------------------------------------------------------

void GameUI::SelectTab(std::int32_t index) {
  PlaySfx(SfxType::button);
  for (std::size_t j = 0; j < panels.size(); ++j) {
    if (engine::SceneObject* page = panels[j].Get()) page->SetActive(static_cast<std::int32_t>(j) == index);
  }
  for (std::size_t j = 0; j < panelBtns.size(); ++j) {
    engine::Button* tab = panelBtns[j].Get();
    if (!tab) continue;
    const bool selected = static_cast<std::int32_t>(j) == index;
    tab->SetInteractable(!selected);
    if (tabSprite && tabActiveSprite) {
      if (auto* image = tab->GetComponent<engine::Image>()) image->SetSprite(selected ? tabActiveSprite : tabSprite);
    }
  }
  if (index == 0) {
    OnPopupClosed();
  } else if (index > 0 && index < static_cast<std::int32_t>(kTabPopups.size())) {
    DataController::CurrentPopup = kTabPopups[static_cast<std::size_t>(index)];
  }
}

void GameUI::OnPopupClosed() {
  DataController::CurrentPopup = PopupType::GameUI;
  TutorialStep();
  // A panel may have changed what a tap or a second earns (a vein, a
  // companion, an attribute) without any event for it; every counter is
  // redrawn, the main quest with them.
  Refresh();
}

void GameUI::RestoreTab() { SelectTab(DataController::Load(Ids::kStartTabKey, std::int32_t{0})); }

// ---- Feature buttons -------------------------------------------------------------------

void GameUI::DispatchButton(engine::Button& button) {
  PlaySfx(SfxType::button);
  const std::string& name = button.Owner()->Name();
  if (name == Buttons::kUpgrade) {
    OnUpgradeClick();
    return;
  }
  if (name == Buttons::kAutoClick) {
    // While auto-click time remains the offer is not shown.
    if (!BonusRules::AutoClickRunning()) ResourceManager::Instance().OpenPopupObject(Screens::kAutoClickUI);
    return;
  }
  for (const FeaturePanel& panel : kFeaturePanels) {
    if (name == panel.button) {
      ResourceManager::Instance().OpenPopupObject(panel.screen);
      return;
    }
  }
}

void GameUI::OnChangeAttributeClick() { ResourceManager::Instance().OpenPopupObject(Screens::kAttributeUI); }

// ---- Taps ------------------------------------------------------------------------------

void GameUI::OnMainClick() {
  if (engine::SceneObject* tip = clickTip.Get(); tip && tip->ActiveSelf()) tip->SetActive(false);
  if (DataController::CurrentPopup == PopupType::GameUI) PlaySfx(SfxType::click);
  if (TutorialRules::CountMainClick()) TutorialStep();
  if (TutorialRules::Over()) {
    // The hint shows 5 s (real time) after the last main click.
    idleHintTween.Cancel();
    idleHintTween = CallLater(5.0f, [this] { ShowIdleHint(); }, engine::Clock::Real);
  }
}

void GameUI::ShowIdleHint() { SetActive(clickTip, true); }

// ---- Companions ------------------------------------------------------------------------

void GameUI::RebuildCompanionIcons() {
  engine::SceneObject* strip = secParent.Get();
  if (!strip) return;
  engine::DestroyChildren(strip);
  auto icon = ResourceManager::Instance().Load<engine::Template>(MainScreenAssets::kCompanionIconTemplate,
                                                                 ResourceType::Prefab);
  if (!icon) {
    engine::Log::Error("main screen: no companion icon template " +
                       std::string(MainScreenAssets::kCompanionIconTemplate));
    return;
  }
  for (const DaoLvData& row : GlobalConfig::DaoLvConfig) {
    if (!DataController::IsObtained(row.id)) continue;
    engine::SceneObject* portrait = icon->Instantiate(strip, false);
    auto* image = portrait->ChildCount() > 0 ? portrait->Child(0)->GetComponent<engine::Image>() : nullptr;
    engine::SpritePtr sprite = ResourceManager::Instance().LoadDaoLvSprite(row.id, true);
    if (!image || !sprite) {
      engine::Log::Error("main screen: no portrait for companion " + row.id);
      engine::Destroy(portrait);
      continue;
    }
    image->SetSprite(sprite);
    image->Owner()->GetTransform().SetSize(sprite->NativeSize());
  }
}

}  // namespace TOLVE
