/*
 * Turns match and player settings into bytes and back, checks the config assets, and gives access
 * to the shared game data. Both directions of the byte form run over the same field list, so
 * reordering or adding a field changes the format for every reader. The GameData getters start
 * from one fixed reference and follow its links anew on each call.
 */
#include "base/json_reader.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/runtime_player.h"
#include "sim/state/config/simulation_config.h"

#include <algorithm>

namespace tussel {
namespace {

constexpr auto GAME_DATA = AssetRef<GameData>::FromGuid("GameData");
// At 30 ticks a second this is about 0.067 seconds. A dodge of 0.5 seconds may thus have at most
// about 0.433 seconds of invulnerability.
constexpr Fixed TWO_TICKS = Fixed::ONE / 30 * 2;

} // namespace

Bytes RuntimePlayer::ToByteArray(const RuntimePlayer& player) {
    return SerializeToBytes(player);
}

RuntimePlayer RuntimePlayer::FromByteArray(ByteView bytes) {
    return DeserializeFromBytes<RuntimePlayer>(bytes);
}

Bytes RuntimeConfig::ToByteArray(const RuntimeConfig& config) {
    return SerializeToBytes(config);
}

RuntimeConfig RuntimeConfig::FromByteArray(ByteView bytes) {
    return DeserializeFromBytes<RuntimeConfig>(bytes);
}

void GameConstants::Validate(const JsonReader& reader) const {
    // The dodge stops being looked at when its action ends, so a later end would leave the dodger invulnerable.
    reader.Require(DodgeInvulnerabilityTime + TWO_TICKS <= DodgeDuration, "DodgeInvulnerabilityTime",
                   "must be at least two ticks below DodgeDuration");
}

void SimulationConfig::Validate(const JsonReader& reader) const {
    for (const std::string layer :
         {"Default", "Character", "CharacterDead", "Item", "Projectile", "Environment", "OnlyEnvironmentCollision"}) {
        // Only presence counts: the order of the layers is free, and extra ones are accepted.
        reader.Require(std::ranges::count(Physics.Layers, layer) > 0, "Physics", "lacks the layer " + layer);
    }
}

void CharacterCollection::Validate(const JsonReader& reader) const {
    reader.Require(!Characters.empty(), "Characters", "needs at least one character, which stands in for unknown ones");
}

void GameData::Validate(const JsonReader& reader) const {
    // Walks the field list, so a link added to TUSSEL_FIELDS is checked without a change here.
    // Each field has to offer IsEmpty, or this won't compile.
    ForEachField(*this,
                 [&](std::string_view name, const auto& link) { reader.Require(!link.IsEmpty(), name, "is missing"); });
}

const CharacterCollection& GameData::CharacterCollection() {
    return *GAME_DATA->CharacterCollectionLink;
}

const GenericItemCollection& GameData::GenericItemCollection() {
    return *GAME_DATA->GenericItemCollectionLink;
}

const GameConstants& GameData::Constants() {
    return *GAME_DATA->GameConstantsLink;
}

const GameMaterials& GameData::Materials() {
    return *GAME_DATA->GameMaterialsLink;
}

} // namespace tussel
