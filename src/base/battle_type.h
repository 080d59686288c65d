#pragma once

#include "base/fields.h"

namespace tussel {

/// The three competitive modes: coins, gems and the ball. The backend and the bots both go by these numbers, and
/// neither may see the other, so they live here.
enum class BattleType { Zozavuzevud = 1, Zoduvadiz = 2, Zezovedoru = 3, LastValue = 4 };
TUSSEL_ENUM_NAMES(BattleType, Zozavuzevud, Zoduvadiz, Zezovedoru)

} // namespace tussel
