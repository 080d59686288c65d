#pragma once

#include "local/server/backend/account.h"

/// The one queue behind both matchmaking protocols. A player has at most one entry, and battles form when someone
/// polls.
namespace tussel::QueueDesk {

// The game API, which plays the mode asked for.
BattleQueueResponse JoinMode(Account& account, const BattleQueueRequest& request);
BattleStartResponse PollMode(Account& account, const BattleStartRequest& request);
ResponseBase LeaveMode(Account& account, const RequestBase&);

// The matchmaking service, which plays whatever mode is on when the battle forms.
MMJoinResponse JoinRotation(Account& account, const MMJoinRequest& request);
MMQueueResponse PollRotation(Account& account, const MMQueueRequest& request);
void LeaveRotation(BackendContext& context, const MMCancelRequest& request);

} // namespace tussel::QueueDesk
