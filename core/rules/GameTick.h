#pragma once
// One second of play and the experience of one click: what the scene
// controller's main loop and the main click event run.

#include "core/amount/Number.h"

namespace TOLVE::GameTick {

// Advances the game clock, raises the main click while auto-click time
// remains and counts that time down (below zero too, stopping at the
// smallest value), adds the per-second incomes (experience, and the
// holdings' spirit stones, each only when above zero), then advances the
// wandering trips, the training areas and the secret realms.
void OneSecond();

// The experience one main click adds: the click experience times the click
// multiplier.
Number ClickExp();

// Adds one click's experience.
void Click();

}  // namespace TOLVE::GameTick
