/*
 * Pays players for battles and reports on the outcomes. The seat row carries the state:
 * StoreOutcome credits the prizes once and saves the encoded reply there, FetchRewards decodes
 * that reply as often as it is asked for, and ListPendingRewards finds the seats not fetched yet.
 * Keys are capped per mode and day by counts kept as items. ResetKeyCapsIfDue clears these, so it
 * has to run before they are read or added to.
 */
#include "local/server/backend/battles.h"

#include "backend/protocol/wire.h"
#include "local/server/backend/prizes.h"

#include <algorithm>

namespace tussel::BattleDesk {
namespace {

constexpr const char* KEY_CAP_TIMER = "key cap";

struct Seat {
    BattleType Type;
    std::int16_t Character;
    /// The encoded reply, once the outcome is posted.
    std::optional<std::string> Rewards;
};

Seat SeatIn(Account& account, std::int32_t battle) {
    const auto row = account.Context.Db.First(
        "SELECT type, character, rewards IS NOT NULL, rewards FROM seats JOIN battles ON id = battle "
        "WHERE battle = ? AND player = ?",
        {battle, account.Id});
    RefuseUnless(row.has_value(), "The player was not in this battle.");
    // The separate NULL test tells a seat whose outcome is not posted from one with a stored
    // reply.
    return {row->Get<BattleType>(0), row->Get<std::int16_t>(1),
            row->Get<bool>(2) ? std::optional(row->Text(3)) : std::nullopt};
}

UtcTime NextMidnight(UtcTime now) {
    // A time exactly at midnight gives the following one, a full day later.
    return std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
}

const EconomyFile::Reward& RewardFor(const EconomyFile::Tier& tier, BattleOutcome outcome) {
    switch (outcome) {
    case BattleOutcome::Win: return tier.Win;
    case BattleOutcome::Lose: return tier.Lose;
    case BattleOutcome::Draw: return tier.Draw;
    default: throw Refusal(Protocol::Status::BAD_REQUEST, "There is no such outcome.");
    }
}

void GiveKeys(Account& account, Prizes& prizes, const Balance::Mode& mode, int earned) {
    // With a cap of 20, 18 counted today and 5 earned, 2 are given. If the count lies above a
    // lowered cap, the negative difference becomes 0.
    const std::int64_t keys = std::clamp<std::int64_t>(mode.KeyCap - account.Count(mode.Keys), 0, earned);
    prizes.Give(mode.Keys, keys);
    // The daily reset leaves this count alone; it clears just mode.Keys, the day's tally.
    prizes.Give(GACHA_KEY_TYPE, keys);
    account.SetTimer(KEY_CAP_TIMER, NextMidnight(account.Context.Now));
}

/// Goes by the most trophies ever held, so that losing some and winning them back reaches no step twice.
void AdvanceOnRoad(Account& account, Prizes& prizes) {
    Database& db = account.Context.Db;
    const Balance& rules = account.Context.Rules;
    const std::int64_t before = db.First("SELECT most_trophies FROM players WHERE id = ?", {account.Id})->Get(0);
    const std::int64_t trophies = std::max(before, account.TotalTrophies());
    db.Execute("UPDATE players SET most_trophies = ? WHERE id = ?", {trophies, account.Id});
    for (const auto& step : rules.Economy().Road) {
        // Going from 90 to 120 trophies reaches steps at 100 and 120, but not one at 90, which
        // counts as reached before.
        if (step.Trophies <= before || step.Trophies > trophies) {
            continue;
        }
        if (const ItemType given = rules.TypeOf(step.Gives); given.categoryId == ItemCategory::LEAGUE) {
            // Steps rise in trophies and leagues in tier, so when several are passed at once the
            // highest is written last.
            db.Execute("UPDATE players SET tier = ? WHERE id = ?", {given.subCategoryId, account.Id});
            account.AddEvent(EventType::Tierprogress, given.subCategoryId);
        } else {
            prizes.Give({ItemCategory::ROAD_TOKEN, step.Id}, 1);
        }
    }
}

ItemList Credit(Account& account, const Seat& seat, const EconomyFile::Reward& reward) {
    Prizes prizes(account);
    const ItemType trophy{ItemCategory::TROPHY, seat.Character};
    prizes.Give(COIN_TYPE, reward.Coins);
    // Losing 8 with 3 held takes just 3, as Account::Add refuses a total below zero.
    prizes.Give(trophy, std::max<std::int64_t>(reward.Trophies, -account.Count(trophy)));
    if (const Balance::Mode* mode = account.Context.Rules.FindMode(seat.Type)) {
        GiveKeys(account, prizes, *mode, reward.Keys);
    }
    // Has to follow the trophies given above, and come before the list is taken so that road
    // tokens are in it.
    AdvanceOnRoad(account, prizes);
    return prizes.List();
}

} // namespace

BattleResultStoreResponse StoreOutcome(Account& account, const BattleResultStoreRequest& request) {
    const Seat seat = SeatIn(account, request.battleId);
    // The tier is read before crediting, so a win that lifts the player into a new tier still pays
    // by the old one. An unknown outcome is refused here, before anything is given.
    const auto& reward = RewardFor(account.Context.Rules.Tier(account.Profile().tier), request.outcome);
    // A repeated post pays nothing more and gets the same answer, even if it names another
    // outcome.
    if (!seat.Rewards) {
        const std::string rewards = Protocol::Encode(BattleGetRewardsResponse{{}, Credit(account, seat, reward)});
        account.Context.Db.Execute("UPDATE seats SET outcome = ?, rewards = ? WHERE battle = ? AND player = ?",
                                   {static_cast<int>(request.outcome), rewards, request.battleId, account.Id});
    }
    return {};
}

BattleQueryResultsResponse ListOutcomes(Account& account, const BattleRequest& request) {
    // Called for its refusal alone: the results are for players of this battle.
    SeatIn(account, request.battleId);
    std::vector<BattlePlayerResult> results;
    for (const SqlRow& row : account.Context.Db.Query("SELECT uid, outcome FROM seats JOIN players ON id = player "
                                                      "WHERE battle = ? AND outcome IS NOT NULL ORDER BY player",
                                                      {request.battleId})) {
        results.push_back({{row.Text(0)}, row.Get<BattleOutcome>(1)});
    }
    return {{}, results};
}

BattleGetRewardsResponse FetchRewards(Account& account, const BattleRequest& request) {
    const Seat seat = SeatIn(account, request.battleId);
    RefuseUnless(seat.Rewards.has_value(), "The outcome has not been posted.", Protocol::Status::PRECONDITION_FAILED);
    // Takes the battle off the pending list; the rewards can still be fetched again.
    account.Context.Db.Execute("UPDATE seats SET fetched = 1 WHERE battle = ? AND player = ?",
                               {request.battleId, account.Id});
    auto reply = Protocol::Decode<BattleGetRewardsResponse>(*seat.Rewards);
    // The totals went out with the answer to the post, which may have been lost.
    for (const Item& item : *reply.items) {
        account.Mention(item.type);
    }
    return reply;
}

PendingRewardsResponse ListPendingRewards(Account& account, const RequestBase&) {
    PendingRewardsResponse reply;
    for (const SqlRow& row : account.Context.Db.Query(
             "SELECT battle FROM seats WHERE player = ? AND fetched = 0 AND rewards IS NOT NULL ORDER BY battle",
             {account.Id})) {
        reply.battleIds.push_back(row.Get<std::int32_t>(0));
    }
    return reply;
}

KeycapTimeoutResponse ListKeyCapResets(Account& account, const RequestBase&) {
    KeycapTimeoutResponse reply;
    reply.currentUTC = account.Context.Now;
    for (const Balance::Mode& mode : account.Context.Rules.Modes()) {
        // A mode that has given no keys today has nothing to count down to.
        const bool counting = account.Count(mode.Keys) > 0;
        reply.times.push_back({mode.Type, counting ? NextMidnight(reply.currentUTC) : reply.currentUTC});
    }
    return reply;
}

// GiveKeys moves the timer on without looking at it. If it ran first on a new day, yesterday's
// keys would count against the cap until the next midnight.
void ResetKeyCapsIfDue(Account& account) {
    const auto due = account.Timer(KEY_CAP_TIMER);
    if (!due || *due > account.Context.Now) {
        return;
    }
    for (const Balance::Mode& mode : account.Context.Rules.Modes()) {
        // Brings the count to 0, and Add also has the reply state it. One reset is enough however
        // many midnights have passed.
        account.Add(mode.Keys, -account.Count(mode.Keys));
    }
    account.SetTimer(KEY_CAP_TIMER, NextMidnight(account.Context.Now));
}

} // namespace tussel::BattleDesk
