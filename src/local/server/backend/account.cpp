/*
 * Reads and writes one player's rows through SQL, and gathers what the reply must tell the client.
 * Item changes go to the database at once, while the set of mentioned types records just which
 * items to report. Complete then reads their totals afresh and adds the unsent events, so it has
 * to run after the request's last change.
 */
#include "local/server/backend/account.h"

namespace tussel {

User Account::Profile() const {
    const SqlRow row = Context.Db.First("SELECT uid, name, tier, avatar FROM players WHERE id = ?", {Id}).value();
    return {{row.Text(0)}, row.Text(1), row.Get<std::int16_t>(2), row.Get<std::int16_t>(3)};
}

std::int64_t Account::TotalTrophies() const {
    // SUM over no rows is NULL, which IFNULL turns into 0. An aggregate without GROUP BY yields
    // one row even then, so the result is dereferenced unchecked.
    return Context.Db
        .First("SELECT IFNULL(SUM(count), 0) FROM items WHERE player = ? AND category = ?", {Id, ItemCategory::TROPHY})
        ->Get(0);
}

std::optional<Item> Account::Find(ItemType type) const {
    const auto row =
        Context.Db.First("SELECT id, count, seen FROM items WHERE player = ? AND category = ? AND subcategory = ?",
                         {Id, type.categoryId, type.subCategoryId});
    if (!row) {
        return std::nullopt;
    }
    return Item{.id = {row->Get(0)}, .type = type, .value = row->Get(1), .seen = row->Get<bool>(2)};
}

std::int64_t Account::Count(ItemType type) const {
    return Find(type).value_or(Item{}).value;
}

void Account::Add(ItemType type, std::int64_t amount) {
    // Holding 3 and adding -5 gives -2, which is refused before anything is written. Going down to
    // 0 keeps the row.
    const std::int64_t total = Count(type) + amount;
    RefuseUnless(total >= 0, "The player does not hold enough.");
    const Collectible* collectible = Context.Rules.FindCollectible(type);
    // Points and plain items such as coins start as seen; a collectible's own type does not. The
    // conflict branch leaves the flag alone, so adding to an item already held does not mark it as
    // new.
    const bool startsSeen = !collectible || collectible->Type != type;
    Context.Db.Execute("INSERT INTO items (player, category, subcategory, count, seen) VALUES (?, ?, ?, ?, ?) "
                       "ON CONFLICT DO UPDATE SET count = excluded.count",
                       {Id, type.categoryId, type.subCategoryId, total, int{startsSeen}});
    Mention(type);
}

void Account::SetSeen(ItemType type, bool seen) {
    // A row stays behind when its count drops to 0, so the count is tested and not the row.
    RefuseUnless(Count(type) > 0, "The player does not hold the item.");
    Context.Db.Execute("UPDATE items SET seen = ? WHERE player = ? AND category = ? AND subcategory = ?",
                       {int{seen}, Id, type.categoryId, type.subCategoryId});
    Mention(type);
}

std::optional<UtcTime> Account::Timer(const char* name) const {
    const auto row = Context.Db.First("SELECT due FROM timers WHERE player = ? AND name = ?", {Id, name});
    return row ? std::optional(FromUnixMilliseconds(row->Get(0))) : std::nullopt;
}

void Account::SetTimer(const char* name, UtcTime due) {
    Context.Db.Execute("REPLACE INTO timers (player, name, due) VALUES (?, ?, ?)", {Id, name, UnixMilliseconds(due)});
}

void Account::AddEvent(EventType type, std::int64_t value) {
    Context.Db.Insert("INSERT INTO events (player, type, value, created) VALUES (?, ?, ?, ?)",
                      {Id, static_cast<int>(type), value, UnixMilliseconds(Context.Now)});
}

void Account::MentionEverything() {
    for (const SqlRow& row : Context.Db.Query("SELECT category, subcategory FROM items WHERE player = ?", {Id})) {
        Mention({row.Get<std::int16_t>(0), row.Get<std::int16_t>(1)});
    }
    // Complete picks events by this flag, so clearing it sends the old ones again.
    Context.Db.Execute("UPDATE events SET sent = 0 WHERE player = ?", {Id});
}

void Account::Complete(ResponseBase& reply) {
    reply.sessionId = {SessionId};
    for (const ItemType type : m_mentioned) {
        if (!reply.itemChanges.items) {
            reply.itemChanges.items.emplace();
        }
        // An item with no row is still reported, with its type alone filled in here.
        reply.itemChanges.items->push_back(Find(type).value_or(Item{.type = type}));
    }
    const auto unsent =
        Context.Db.Query("SELECT id, type, value, created FROM events WHERE player = ? AND sent = 0 ORDER BY id", {Id});
    if (unsent.empty()) {
        return;
    }
    reply.events.emplace();
    for (const SqlRow& row : unsent) {
        reply.events->push_back({.eventId = row.Get(0),
                                 .type = row.Get<EventType>(1),
                                 .maybeValue = row.Get(2),
                                 .created = FromUnixMilliseconds(row.Get(3)),
                                 .persistent = true});
    }
    Context.Db.Execute("UPDATE events SET sent = 1 WHERE player = ?", {Id});
}

} // namespace tussel
