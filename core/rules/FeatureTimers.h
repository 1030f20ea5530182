#pragma once
// The three timed features, each advanced by one second of play: wandering
// trips pay round by round, training areas on automatic fight deal their
// enemy 1 damage a second and collect the kill rewards, and secret realms
// get their entry tickets back one by one. The scene controller's
// one-second tick calls them in this order, after the per-second incomes.
// Nothing advances them while the game is closed.

#include <string_view>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/state/PopupType.h"

namespace TOLVE {

// 1 + balance / 100 (an integer quotient) of an attribute currency, the
// factor that scales a feature's rewards: balances below 100 add nothing.
Number RewardFactor(std::string_view attributeId);

// Adds each reward, in list order, times the attribute's factor (read again
// for every reward: an earlier payment may have changed it).
void PayScaledRewards(const std::vector<Currency>& rewards, std::string_view attributeId, PopupType source);

// A running trip counts its round down from 10 and pays on the tick after
// reaching 0, so a round lasts 11 ticks; the last round pays and ends the
// trip in the same tick. Raises DataController::YunYouChanged per paid round.
void TickYunYou();
// Raises DataController::LiLianChanged for every area on automatic fight.
void TickLiLian();
void TickMiJing();

}  // namespace TOLVE
