#pragma once
// Texts the whole game shares.

#include <string_view>

namespace TOLVE::Texts {

// The one default text for "nothing to show": reward lists, the start of a
// typed text, a currency without a display name, the first-run last-exit time,
// an empty trade-event option. It must stay empty: the offline-minutes check
// and the trade-event popup test for an empty text.
inline constexpr std::string_view kBlank = "";

// Between a currency's name and its amount, in reward lists and in the
// floating currency notices ("Spirit Stones x300").
inline constexpr std::string_view kNameAmountSeparator = " x";

// A count against its maximum: the tickets of a secret realm, the hit points
// of a training enemy. {0} the current, {1} the maximum.
inline constexpr std::string_view kCurrentMaxFormat = "{0}/{1}";

// The lock text of a wandering trip or a training area that opens at a
// realm: {0} the realm's name.
inline constexpr std::string_view kUnlockRealmFormat = "Opens at {0}";

}  // namespace TOLVE::Texts
