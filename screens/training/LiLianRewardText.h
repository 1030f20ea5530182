#pragma once
// The kill rewards of a training enemy as text: each reward's name, the
// amount separator and the listed amount (without the fortune bonus), each
// followed by the line end, the last one included.

#include <string>
#include <vector>

#include "core/amount/Currency.h"

namespace TOLVE {

std::string LiLianRewardText(const std::vector<Currency>& rewards);

}  // namespace TOLVE
