/*
 * Derives the backend's names for a weapon or hat from its UniqueId, which has to begin with the
 * prefix of its kind. "WeaponAxe" gives the server id "Axe" and the point item "WeaponPointAxe".
 */
#include "menus/catalog/catalog_entries.h"

#include <stdexcept>

namespace tussel {
namespace {

std::string Prefix(const ItemData& item) {
    return item.Kind() == ItemData::ItemType::Weapon ? "Weapon" : "Hat";
}

} // namespace

std::string ItemData::GetServerId() const {
    if (!UniqueId.starts_with(Prefix(*this))) {
        throw std::invalid_argument(Kind() == ItemType::Weapon ? "Invalid unique ID for the weapon."
                                                               : "Invalid unique ID for the hat.");
    }
    return UniqueId.substr(Prefix(*this).size());
}

std::string ItemData::GetServerPointId() const {
    return Prefix(*this) + "Point" + GetServerId();
}

// For a well-formed id this is UniqueId again; going through GetServerId is what checks the
// prefix.
std::string ItemData::GetInventoryId() const {
    return Prefix(*this) + GetServerId();
}

} // namespace tussel
