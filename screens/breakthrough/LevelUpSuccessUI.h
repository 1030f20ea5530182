#pragma once
// LevelUpSuccessUI: the realm-reached screen. It names the new realm and
// runs its callback (the main screen pays for the break-through and raises
// the level) when it is closed, before the closing animation starts.

#include <functional>
#include <string>

#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class LevelUpSuccessUI : public Popup, public LevelUpSuccessPanel {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> closeButton;

  void Setup(std::string realmName, std::function<void()> callback) override;

 protected:
  void OnCreate() override;
  void OnClosing() override;

 private:
  std::function<void()> onClose;
};

}  // namespace TOLVE
