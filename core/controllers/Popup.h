#pragma once
// Popup: the base of every popup panel.
//
// Open puts a dim overlay right behind the panel (it takes the panel's
// place among its siblings, so an earlier panel stays visible, dimmed,
// below) and counts the open panels. Close lowers the count at once, plays
// the panel's closing animation, fades the overlay out, runs the close
// callback and destroys overlay and panel destroyTime seconds later. A
// panel destroyed without closing stops counting as open all the same.
//
// Closing happens once: a second Close does nothing, and a closing panel
// takes no more input (its controls stop taking touches while the overlay
// still stops them from reaching what lies beneath). Close is therefore not
// virtual; a panel that has something to do when it closes (raise
// DataController::PopupClosed, run its own callback) overrides OnClosing,
// which runs once, first.
//
// The Back key (Escape on a desktop) reaches the panel in front through
// OnBackKey, which presses the panel's close control exactly as a tap on it
// would, so the panel closes by its own path (its sound, its callbacks, the
// closing of what it belongs to). It does so only while that control is
// shown and a tap could reach it: a panel whose close control is hidden (a
// duel under way) or covered (a video, the tutorial's overlay) stays, and
// so does a panel without one. A panel that closes another way (a tap
// anywhere) overrides OnBackKey.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
}  // namespace engine

namespace TOLVE {

class Popup : public engine::Component {
 public:
  static constexpr std::string_view kOverlayName = "PopupOverlay";
  // States of the animator on a panel's root: it enters the open state and
  // plays the close state when closed while open.
  static constexpr std::string_view kOpenState = "Open";
  static constexpr std::string_view kCloseState = "Close";
  static constexpr float kOverlayFadeInSeconds = 0.4f;
  static constexpr float kOverlayFadeOutSeconds = 0.2f;

  // Colour of the dim overlay.
  engine::Color backgroundColor{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 0.6f};
  // Seconds between Close and the destruction of panel and overlay.
  float destroyTime = 0.5f;

  // Counts the panel as open, keeps the callback for its close and builds
  // the overlay. Opening a panel a second time does nothing.
  void Open(std::function<void()> onClosed = {});
  // See above; a second call does nothing.
  void Close();

  // The Back key while this panel is in front (see above). True when it
  // closed the panel (or began to).
  virtual bool OnBackKey();

  bool IsOpen() const { return opened_ && !closing_; }
  bool IsClosing() const { return closing_; }
  // Panels are numbered in the order they open, from 1; 0 for one that has
  // not opened. LastOpened is the number of the latest opening.
  std::uint64_t OpenOrder() const { return openOrder_; }
  static std::uint64_t LastOpened() { return lastOpened_; }
  // The overlay while it exists, else null.
  engine::SceneObject* Overlay() const { return overlay_.Get(); }

 protected:
  // Runs once, at the start of the first Close.
  virtual void OnClosing() {}
  // A control the Back key presses: the panel's close control. Of several,
  // the first that can be pressed at the time is.
  void AddBackControl(engine::Button* control);
  void OnDestroy() override;

 private:
  void BuildOverlay();
  void FadeOutOverlay();
  void BlockInput();
  engine::Task DestroyLater();

  engine::Ref<engine::SceneObject> overlay_;
  std::vector<engine::Ref<engine::Button>> backControls_;
  std::function<void()> onClosed_;
  bool opened_ = false;
  bool closing_ = false;
  std::uint64_t openOrder_ = 0;
  static inline std::uint64_t lastOpened_ = 0;
};

}  // namespace TOLVE
