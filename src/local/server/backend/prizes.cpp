/*
 * Works out what a player wins and books it at once. Opening a box gives coins, then points, then
 * perhaps a new item, and each of these ends in Give, which adds to the account and to m_given
 * alike. Because the account changes at once, each later step sees what the earlier ones gave.
 */
#include "local/server/backend/prizes.h"

#include <algorithm>

namespace tussel {

void Prizes::Give(ItemType type, std::int64_t amount) {
    if (amount == 0) {
        return;
    }
    m_account.Add(type, amount);
    // A type given twice stays one entry: 50 coins and then 20 are listed as 70.
    const auto listed = std::ranges::find(m_given, type, &Item::type);
    if (listed != m_given.end()) {
        listed->value += amount;
    } else {
        m_given.push_back({.type = type, .value = amount});
    }
}

void Prizes::GiveCollectible(const Collectible& item) {
    if (Holds(item.Type)) {
        Give(item.Points, m_account.Context.Rules.Economy().DuplicatePoints);
        return;
    }
    Give(item.Type, 1);
    if (item.Type.categoryId == ItemCategory::CHARACTER) {
        for (const std::int16_t category : {ItemCategory::WEAPON, ItemCategory::HAT}) {
            const ItemType first = Balance::GearType(category, item.Type.subCategoryId, 1);
            // A piece already held gets an amount of 0, which Give ignores.
            Give(first, Holds(first) ? 0 : 1);
        }
    }
}

void Prizes::OpenBox(const EconomyFile::Box& box) {
    Random& chance = m_account.Context.Chance;
    Give(COIN_TYPE, chance.Range(box.FewestCoins, box.MostCoins + 1));
    GivePoints(box);
    if (chance.Chance(box.NewItemChance)) {
        GiveSomethingNew();
    }
}

void Prizes::GivePoints(const EconomyFile::Box& box) {
    const Balance& rules = m_account.Context.Rules;
    Random& chance = m_account.Context.Chance;
    std::vector<ItemType> candidates;
    for (const Collectible& item : rules.Collectibles()) {
        // The count of an item is its level, so this takes the items that are held but not yet at
        // the highest level.
        if (const std::int64_t level = m_account.Count(item.Type); level > 0 && level < rules.MaxLevel()) {
            candidates.push_back(item.Points);
        }
    }
    int pointsLeft = box.Points;
    for (int stacksLeft = std::min(box.Stacks, static_cast<int>(candidates.size())); stacksLeft > 0; --stacksLeft) {
        // Up to a third off an even share, so that no two boxes look alike.
        const int even = pointsLeft / stacksLeft;
        // With 100 points in 3 stacks, even is 33 and the first stack gets 22 to 44. The last
        // stack takes what is left, so the stacks add up to box.Points.
        const int points = stacksLeft > 1 ? even + chance.Range(-even / 3, even / 3 + 1) : pointsLeft;
        const ItemType lucky = chance.Pick(candidates);
        Give(lucky, points);
        pointsLeft -= points;
        std::erase(candidates, lucky);
    }
}

void Prizes::GiveSomethingNew() {
    const int tier = m_account.Profile().tier;
    std::vector<const Collectible*> candidates;
    for (const Collectible& item : m_account.Context.Rules.Collectibles()) {
        // An item that is its own owner needs nothing else; any other needs its owner to be held.
        const bool usable = item.Owner == item.Type || Holds(item.Owner);
        if (item.Tier <= tier && usable && !Holds(item.Type)) {
            candidates.push_back(&item);
        }
    }
    if (!candidates.empty()) {
        GiveCollectible(*m_account.Context.Chance.Pick(candidates));
    }
}

} // namespace tussel
