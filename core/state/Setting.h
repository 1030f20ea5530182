#pragma once
// The saved sound switches.

#include <tuple>

#include "core/state/RecordFields.h"

namespace TOLVE {

struct Setting {
  bool isMusicOn = false;
  bool isAudioOn = false;  // the sound effects

  Setting() = default;
  Setting(bool musicOn, bool audioOn) : isMusicOn(musicOn), isAudioOn(audioOn) {}

  static constexpr auto Fields() {
    return std::tuple{Field("isMusicOn", &Setting::isMusicOn), Field("isAudioOn", &Setting::isAudioOn)};
  }
};

}  // namespace TOLVE
