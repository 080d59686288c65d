#pragma once

#include "backend/protocol/config_json.h"
#include "local/server/backend/balance.h"

namespace tussel {

/// The tuning, spelled out in the tables that the client reads.
ConfigJson MakeConfigDocument(const Balance& balance, UtcTime madeAt);

} // namespace tussel
