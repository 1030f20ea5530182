#pragma once
// Texts and knob positions of the settings panel.

#include <string_view>

namespace TOLVE::SettingTexts {

// The label of a switch.
inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";

// Local x of a switch's knob: on at the right, off at the left, the way a
// player reads a switch.
inline constexpr float kKnobOnX = 50.0f;
inline constexpr float kKnobOffX = -50.0f;
// The knob's slide when a switch flips, in seconds; the lit track fades in
// or out over the same time.
inline constexpr float kKnobSlideSeconds = 0.2f;

// Taps on the log button that show the debug console.
inline constexpr int kLogTapsToShow = 4;

}  // namespace TOLVE::SettingTexts
