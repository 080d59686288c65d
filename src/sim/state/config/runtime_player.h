#pragma once

#include "base/bytes.h"
#include "base/fields.h"

#include <string>

namespace tussel {

/// A player's choices, sent into the simulation once. Every client of the match reads it. The field list is its byte
/// form, which tells a missing text from an empty one.
struct RuntimePlayer {
    using Text = std::optional<std::string>;

    std::uint64_t BattleId = 0;
    Text PlayerId = "";
    /// Always sent empty: the other players would read it.
    Text SessionKey = "";
    Text CharacterSpecName = "";
    Text WeaponSpecName = "";
    Text HatSpecName = "";
    std::int32_t PlayerNumericId = 0;
    std::int32_t TeamId = 0;
    std::int32_t CharacterLevel = 0;
    std::int32_t WeaponLevel = 0;
    std::int32_t HatLevel = 0;
    bool ClientHasBotsDisabled = false;
    bool ClientHasServerChecksumValidationEnabled = false;
    /// The bot system plays this slot, whatever input is sent for it.
    bool IsBot = false;

    bool operator==(const RuntimePlayer&) const = default;

    static Bytes ToByteArray(const RuntimePlayer& player);
    /// Ignores bytes after the record. Throws BitStreamError.
    static RuntimePlayer FromByteArray(ByteView bytes);
};
TUSSEL_FIELDS(RuntimePlayer, BattleId, PlayerId, SessionKey, CharacterSpecName, WeaponSpecName, HatSpecName,
              PlayerNumericId, TeamId, CharacterLevel, WeaponLevel, HatLevel, ClientHasBotsDisabled,
              ClientHasServerChecksumValidationEnabled, IsBot)

} // namespace tussel
