#pragma once
// Registers the duel screens with the template registry under their type
// names: ChallengeListUI, ChallengeListItem, ChallengeUI, Bullet,
// ChallengeResultUI. Calling it again is harmless.

namespace TOLVE {

void RegisterChallengeComponents();

}  // namespace TOLVE
