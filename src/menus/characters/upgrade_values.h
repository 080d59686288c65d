#pragma once

/// Where a character, weapon or hat stands on its way to the next level, from what the player holds.

#include <string>

namespace tussel {

struct DataObject;

struct UpgradeValues {
    int Level = 0;
    /// Power points held, and needed for the next level. At the cap both are 1, so a bar reads full.
    int Duplicates = 0;
    int NeededDuplicates = 0;
    bool IsMaxLevel = false;
};

/// The level cap that the backend's configuration gives the kind of entry.
int LevelCapOf(const DataObject& entry);
UpgradeValues ReadUpgradeValues(const DataObject& entry);
/// "" for a tier outside the catalog.
std::string UnlockLeagueName(const DataObject& entry);

} // namespace tussel
