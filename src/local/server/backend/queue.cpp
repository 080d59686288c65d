/*
 * Keeps waiting players as rows of the queue table and turns them into battles during a poll, with
 * no background work. Joining writes the row; polling refreshes it, then hands back the battle it
 * is tied to, forms one, or tells how long is left. The two protocols share Join and Poll and
 * differ in how they name a row: by player and session, or by session and battle key. Rows that
 * ask for the rotating mode are matched to the schedule anew at each poll.
 */
#include "local/server/backend/queue.h"

#include "backend/protocol/wire.h"
#include "local/server/backend/secure_numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel::QueueDesk {
namespace {

constexpr std::size_t SEATS = 4;
/// In an entry's place for a mode: whichever is on.
constexpr BattleType ROTATING_MODE{};

struct Waiting {
    std::int64_t Player;
    std::int16_t Character;
    UtcTime Joined;
};

// Replaces an earlier entry, so joining again starts the wait anew and gives up the tie to a
// battle already formed. The battle column is not written and takes its default, and WaitingFor
// finds only rows where it is 0. Setting polled to now keeps the entry from counting as lapsed
// before its first poll.
std::int32_t Join(Account& account, BattleType type, std::int16_t character) {
    RefuseUnless(account.Count({ItemCategory::CHARACTER, character}) > 0, "The player does not have the character.");
    const auto battleKey = SecurePositive<std::int32_t>();
    const std::int64_t now = UnixMilliseconds(account.Context.Now);
    account.Context.Db.Execute("REPLACE INTO queue (player, session, battle_key, type, character, joined, polled) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)",
                               {account.Id, account.SessionId, battleKey, static_cast<int>(type), character, now, now});
    return battleKey;
}

BattleType ModeOf(const BackendContext& context, BattleType asked) {
    return asked == ROTATING_MODE ? context.Rules.Schedule().At(context.Now).BattleType : asked;
}

/// Longest wait first, without those who have stopped polling.
std::vector<Waiting> WaitingFor(BackendContext& context, BattleType type) {
    // An entry last polled at this very moment or earlier is left out. With a lapse of 10 seconds,
    // one polled 10 seconds ago is gone and one polled 9 seconds ago still counts.
    const UtcTime lapsed = context.Now - std::chrono::seconds(context.Rules.Economy().QueueLapseSeconds);
    std::vector<Waiting> waiting;
    for (const SqlRow& row : context.Db.Query("SELECT player, character, joined, type FROM queue WHERE battle = 0 AND "
                                              "polled > ? ORDER BY joined, player",
                                              {UnixMilliseconds(lapsed)})) {
        // The mode is compared here and not in the query, since a rotating entry has to be
        // resolved by the schedule first. It can then share a battle with players who asked for
        // that mode by name.
        if (ModeOf(context, row.Get<BattleType>(3)) == type) {
            waiting.push_back({row.Get(0), row.Get<std::int16_t>(1), FromUnixMilliseconds(row.Get(2))});
        }
    }
    return waiting;
}

std::vector<BattleQueueInfo> Describe(BackendContext& context, const std::vector<Waiting>& waiting) {
    std::vector<BattleQueueInfo> players;
    for (const Waiting& entry : waiting) {
        const Account account(context, entry.Player);
        const auto level = static_cast<std::int32_t>(account.Count({ItemCategory::CHARACTER, entry.Character}));
        players.push_back({account.Profile(), entry.Character, level});
    }
    return players;
}

/// The bots are as strong as the weakest player, and each plays a character that nobody else does.
void FillWithBots(BackendContext& context, std::vector<BattleQueueInfo>& players) {
    // Needs at least one player, as the minimum of an empty range is undefined. It is a copy, so
    // push_back may move the vector's elements without harm to it.
    const BattleQueueInfo weakest = std::ranges::min(players, {}, &BattleQueueInfo::characterLevel);
    while (players.size() < SEATS) {
        const auto character = static_cast<std::int16_t>(context.Chance.Pick(TrophyItemList::Data).SubcategoryId);
        if (std::ranges::count(players, character, &BattleQueueInfo::character) == 0) {
            const std::vector<std::string>& names = context.Rules.BotNames();
            const User bot{.uid = {fmt::format("{}{}", OrvaneUID::BOT_PREFIX, players.size())},
                           .userName = names.empty() ? std::string() : context.Chance.Pick(names),
                           .tier = weakest.user.tier,
                           .avatar = 1};
            players.push_back({bot, character, weakest.characterLevel});
        }
    }
}

void FormBattle(BackendContext& context, BattleType type, const std::vector<Waiting>& seated) {
    MMQueueResponse roster{.type = type, .players = Describe(context, seated)};
    FillWithBots(context, roster.players);
    for (std::int16_t number = 0; BattleQueueInfo & player : roster.players) {
        // With two teams the seats alternate: 0, 1, 0, 1.
        player.team = static_cast<std::int16_t>(number % context.Rules.FindMode(type)->TeamCount);
        player.number = number++;
    }
    // The roster is stored before its battle id is known; FormedBattle puts the id in when it
    // reads the roster back.
    const std::int64_t battle = context.Db.Insert("INSERT INTO battles (type, roster) VALUES (?, ?)",
                                                  {static_cast<int>(type), Protocol::Encode(roster)});
    for (const Waiting& entry : seated) {
        context.Db.Insert("INSERT INTO seats (battle, player, character) VALUES (?, ?, ?)",
                          {battle, entry.Player, entry.Character});
        // From here on WaitingFor passes the entry over and FormedBattle finds it.
        context.Db.Execute("UPDATE queue SET battle = ? WHERE player = ?", {battle, entry.Player});
    }
}

/// The entry stays once its battle is formed, so a poll whose answer was lost can be repeated.
std::optional<MMQueueResponse> FormedBattle(Account& account) {
    const auto row = account.Context.Db.First(
        "SELECT id, roster FROM battles JOIN queue ON battle = id WHERE player = ?", {account.Id});
    if (!row) {
        return std::nullopt;
    }
    auto roster = Protocol::Decode<MMQueueResponse>(row->Text(1));
    roster.battleId = row->Get<std::int32_t>(0);
    return roster;
}

MMQueueResponse Poll(Account& account, BattleType asked, bool forced) {
    BackendContext& context = account.Context;
    // Comes before WaitingFor, which would otherwise leave out a caller who had not polled for a
    // while, and waiting.at(0) would throw if nobody else waited.
    context.Db.Execute("UPDATE queue SET polled = ? WHERE player = ?", {UnixMilliseconds(context.Now), account.Id});
    const BattleType type = ModeOf(context, asked);
    // Each round returns or ties up to four entries to a battle. With six waiting and the caller
    // sixth, the first round seats four others; the second finds two left and goes by the deadline
    // of the fifth.
    for (;;) {
        if (auto battle = FormedBattle(account)) {
            return std::move(*battle);
        }
        std::vector<Waiting> waiting = WaitingFor(context, type);
        const UtcTime deadline = waiting.at(0).Joined + std::chrono::seconds(context.Rules.Economy().QueueWaitSeconds);
        if (waiting.size() < SEATS && context.Now < deadline && !(forced && context.AllowForceStartMatch)) {
            // Rounded up, so 7.2 seconds left reads as 8, and a wait that is not over never reads
            // as 0.
            const auto timeLeft = std::chrono::ceil<std::chrono::seconds>(deadline - context.Now);
            return {.queueCount = static_cast<int>(waiting.size()),
                    .expectedTimeLeft = static_cast<int>(timeLeft.count()),
                    .type = type,
                    .players = Describe(context, waiting)};
        }
        // In a long queue this battle may be for those ahead, and the next round decides about the caller.
        waiting.resize(std::min(waiting.size(), SEATS));
        FormBattle(context, type, waiting);
    }
}

} // namespace

BattleQueueResponse JoinMode(Account& account, const BattleQueueRequest& request) {
    RefuseUnless(account.Context.Rules.FindMode(request.type) != nullptr, "There is no such game mode.");
    Join(account, request.type, request.character);
    return {};
}

BattleStartResponse PollMode(Account& account, const BattleStartRequest& request) {
    const auto entry = account.Context.Db.First("SELECT type FROM queue WHERE player = ? AND session = ?",
                                                {account.Id, account.SessionId});
    RefuseUnless(entry && entry->Get<BattleType>(0) == request.type, "The player is not in this queue.");
    const MMQueueResponse state = Poll(account, request.type, request.forced);
    return {{}, state.battleId != NO_BATTLE, state.battleId, state.players};
}

ResponseBase LeaveMode(Account& account, const RequestBase&) {
    account.Context.Db.Execute("DELETE FROM queue WHERE player = ?", {account.Id});
    return {};
}

MMJoinResponse JoinRotation(Account& account, const MMJoinRequest& request) {
    return {Join(account, ROTATING_MODE, request.character)};
}

MMQueueResponse PollRotation(Account& account, const MMQueueRequest& request) {
    const auto entry = account.Context.Db.First("SELECT type FROM queue WHERE session = ? AND battle_key = ?",
                                                {account.SessionId, request.battleKey});
    RefuseUnless(entry.has_value(), "There is no such queue entry.");
    return Poll(account, entry->Get<BattleType>(0), request.forced);
}

// Works without an account, from the session and key in the request. If they match no entry,
// nothing is deleted and nothing is reported.
void LeaveRotation(BackendContext& context, const MMCancelRequest& request) {
    context.Db.Execute("DELETE FROM queue WHERE session = ? AND battle_key = ?",
                       {request.sessionId.id, request.battleKey});
}

} // namespace tussel::QueueDesk
