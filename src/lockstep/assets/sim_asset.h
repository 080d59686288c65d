#pragma once

#include "base/fields.h"

#include <cstdint>
#include <string>

namespace tussel {

/// The numeric id that goes with a string id: positive, and 0 only for the empty string. It depends on nothing but
/// the text, so every device agrees on it whatever else it has loaded.
constexpr std::int32_t AssetIdOf(std::string_view guid) {
    if (guid.empty()) {
        return 0;
    }
    std::uint32_t hash = 0x811C'9DC5;
    for (const char letter : guid) {
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x0100'0193;
    }
    return static_cast<std::int32_t>(hash % INT32_MAX) + 1;
}

/// Base of all data that the simulation reads but never changes. An AssetDatabase owns it and gives it its two ids.
class SimAsset {
public:
    std::int32_t Id = 0;
    std::string Guid;

    virtual ~SimAsset() = default;

    /// Called once all the assets loaded with this one have been read, so that its links can be followed.
    /// An exception fails the load.
    virtual void Loaded() {}
};
TUSSEL_FIELDS(SimAsset)

} // namespace tussel
