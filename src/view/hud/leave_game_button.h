/*
 * Passes LeaveMatch straight on to SimUtil and keeps no state.
 */
#pragma once

#include "match/runner/sim_util.h"

namespace tussel {

class LeaveGameButton final : public Component {
public:
    void LeaveMatch() { SimUtil::LeaveMatchAndReturnToLogin(); }
};

} // namespace tussel
