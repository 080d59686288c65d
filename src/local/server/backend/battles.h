#pragma once

#include "local/server/backend/account.h"

/// What follows a battle: outcomes, rewards, and the progress through tiers and along the road.
namespace tussel::BattleDesk {

/// Only a player's first outcome counts. The backend takes the player's word for it.
BattleResultStoreResponse StoreOutcome(Account& account, const BattleResultStoreRequest& request);
BattleQueryResultsResponse ListOutcomes(Account& account, const BattleRequest& request);
BattleGetRewardsResponse FetchRewards(Account& account, const BattleRequest& request);
PendingRewardsResponse ListPendingRewards(Account& account, const RequestBase&);

KeycapTimeoutResponse ListKeyCapResets(Account& account, const RequestBase&);
/// Takes the modes' key counts back to 0 if a midnight has passed since they were won.
void ResetKeyCapsIfDue(Account& account);

} // namespace tussel::BattleDesk
