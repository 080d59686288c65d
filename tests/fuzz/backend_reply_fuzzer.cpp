// Decodes a reply of the backend as one of the records that the client reads: the first byte picks the record, and
// the rest is the body. Start it from tests/fuzz/corpus/backend_reply.

#include "backend/protocol/messages.h"
#include "backend/protocol/sim_checksum.h"
#include "backend/protocol/wire.h"
#include "base/bytes.h"
#include "base/log.h"

namespace {

template <class... Reply> struct Replies {
    static void Decode(std::uint8_t which, std::string_view body) {
        std::size_t index = 0;
        ((index++ == which % sizeof...(Reply) ? void(tussel::Protocol::Decode<Reply>(body)) : void()), ...);
    }
};

using ClientReplies =
    Replies<tussel::ResponseBase, tussel::CurrentTime, tussel::LoginResponse, tussel::MinversionResponse,
            tussel::DisabledResponse, tussel::SetNameResponse, tussel::GetDataResponse, tussel::SetDataResponse,
            tussel::LeaderboardResponse, tussel::ItemsResponse, tussel::AvailableResponse,
            tussel::BattleQueryResultsResponse, tussel::PendingRewardsResponse, tussel::KeycapTimeoutResponse,
            tussel::BattleStartResponse, tussel::MMJoinResponse, tussel::MMQueueResponse, tussel::SimChecksum>;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    if (size == 0) {
        return 0;
    }
    try {
        ClientReplies::Decode(data[0], AsText({data + 1, size - 1}));
    } catch (const JsonError&) {
    }
    return 0;
}
