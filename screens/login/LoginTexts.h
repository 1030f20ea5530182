#pragma once
// Texts and names of the login scene.

#include <array>
#include <string_view>

namespace TOLVE::LoginTexts {

// One of these shows under the loading bar, drawn at random each time the
// game scene starts loading.
inline constexpr std::array<std::string_view, 8> kTips{
    "Tap the cultivation array to gather experience.",
    "Spirit veins and companions earn experience every second.",
    "Break through to a new realm when your experience is full.",
    "Your cultivation goes on while you are away, for up to twelve hours.",
    "Watch a video to double a reward.",
    "Trade runs turn a small stake into yuanbao for holdings.",
    "Techniques and artifacts make every tap stronger.",
    "Secret realms reward a strong spirit root.",
};

// The permission asked for at log-in.
inline constexpr std::string_view kLoginScope = "public_profile";

// Log lines; each prefix is followed by the error's message or the account's
// union id.
inline constexpr std::string_view kCheckFailedPrefix = "login: the signed-in account could not be read: ";
inline constexpr std::string_view kLoginSucceededPrefix = "login: signed in as ";
inline constexpr std::string_view kLoginCancelled = "login: the player cancelled the log-in";
// {0} = the error.
inline constexpr std::string_view kLoginFailedFormat = "login: the log-in failed: {0}";

}  // namespace TOLVE::LoginTexts
