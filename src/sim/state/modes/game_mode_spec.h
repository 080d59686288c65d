#pragma once

#include "sim/state/items/level_object_spec.h"
#include "sim/state/records/match_results.h"

namespace tussel {

struct CarryableItem;
struct Entity;
struct StaticCollisionInfo;

enum class WaypointType { Normal, Button, Hatch };
TUSSEL_ENUM_NAMES(WaypointType, Normal, Button, Hatch)

/// The rules of a mode. A map names its mode as its UserAsset, and the mode's state is the match's game-mode entity.
struct GameModeSpec : SimAsset {
    struct SpawnData {
        int Team = 0;
        FixedVector2 Position;
    };

    /// A place for bots to go.
    struct WaypointData {
        FixedVector2 Position;
        WaypointType Type{};
        int Team = 0;
        std::vector<int> LinkedWaypoints;
    };

    struct LevelObject {
        int ID = 0;
        FixedVector3 Position;
        Fixed Rotation;
        AssetLink<LevelObjectSpec> ObjectSpec;
    };

    int TeamCount = 0;
    int MatchDurationSecs = 0;
    /// The mode's own intro, which follows the match's. Negative for none.
    Fixed ExtraIntroDuration;
    bool IsModeTimed = true;
    bool HasIntro = true;
    bool AllowRespawn = true;
    bool AllowHealthRegen = true;
    std::vector<SpawnData> SpawnPositions;
    std::vector<WaypointData> Waypoints;
    std::vector<LevelObject> LevelObjects;

    virtual Entity* CreateModeEntity(Frame& frame) const = 0;
    virtual MatchResults GetResults(Frame& frame, EntityHandle modeEntity) const = 0;
    virtual void Init(Frame&, EntityHandle /*modeEntity*/) const {}
    virtual void OnMatchStart(Frame&, EntityHandle /*modeEntity*/) const {}
    virtual void Update(Frame&, EntityHandle /*modeEntity*/) const {}
    virtual void UpdateIntro(Frame&, EntityHandle /*modeEntity*/) const {}
    virtual void OnCharacterDeath(Frame&, EntityHandle /*modeEntity*/, Character&) const {}
    virtual void OnStaticTrigger(Frame&, EntityHandle /*modeEntity*/, const StaticCollisionInfo&) const {}
    virtual void OnMatchEnded(Frame&, EntityHandle /*modeEntity*/) const {}
    virtual void OnTriggerButtonActivated(Frame&, int /*buttonId*/) const {}
    virtual void OnTriggerButtonDeactivated(Frame&, int /*buttonId*/) const {}
    virtual void CarryableItemHitDeathBarrier(Frame&, CarryableItem&) const {}
    virtual void CharacterHitDeathBarrier(Frame&, Character&) const {}
    virtual bool AllowAction(Frame&, Character&, CharacterActionType) const { return true; }

    // The game-mode system drives the hooks through these.
    void InitMode(Frame& frame, EntityHandle modeEntity) const;
    void UpdateMode(Frame& frame, EntityHandle modeEntity) const;
    void UpdateModeIntro(Frame& frame, EntityHandle modeEntity) const;
    /// Puts every player's character back as it started.
    void ResetPlayers(Frame& frame) const;
    /// Takes an item that has reached the death barrier from its carrier, and calls CarryableItemHitDeathBarrier:
    /// once, however it got there, and not after the match has ended.
    void ReportFallenItem(Frame& frame, CarryableItem& item) const;

    void Validate(const JsonReader& reader) const;

private:
    void UpdateTimer(Frame& frame, EntityHandle modeEntity) const;
};
TUSSEL_FIELDS(GameModeSpec::SpawnData, Team, Position)
TUSSEL_FIELDS(GameModeSpec::WaypointData, Position, Type, Team, LinkedWaypoints)
TUSSEL_FIELDS(GameModeSpec::LevelObject, ID, Position, Rotation, ObjectSpec)
TUSSEL_FIELDS(GameModeSpec, TeamCount, MatchDurationSecs, ExtraIntroDuration, IsModeTimed, HasIntro, AllowRespawn,
              AllowHealthRegen, SpawnPositions, Waypoints, LevelObjects)

} // namespace tussel
