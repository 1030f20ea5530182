#pragma once
// The low-health warning: a red vignette that flashes in from the screen's
// edges and fades away (0.1 s in, 0.45 s out). Flashing again while it shows
// starts over from where it is.
//
// Play() flashes the one in the loaded scenes; when there is none it makes
// one: a root canvas of its own, drawn above the game's canvases, kept
// across scene loads. It never takes a touch.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Image;

class ScreenFlash : public Component {
 public:
  static constexpr float kInSeconds = 0.1f;
  static constexpr float kOutSeconds = 0.45f;
  static constexpr float kPeakAlpha = 0.85f;
  static constexpr int kSortOrder = 1000;

  static void Play();
  // The flash in the loaded scenes, made when there is none.
  static ScreenFlash& Instance();

  void Flash();
  bool IsFlashing() const;
  // The vignette's alpha now (0 when not flashing).
  float Alpha() const;

 protected:
  void OnDestroy() override;

 private:
  Image* Vignette();

  Ref<Image> vignette_;
};

}  // namespace engine
