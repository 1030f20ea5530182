// GameUI: the tutorial steps and the main quest.
//
// The tutorial's progress is (currentPlot, currentPlotStep) of the player
// record. The step function acts on the state it finds: it opens the story
// dialog of a plot, shows the tap hint, or highlights the one control the
// player must press next. The states in between wait for the player's
// action (five taps, a break-through, a wandering trip, the trade run's
// rules), whose own code moves the tutorial on. From plot 6 on the tutorial
// is over and the main-quest box shows instead: one goal at a time, paid
// with a reward when reached.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "core/GameIds.h"
#include "core/amount/Number.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardTexts.h"

namespace TOLVE {

namespace {

// The plot from which the tutorial is over and the main quest shows.
constexpr std::int32_t kQuestPlot = 6;

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(visible);
}

// A 32-bit decimal integer, the whole text and nothing else.
bool ParseTarget(std::string_view text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

void GameUI::TutorialStep() {
  const PlayerInfo& player = DataController::Player;
  GameController* controller = GameController::Instance();
  if (!controller) return;
  engine::Ref<GameUI> self(this);
  auto nextStep = [self] {
    if (GameUI* ui = self.Get()) ui->AdvancePlotStep();
  };
  auto nextPlot = [self] {
    if (GameUI* ui = self.Get()) ui->AdvancePlot();
  };

  switch (player.currentPlot) {
    case 1:
      if (player.currentPlotStep == 0) {
        controller->ShowDialog(nextStep);
      } else if (player.currentPlotStep == 1) {
        Show(clickTip, true);
      }
      break;
    case 2:
      if (player.currentPlotStep == 0) {
        controller->ShowDialog(nextStep);
      } else if (player.currentPlotStep == 1) {
        if (engine::Button* upgrade = FeatureButton(Buttons::kUpgrade)) {
          upgrade->Owner()->SetActive(true);
          controller->ShowTutorialHighlight(upgrade->Owner());
        }
      }
      break;
    case 3:
      if (player.currentPlotStep == 0) controller->ShowDialog(nextPlot);
      break;
    case 4:
      if (player.currentPlotStep == 0) {
        controller->ShowDialog(nextStep);
      } else if (player.currentPlotStep == 1) {
        for (const engine::Ref<engine::Button>& tab : panelBtns) {
          if (engine::Button* b = tab.Get(); b && b->Owner()->Name() == Buttons::kWanderingTab) {
            controller->ShowTutorialHighlight(b->Owner());
            break;
          }
        }
      }
      break;
    case 5:
      if (player.currentPlotStep == 0) {
        for (const engine::Ref<engine::Button>& button : btns) {
          if (engine::Button* b = button.Get()) b->Owner()->SetActive(true);
        }
        controller->ShowDialog(nextStep);
      } else if (player.currentPlotStep == 1) {
        if (engine::Button* trade = FeatureButton(Buttons::kPaoShang)) {
          controller->ShowTutorialHighlight(trade->Owner());
        }
      }
      break;
    default:
      break;
  }
}

void GameUI::AdvancePlotStep() {
  DataController::Player.currentPlotStep += 1;
  TutorialStep();
}

void GameUI::AdvancePlot() {
  DataController::Player.currentPlot += 1;
  TutorialStep();
}

// ---- Main quest ----------------------------------------------------------------------

void GameUI::RefreshMainQuest() {
  engine::SceneObject* box = zhuxianDesc ? zhuxianDesc->Owner()->Parent() : nullptr;
  const PlayerInfo& player = DataController::Player;
  if (player.currentPlot < kQuestPlot) {
    if (box) box->SetActive(false);
    return;
  }
  if (box) box->SetActive(true);

  const auto& rows = GlobalConfig::ZhuXianConfig;
  if (player.zhuxianIndex >= 0 && static_cast<std::size_t>(player.zhuxianIndex) < rows.size()) {
    const ZhuXianData& row = rows[static_cast<std::size_t>(player.zhuxianIndex)];
    Show(zhuxianAllCompleteDesc, false);
    if (zhuxianDesc) {
      zhuxianDesc->Owner()->SetActive(true);
      zhuxianDesc->SetText(row.name);
    }
    const bool met = IsQuestGoalMet(row.item.zhuxianType, row.item.zhuxianTarget);
    Show(zhuxianRewardBtn, met);
    Show(zhuxianNormlBtn, !met);
  } else {
    Show(zhuxianAllCompleteDesc, true);
    if (zhuxianDesc) zhuxianDesc->Owner()->SetActive(false);
    Show(zhuxianRewardBtn, false);
    Show(zhuxianNormlBtn, false);
  }
}

bool GameUI::IsQuestGoalMet(std::string_view type, std::string_view target) {
  const PlayerInfo& player = DataController::Player;
  std::int32_t n = 0;
  if (type == QuestGoals::kLevel) {
    return ParseTarget(target, n) && DataController::GetAmount(Ids::kLevel) >= Number(n);
  }
  if (type == QuestGoals::kAttribute) {
    if (!ParseTarget(target, n)) return false;
    for (std::string_view attribute : {Ids::kTianfu, Ids::kJiyuan, Ids::kMeili, Ids::kQigan, Ids::kLinggen}) {
      if (DataController::GetAmount(attribute) >= Number(n)) return true;
    }
    return false;
  }
  if (type == QuestGoals::kArtifacts) return ParseTarget(target, n) && player.shenqiCount >= n;
  if (type == QuestGoals::kAlchemy) return ParseTarget(target, n) && player.lianDanCount >= n;
  if (type == QuestGoals::kSecretRealms) return ParseTarget(target, n) && player.mijingCount >= n;
  if (type == QuestGoals::kDuels || type == QuestGoals::kCompanions || type == QuestGoals::kSpiritVeins ||
      type == QuestGoals::kTechniques || type == QuestGoals::kObtained) {
    return DataController::IsObtained(target);
  }
  return false;
}

void GameUI::GetZhuXianReward() {
  PlayerInfo& player = DataController::Player;
  const auto& rows = GlobalConfig::ZhuXianConfig;
  if (player.zhuxianIndex < 0 || static_cast<std::size_t>(player.zhuxianIndex) >= rows.size()) return;
  const ZhuXianData& row = rows[static_cast<std::size_t>(player.zhuxianIndex)];

  DataController::Add(row.reward, PopupType::None);
  if (GameController* controller = GameController::Instance()) {
    // The popup always shows a spirit-stone reward, whatever the currency.
    controller->ShowReward(RewardType::lingshi, std::string(Ids::kLingshi),
                           engine::Format(RewardTexts::kRewardContentFormat, row.reward.count.ToString()), nullptr);
  }
  player.zhuxianIndex += 1;
  RefreshMainQuest();
}

}  // namespace TOLVE
