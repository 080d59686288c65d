/*
 * Keeps the players' own records: registration, name and avatar, key-value data, events and the
 * leaderboard. FindOrRegister yields the id that an Account is built on; the other functions get
 * such an Account and confine their changes to its id. They open no transaction of their own, so
 * undoing a partly done request is up to the caller's.
 */
#include "local/server/backend/players.h"

#include "base/text.h"
#include "base/unicode.h"

#include <algorithm>

namespace tussel::PlayerDesk {
namespace {

constexpr std::size_t SHORTEST_NAME = 3;
constexpr std::size_t LONGEST_NAME = 24;
constexpr int FIRST_NAME_NUMBER = 1000;
constexpr int LEADERBOARD_LENGTH = 50;

} // namespace

std::int64_t FindOrRegister(BackendContext& context, const OrvaneUID& uid) {
    // A known player is returned unchanged, so the starter items are given once.
    if (const auto known = context.Db.First("SELECT id FROM players WHERE uid = ?", {uid.id})) {
        return known->Get(0);
    }
    const std::string name = "PLAYER" + std::to_string(context.Chance.Range(FIRST_NAME_NUMBER, 10 * FIRST_NAME_NUMBER));
    Account account(context, context.Db.Insert("INSERT INTO players (uid, name) VALUES (?, ?)", {uid.id, name}));
    for (const std::string& item : context.Rules.Economy().StarterItems) {
        account.Add(context.Rules.TypeOf(item), 1);
        account.SetSeen(context.Rules.TypeOf(item), true);
    }
    account.Add(COIN_TYPE, context.Rules.Economy().StarterCoins);
    return account.Id;
}

SetNameResponse SetName(Account& account, const SetNameRequest& request) {
    // Length is counted in code points, not bytes: three letters of two UTF-8 bytes each count as
    // 3, not 6.
    const std::u32string name = DecodeUtf8(request.name);
    RefuseUnless(name.size() >= SHORTEST_NAME, "The name is too short.", Protocol::Status::PRECONDITION_FAILED);
    RefuseUnless(name.size() <= LONGEST_NAME && std::ranges::all_of(name, IsLetterOrDigit), "The name is not allowed.",
                 Protocol::Status::NOT_ACCEPTABLE);
    account.Context.Db.Execute("UPDATE players SET name = ? WHERE id = ?", {request.name, account.Id});
    return {{}, request.name};
}

SetNameResponse SetAvatar(Account& account, const SetAvatarRequest& request) {
    RefuseUnless(request.avatar >= 1, "Avatars count from 1.");
    account.Context.Db.Execute("UPDATE players SET avatar = ? WHERE id = ?", {request.avatar, account.Id});
    return {{}, account.Profile().userName};
}

GetDataResponse GetData(Account& account, const GetDataRequest& request) {
    KeyValueData data;
    for (const SqlRow& row :
         account.Context.Db.Query("SELECT key, value FROM player_data WHERE player = ?", {account.Id})) {
        // An empty list asks for everything. A key without a stored value is left out of the
        // reply.
        if (request.keys.empty() || std::ranges::count(request.keys, row.Text(0)) > 0) {
            data[row.Text(0)] = row.Text(1);
        }
    }
    return {{}, data};
}

SetDataResponse SetData(Account& account, const SetDataRequest& request) {
    SetDataResponse reply;
    for (const auto& [key, value] : request.data) {
        // REPLACE overwrites the value under the same player and key. It counts as one changed row
        // whether or not there was an old value, so the total is the number of pairs sent.
        reply.updatedCount += account.Context.Db.Execute(
            "REPLACE INTO player_data (player, key, value) VALUES (?, ?, ?)", {account.Id, key, value});
    }
    return reply;
}

SetDataResponse DeleteData(Account& account, const GetDataRequest& request) {
    SetDataResponse reply;
    // Unlike in GetData, an empty list here means no keys. A key that is not stored adds 0 to the
    // count.
    for (const std::string& key : request.keys) {
        reply.updatedCount +=
            account.Context.Db.Execute("DELETE FROM player_data WHERE player = ? AND key = ?", {account.Id, key});
    }
    return reply;
}

ResponseBase AcknowledgeEvents(Account& account, const EventsSeenRequest& request) {
    for (const EventInfo& event : request.events) {
        // The player is part of the condition, so the id of another player's event deletes
        // nothing.
        account.Context.Db.Execute("DELETE FROM events WHERE player = ? AND id = ?", {account.Id, event.eventId});
    }
    return {};
}

LeaderboardResponse GetLeaderboard(Account& account, const RequestBase&) {
    // The category is tested in the join rather than in a WHERE, which keeps players without
    // trophies, with a total of 0. Equal totals are ordered by player id, so no place is shared.
    const auto rows = account.Context.Db.Query(R"(
        WITH totals AS (
            SELECT players.id AS player, IFNULL(SUM(count), 0) AS trophies
            FROM players LEFT JOIN items ON items.player = players.id AND category = ? GROUP BY players.id),
        ranked AS (SELECT *, ROW_NUMBER() OVER (ORDER BY trophies DESC, player) AS place FROM totals)
        SELECT player, trophies, place FROM ranked WHERE place <= ? OR player = ? ORDER BY place)",
                                               {ItemCategory::TROPHY, LEADERBOARD_LENGTH, account.Id});
    LeaderboardResponse reply;
    reply.entries.emplace();
    for (const SqlRow& row : rows) {
        const LeaderboardInfo entry{Account(account.Context, row.Get(0)).Profile(), row.Get(1), row.Get<int>(2)};
        // The caller's row comes back wherever it ranks: at place 73 it goes into own alone, while
        // at place 12 it goes into both.
        if (entry.place <= LEADERBOARD_LENGTH) {
            reply.entries->push_back(entry);
        }
        if (row.Get(0) == account.Id) {
            reply.own = entry;
        }
    }
    return reply;
}

} // namespace tussel::PlayerDesk
