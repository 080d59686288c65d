#pragma once

#include "local/server/relay/relay_server.h"
#include "local/server/web/web_host.h"

namespace tussel {

/// Where the counters are asked for, in one POST of many items.
inline constexpr std::string_view USAGE_COUNTERS_PATH = "/Counter/api/bulkdata/app";

/// Stands in for the relay's usage-counter API, with the relay's own figures. A request must carry the bearer key, or
/// it gets 401. The body is a JSON array of items, each with an `id`, an `appid` and a `template` (the counter:
/// "Ccu", "Rooms" or "TrafficMultiplayer"); the answer is an object from each id to its figure, as text.
WebService UsageCounters(const RelayServer& relay, const std::string& apiKey);

} // namespace tussel
