#pragma once
// ChallengeResultUI: the end of a duel, over the duel screen.
//
// A loss shows the lose view and changes nothing. A win over an opponent
// already beaten shows the repeat-win view and pays nothing. The first win
// over an opponent shows its reward, taken as listed or multiplied by a
// drawn factor from 3 to 10 after a rewarded video; taking it moves the
// ladder on (never back) and opens the reward popup, and when that is
// closed every list row redraws and this screen closes together with the
// duel. The reward is taken once: after a grant both buttons do nothing,
// so a claim pressed while a video's bonus is on its way cannot pay twice.
//
// Closing brings the main music back and closes the duel screen.

#include <cstdint>

#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "core/rules/ChallengeRules.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class ChallengeResultUI : public Popup, public ChallengeResultPanel {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> titleText;
  // The first-win view: rewardText and the two reward buttons.
  engine::Ref<engine::SceneObject> winObj;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::SceneObject> loseObj;
  engine::Ref<engine::SceneObject> winAgain;
  engine::Ref<engine::Button> normalRewardButton;  // GetNormalReward
  engine::Ref<engine::Button> videoRewardButton;   // GetVideoReward
  // The leave controls of the lose and repeat-win views.
  engine::Ref<engine::Button> loseCloseButton;
  engine::Ref<engine::Button> winAgainCloseButton;

  ChallengeData data;
  engine::Ref<Popup> duelPanel;

  void Setup(bool win, const ChallengeData& opponent, Popup* duel) override;
  void GetNormalReward();
  void GetVideoReward();
  // The bonus of the video.
  void GrantVideoReward();
  void OnRewardClosed();

  bool FirstWin() const { return victory.firstWin; }
  bool Rewarded() const { return victory.rewarded; }

 protected:
  void OnCreate() override;
  void OnClosing() override;

 private:
  void Grant(bool withVideo);

  // What the duel earned; a loss earns nothing.
  ChallengeRules::Victory victory;
};

}  // namespace TOLVE
