/*
 * Answers a batch of counter queries from the running relay's own figures. A request for another
 * path or method gets no reply from this service; otherwise the key, the list and each item are
 * checked in turn. The first bad item refuses the whole request, so an answer covers all the items
 * or none.
 */
#include "local/server/usage_counters.h"

#include "base/digest.h"
#include "base/json.h"

namespace tussel {
namespace {

constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;

std::optional<std::int64_t> Figure(const RelayUsage& usage, std::string_view counter) {
    if (counter == "Ccu") {
        return usage.ConcurrentUsers;
    }
    if (counter == "Rooms") {
        return usage.Rooms;
    }
    if (counter == "TrafficMultiplayer") {
        return usage.TrafficBytes;
    }
    return std::nullopt;
}

WebReply Refuse(int status, std::string_view why) {
    Json body = Json::Object{};
    body["error"] = why;
    return {.Status = status, .Body = body.Dump()};
}

} // namespace

WebService UsageCounters(const RelayServer& relay, const std::string& apiKey) {
    // The relay is held by reference and must outlive the service; the key is copied.
    return [&relay, bearer = "Bearer " + apiKey](const WebRequest& request) -> std::optional<WebReply> {
        if (request.Path != USAGE_COUNTERS_PATH || request.Method != "POST") {
            return std::nullopt;
        }
        if (!SecretsEqual(request.Header("Authorization"), bearer)) {
            return Refuse(UNAUTHORIZED, "The API key is missing or wrong.");
        }
        const std::optional<Json> items = Json::TryParse(request.Body);
        if (!items || !items->IsArray()) {
            return Refuse(BAD_REQUEST, "The body is not a list of counters.");
        }
        Json answer = Json::Object{};
        for (const Json& item : items->AsArray()) {
            // An item that is not an object leaves all three null and fails the check below.
            const Json* id = item.IsObject() ? item.Find("id") : nullptr;
            const Json* appId = item.IsObject() ? item.Find("appid") : nullptr;
            const Json* counter = item.IsObject() ? item.Find("template") : nullptr;
            if (!id || !appId || !counter || !id->IsString() || !appId->IsString() || !counter->IsString()) {
                return Refuse(BAD_REQUEST, "A counter lacks its id, appid or template.");
            }
            // Each item locks the relay anew, so the figures of one answer may come from different
            // updates. An unknown appid gives 0 rather than an error.
            const std::optional<std::int64_t> figure = Figure(relay.Usage(appId->AsString()), counter->AsString());
            if (!figure) {
                return Refuse(BAD_REQUEST, "There is no such counter.");
            }
            answer[id->AsString()] = std::to_string(*figure);
        }
        return WebReply{.Body = answer.Dump()};
    };
}

} // namespace tussel
