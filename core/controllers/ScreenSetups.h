#pragma once
// The set-up calls the scene controller's openers make on the screens they
// open. The screens live above the controllers, so an opener knows a screen
// only by its name and by one of these interfaces, which the screen's panel
// class implements next to Popup.

#include <cstdint>
#include <functional>
#include <string>

#include "core/config/ConfigRecords.h"
#include "core/state/RewardType.h"

namespace TOLVE {

class Popup;

// The reward popup: announces a reward and runs onClose when it is closed.
class RewardPanel {
 public:
  virtual ~RewardPanel() = default;
  virtual void ShowReward(RewardType type, std::string id, std::string content, std::function<void()> onClose) = 0;
};

// The story dialog: plays the current plot's lines, then runs onDone.
class DialogPanel {
 public:
  virtual ~DialogPanel() = default;
  virtual void Show(std::function<void()> onDone) = 0;
};

// A duel against one opponent.
class ChallengePanel {
 public:
  virtual ~ChallengePanel() = default;
  virtual void Setup(const ChallengeData& opponent) = 0;
};

// The end of a duel; duelPanel is the duel that ended.
class ChallengeResultPanel {
 public:
  virtual ~ChallengeResultPanel() = default;
  virtual void Setup(bool win, const ChallengeData& opponent, Popup* duelPanel) = 0;
};

// The break-through animation; onDone runs when it has played.
class LevelUpPanel {
 public:
  virtual ~LevelUpPanel() = default;
  virtual void SetOnDone(std::function<void()> onDone) = 0;
};

// The realm-reached screen; onClose runs when it is closed.
class LevelUpSuccessPanel {
 public:
  virtual ~LevelUpSuccessPanel() = default;
  virtual void Setup(std::string realmName, std::function<void()> onClose) = 0;
};

// The offline earnings for the minutes away; then runs when it is done.
class OfflineEarnPanel {
 public:
  virtual ~OfflineEarnPanel() = default;
  virtual void Show(std::int32_t minutes, std::function<void()> then) = 0;
};

}  // namespace TOLVE
