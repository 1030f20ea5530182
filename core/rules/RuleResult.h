#pragma once
// What a rule's execute reports: done, or the reason it did nothing.
//
// Every feature's rules come as a query (is the action possible now, what
// does it cost or pay) and an execute (checks again, pays, grants, raises
// the events the screens listen to). An execute that refuses changes
// nothing. The screen shows the outcome: a NotEnough refusal is the
// "Not enough ..." toast for `shortOf`; the other refusals are shown the way
// each screen shows them (most show nothing).
//
// A feature whose execute reports more than done / not done (a draw, a
// brew, a grant list) returns its own struct holding a RuleResult.

#include <cstdint>

#include "core/amount/Currency.h"

namespace TOLVE {

enum class RuleRefusal : std::uint8_t {
  None,          // done
  NotEnough,     // a price the balance does not cover: see shortOf
  Locked,        // not open yet (realm, companion level, earlier entry)
  AlreadyDone,   // owned already, claimed already, running already
  AtMaximum,     // the highest level, all stars, nothing left to raise
  NotAvailable,  // nothing to act on now (no run going, no entries left, cooling down)
  Invalid,       // an argument the screen never offers (unknown id, bad count)
};

struct RuleResult {
  RuleRefusal refusal = RuleRefusal::None;
  Currency shortOf;  // NotEnough: the price the balance does not cover

  bool Ok() const { return refusal == RuleRefusal::None; }
  explicit operator bool() const { return Ok(); }

  static RuleResult Done() { return {}; }
  static RuleResult Refused(RuleRefusal why) { return RuleResult{why, Currency()}; }
  static RuleResult Short(Currency price) { return RuleResult{RuleRefusal::NotEnough, std::move(price)}; }
};

}  // namespace TOLVE
