#pragma once

#include "local/server/backend/account.h"

namespace tussel {

/// Credits what a player wins, and lists it for the reply: each item type once, in the order first given.
class Prizes {
public:
    explicit Prizes(Account& account) : m_account(account) {}

    void Give(ItemType type, std::int64_t amount);
    /// A character comes with its first weapon and hat. What the player already has comes as points.
    void GiveCollectible(const Collectible& item);
    /// Coins, points for items that are held and can still grow, and with luck something new of the player's tier.
    void OpenBox(const EconomyFile::Box& box);

    const ItemList& List() const { return m_given; }

private:
    bool Holds(ItemType type) const { return m_account.Count(type) > 0; }
    void GivePoints(const EconomyFile::Box& box);
    void GiveSomethingNew();

    Account& m_account;
    ItemList m_given;
};

} // namespace tussel
