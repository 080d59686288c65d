/*
 * Sells upgrades, settles claims on the trophy road and opens boxes, each by checking the request
 * against the balance rules and then changing the account's counts. Purchase picks Upgrade or
 * ClaimRoadStep by the item's category, and both take the payment through Charge before anything
 * is given. One Prizes object per request gives the items and gathers the list for the reply. Free
 * boxes are held back by a named timer, and tier boxes cost keys.
 */
#include "local/server/backend/store.h"

#include "local/server/backend/prizes.h"

#include <algorithm>

namespace tussel::StoreDesk {
namespace {

constexpr const char* DAILY_TIMER = "daily box";
constexpr const char* VIDEO_TIMER = "video box";
constexpr int DEBUG_COINS = 10000;
constexpr int DEBUG_POINTS = 500;

/// Takes the price, if that is exactly what is offered.
void Charge(Account& account, const ItemList& offered, const ItemList& price) {
    // The order of the payments does not matter, but their number and each amount do. For a price
    // of 20 coins and 10 points, points first is accepted, while 21 coins or a third entry is
    // refused. What is taken comes from the price, not from the request.
    const auto same = [](const Item& a, const Item& b) { return a.type == b.type && a.value == b.value; };
    RefuseUnless(std::ranges::is_permutation(offered, price, same), "The payment is not the price.");
    for (const Item& due : price) {
        account.Add(due.type, -due.value);
    }
}

void Upgrade(Account& account, Prizes& prizes, ItemType type, const ItemList& payments) {
    const Balance& rules = account.Context.Rules;
    const Collectible* item = rules.FindCollectible(type);
    // FindCollectible also answers for the type of an item's points, so the comparison keeps
    // points from being upgraded as if they were the item.
    RefuseUnless(item && item->Type == type, "The item is not for sale.");
    const std::int64_t level = account.Count(type);
    RefuseUnless(level > 0 && level < rules.MaxLevel(), "The item cannot be upgraded.");
    // The count held is the level, and index 0 is the price of going from level 1 to 2. The check
    // above keeps the index from falling below 0.
    const EconomyFile::Price& price = rules.Economy().LevelPrices[level - 1];
    Charge(account, payments,
           {{.type = COIN_TYPE, .value = price.Coins}, {.type = item->Points, .value = price.Points}});
    prizes.Give(type, 1);
}

/// The road shows each box as that of the last league before it.
int TierAt(const Balance& rules, const EconomyFile::RoadStep& step) {
    const auto isEarlierLeague = [&](const EconomyFile::RoadStep& other) {
        return other.Trophies < step.Trophies && rules.TypeOf(other.Gives).categoryId == ItemCategory::LEAGUE;
    };
    // Tiers count from 1. With leagues at 0, 100 and 300 trophies, a box at 300 has two leagues
    // strictly before it and is of tier 3.
    return 1 + static_cast<int>(std::ranges::count_if(rules.Economy().Road, isEarlierLeague));
}

void ClaimRoadStep(Account& account, Prizes& prizes, ItemType token, const ItemList& payments) {
    const Balance& rules = account.Context.Rules;
    const auto step = std::ranges::find(rules.Economy().Road, token.subCategoryId, &EconomyFile::RoadStep::Id);
    RefuseUnless(step != rules.Economy().Road.end(), "The road has no such step.");
    Charge(account, payments, {{.type = token, .value = 1}});

    const ItemType type = rules.TypeOf(step->Gives);
    const Collectible* item = rules.FindCollectible(type);
    if (type.categoryId == ItemCategory::BOX) {
        for (int boxes = 0; boxes < step->Count; ++boxes) {
            prizes.OpenBox(rules.Tier(TierAt(rules, *step)).TierBox);
        }
    } else if (item && item->Type == type) {
        prizes.GiveCollectible(*item);
    } else {
        // Steps can be claimed in any order, and points cannot be shown for an item that is not held.
        if (item && account.Count(item->Type) == 0) {
            prizes.GiveCollectible(*item);
        }
        // Reached for points and for types that are no collectible. A step of 50 points for a
        // character not yet held gives the character first and then the 50 points.
        prizes.Give(type, step->Count);
    }
}

AvailableResponse Availability(const Account& account, const char* timer) {
    const UtcTime now = account.Context.Now;
    // A timer that was never set reads as now, so the first box is ready at once.
    return {{{}, now}, account.Timer(timer).value_or(now)};
}

GachaResponse Open(Account& account, const EconomyFile::Box& box) {
    Prizes prizes(account);
    prizes.OpenBox(box);
    return {{}, prizes.List()};
}

// The timer is set before the box is opened. One opened at 10:00:00.7 with a wait of 60 minutes is
// ready again at 11:00:00.
GachaResponse OpenFreeBox(Account& account, const char* timer, const EconomyFile::FreeBox& box) {
    const UtcTime now = account.Context.Now;
    RefuseUnless(Availability(account, timer).availableUTC <= now, "The box is not ready.");
    // In whole seconds, which is how the client counts down to it.
    account.SetTimer(timer, std::chrono::floor<std::chrono::seconds>(now) + std::chrono::minutes(box.WaitMinutes));
    return Open(account, box.Contents);
}

ResponseBase Mark(Account& account, const ItemList& items, bool seen) {
    for (const Item& item : items) {
        account.SetSeen(item.type, seen);
    }
    return {};
}

void RequireDebugMode(const Account& account) {
    RefuseUnless(account.Context.DebugMode, "The server is not in debug mode.");
}

} // namespace

PurchaseResponse Purchase(Account& account, const PurchaseRequest& request) {
    RefuseUnless(request.items.size() == 1 && request.items.front().value == 1, "A purchase is for one of one item.");
    const ItemType wanted = request.items.front().type;
    Prizes prizes(account);
    if (wanted.categoryId == ItemCategory::ROAD_TOKEN) {
        ClaimRoadStep(account, prizes, wanted, request.payments);
    } else {
        Upgrade(account, prizes, wanted, request.payments);
    }
    return {{}, prizes.List()};
}

AvailableResponse DailyAvailable(Account& account, const RequestBase&) {
    return Availability(account, DAILY_TIMER);
}

AvailableResponse VideoAvailable(Account& account, const RequestBase&) {
    return Availability(account, VIDEO_TIMER);
}

GachaResponse OpenDailyBox(Account& account, const RequestBase&) {
    return OpenFreeBox(account, DAILY_TIMER, account.Context.Rules.Economy().DailyBox);
}

GachaResponse OpenVideoBox(Account& account, const RequestBase&) {
    return OpenFreeBox(account, VIDEO_TIMER, account.Context.Rules.Economy().VideoBox);
}

GachaResponse OpenTierBox(Account& account, const RequestBase&) {
    const Balance& rules = account.Context.Rules;
    // The keys are taken before the box opens. Its tier is the player's own, while that of a road
    // box comes from the step's place on the road.
    account.Add(GACHA_KEY_TYPE, -rules.Economy().KeysPerBox);
    return Open(account, rules.Tier(account.Profile().tier).TierBox);
}

ResponseBase SetSeen(Account& account, const ItemlistRequest& request) {
    return Mark(account, request.items, true);
}

ResponseBase SetUnseen(Account& account, const ItemlistRequest& request) {
    return Mark(account, request.items, false);
}

ResponseBase UnlockAll(Account& account, const RequestBase&) {
    RequireDebugMode(account);
    const auto topUp = [&](ItemType type, std::int64_t least) {
        // Only ever adds: with 500 as the least, 120 held becomes 500 and 700 held stays 700.
        account.Add(type, std::max<std::int64_t>(least - account.Count(type), 0));
    };
    for (const Collectible& item : account.Context.Rules.Collectibles()) {
        topUp(item.Type, 1);
        topUp(item.Points, DEBUG_POINTS);
    }
    for (const Balance::Mode& mode : account.Context.Rules.Modes()) {
        topUp(mode.Unlock, 1);
    }
    topUp(COIN_TYPE, DEBUG_COINS);
    return {};
}

ResponseBase ResetTimeouts(Account& account, const RequestBase&) {
    RequireDebugMode(account);
    // OpenFreeBox accepts a time equal to now, so both boxes can be opened right away.
    for (const char* timer : {DAILY_TIMER, VIDEO_TIMER}) {
        account.SetTimer(timer, account.Context.Now);
    }
    return {};
}

} // namespace tussel::StoreDesk
