// GameUI: the tutorial steps and the main quest.
//
// The tutorial's rules say what the current state asks for; the step
// function shows it: the story dialog of a plot, the tap hint, or the
// highlight of the one control the player must press next. The states in
// between wait for the player's action (five taps, a break-through, a
// wandering trip, the trade run's rules), whose own screens report it to
// the rules. Once the tutorial is over the main-quest box shows instead:
// one goal at a time, paid with a reward when reached.

#include <string>
#include <string_view>

#include "core/GameIds.h"
#include "core/controllers/GameController.h"
#include "core/rules/TutorialRules.h"
#include "core/rules/ZhuXianRules.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardTexts.h"

namespace TOLVE {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(visible);
}

}  // namespace

void GameUI::TutorialStep() {
  GameController* controller = GameController::Instance();
  if (!controller) return;
  engine::Ref<GameUI> self(this);
  auto nextStep = [self] {
    if (GameUI* ui = self.Get()) ui->AdvancePlotStep();
  };
  auto nextPlot = [self] {
    if (GameUI* ui = self.Get()) ui->AdvancePlot();
  };

  using Step = TutorialRules::Step;
  switch (TutorialRules::Current()) {
    case Step::Dialog:
      controller->ShowDialog(nextStep);
      break;
    case Step::DialogThenNextPlot:
      controller->ShowDialog(nextPlot);
      break;
    case Step::ShowTapHint:
      Show(clickTip, true);
      break;
    case Step::HighlightUpgrade:
      if (engine::Button* upgrade = FeatureButton(Buttons::kUpgrade)) {
        upgrade->Owner()->SetActive(true);
        controller->ShowTutorialHighlight(upgrade->Owner());
      }
      break;
    case Step::HighlightWanderingTab:
      for (const engine::Ref<engine::Button>& tab : panelBtns) {
        if (engine::Button* b = tab.Get(); b && b->Owner()->Name() == Buttons::kWanderingTab) {
          controller->ShowTutorialHighlight(b->Owner());
          break;
        }
      }
      break;
    case Step::ShowButtonsAndDialog:
      for (const engine::Ref<engine::Button>& button : btns) {
        if (engine::Button* b = button.Get()) b->Owner()->SetActive(true);
      }
      controller->ShowDialog(nextStep);
      break;
    case Step::HighlightTradeRun:
      if (engine::Button* trade = FeatureButton(Buttons::kPaoShang)) controller->ShowTutorialHighlight(trade->Owner());
      break;
    case Step::None:
      break;
  }
}

void GameUI::AdvancePlotStep() {
  TutorialRules::AdvancePlotStep();
  TutorialStep();
}

void GameUI::AdvancePlot() {
  TutorialRules::AdvancePlot();
  TutorialStep();
}

// ---- Main quest ----------------------------------------------------------------------

void GameUI::RefreshMainQuest() {
  engine::SceneObject* box = zhuxianDesc ? zhuxianDesc->Owner()->Parent() : nullptr;
  const ZhuXianRules::Quest quest = ZhuXianRules::Query();
  if (box) box->SetActive(quest.shown);
  if (!quest.shown) return;

  Show(zhuxianAllCompleteDesc, quest.allComplete());
  if (zhuxianDesc) {
    zhuxianDesc->Owner()->SetActive(quest.row != nullptr);
    if (quest.row) zhuxianDesc->SetText(quest.row->name);
  }
  Show(zhuxianRewardBtn, quest.row && quest.met);
  Show(zhuxianNormlBtn, quest.row && !quest.met);
}

void GameUI::GetZhuXianReward() {
  const ZhuXianRules::ClaimResult claimed = ZhuXianRules::Claim();
  if (!claimed.result) return;
  if (GameController* controller = GameController::Instance()) {
    // The popup always shows a spirit-stone reward, whatever the currency.
    controller->ShowReward(RewardType::lingshi, std::string(Ids::kLingshi),
                           engine::Format(RewardTexts::kRewardContentFormat, claimed.reward.count.ToString()), nullptr);
  }
  RefreshMainQuest();
}

}  // namespace TOLVE
