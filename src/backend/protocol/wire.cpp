/*
 * Turns message records into JSON text and back, by way of a Json tree and the field mappings. The
 * templates are defined here and not in the header, so other source files can use them just for
 * the types instantiated at the end.
 */
#include "backend/protocol/wire.h"

#include "backend/protocol/messages.h"
#include "backend/protocol/sim_checksum.h"
#include "base/json_mapping.h"

namespace tussel::Protocol {

template <class Message> std::string Encode(const Message& message) {
    return ToJson(message).Dump();
}

template <class Message> Message Decode(std::string_view text) {
    // Text that isn't JSON fails in Parse. Valid JSON such as "[1]" or "5" gets past it and is
    // turned down by the object check.
    const Json json = Json::Parse(text);
    if (!json.IsObject()) {
        throw JsonError("expected an object");
    }
    return FromJson<Message>(json);
}

// The mappings are slow to compile, so client and server share this one copy of each.
#define TUSSEL_MESSAGE(Message)                                                                                        \
    template std::string Encode(const Message&);                                                                       \
    template Message Decode(std::string_view);

// A new message type needs a line here, or its users fail to link. Aliases such as GachaResponse
// are covered by the type they name and must not be listed again.
TUSSEL_MESSAGE(RequestBase)
TUSSEL_MESSAGE(ResponseBase)
TUSSEL_MESSAGE(CurrentTime)
TUSSEL_MESSAGE(LoginRequest)
TUSSEL_MESSAGE(LoginResponse)
TUSSEL_MESSAGE(MinversionResponse)
TUSSEL_MESSAGE(DisabledResponse)
TUSSEL_MESSAGE(EventsSeenRequest)
TUSSEL_MESSAGE(SetNameRequest)
TUSSEL_MESSAGE(SetNameResponse)
TUSSEL_MESSAGE(SetAvatarRequest)
TUSSEL_MESSAGE(GetDataRequest)
TUSSEL_MESSAGE(GetDataResponse)
TUSSEL_MESSAGE(SetDataRequest)
TUSSEL_MESSAGE(SetDataResponse)
TUSSEL_MESSAGE(LeaderboardResponse)
TUSSEL_MESSAGE(PurchaseRequest)
TUSSEL_MESSAGE(ItemlistRequest)
TUSSEL_MESSAGE(ItemsResponse)
TUSSEL_MESSAGE(AvailableResponse)
TUSSEL_MESSAGE(BattleRequest)
TUSSEL_MESSAGE(BattleResultStoreRequest)
TUSSEL_MESSAGE(BattleQueryResultsResponse)
TUSSEL_MESSAGE(PendingRewardsResponse)
TUSSEL_MESSAGE(KeycapTimeoutResponse)
TUSSEL_MESSAGE(BattleQueueRequest)
TUSSEL_MESSAGE(BattleStartRequest)
TUSSEL_MESSAGE(BattleStartResponse)
TUSSEL_MESSAGE(MMJoinResponse)
TUSSEL_MESSAGE(MMQueueRequest)
TUSSEL_MESSAGE(MMQueueResponse)
TUSSEL_MESSAGE(MMCancelRequest)
TUSSEL_MESSAGE(SimChecksum)

} // namespace tussel::Protocol
