#pragma once

#include "local/server/backend/account.h"

/// Who the players are: their names, their key-value data, their events and their ranks.
namespace tussel::PlayerDesk {

/// The player's numeric id. One who has not been here before is set up with the starter items.
std::int64_t FindOrRegister(BackendContext& context, const OrvaneUID& uid);

SetNameResponse SetName(Account& account, const SetNameRequest& request);
SetNameResponse SetAvatar(Account& account, const SetAvatarRequest& request);
GetDataResponse GetData(Account& account, const GetDataRequest& request);
SetDataResponse SetData(Account& account, const SetDataRequest& request);
SetDataResponse DeleteData(Account& account, const GetDataRequest& request);
ResponseBase AcknowledgeEvents(Account& account, const EventsSeenRequest& request);
LeaderboardResponse GetLeaderboard(Account& account, const RequestBase&);

} // namespace tussel::PlayerDesk
