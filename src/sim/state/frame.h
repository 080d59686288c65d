#pragma once

#include "lockstep/session/lockstep_frame.h"
#include "sim/state/bot_frame.h"
#include "sim/state/events/frame_events.h"
#include "sim/state/records/frame_globals.h"
#include "sim/state/signals/frame_signals.h"

#include <typeinfo>

namespace tussel {

class ContactFilter;
struct LockstepSessionConfig;
struct RuntimeConfig;
struct SimFrameContext;
struct SimulationConfig;

/// The indexes of the collision layers that the rules name. CollisionLayers::MaskOf turns one into a query's mask.
struct MatchLayers {
    int Default = 0;
    int Character = 0;
    int CharacterDead = 0;
    int Item = 0;
    int Projectile = 0;
    int Environment = 0;
    int OnlyEnvironmentCollision = 0;
    /// The layers that meet a character: what its attacks can hit.
    LayerMask CharacterCollisionMask = 0;
};

/// The whole state of a match after one tick: two flat blocks and the players' records, so that copying, hashing and
/// rolling back are cheap. A record keeps its address for as long as its frame lives.
class Frame final : public LockstepFrame, public IBotFrame {
public:
    struct RuntimePlayerData;

    /// Throws when the context names a map or a configuration that the content in use does not have.
    explicit Frame(std::shared_ptr<const SimFrameContext> context);
    ~Frame() override;

    FrameGlobals& Global() { return m_globals; }
    const FrameGlobals& Global() const { return m_globals; }
    FrameEvents Events() { return FrameEvents(*this); }
    const FrameSignals& Signals() const { return m_signals; }

    /// Simulated seconds since tick 0.
    Fixed Time() const { return Fixed(Number) / m_simulationRate; }
    Fixed DeltaTime() const { return m_globals.DeltaTime; }
    int SimulationRate() const { return m_simulationRate; }
    int PlayerCount() const;
    Fixed GetNextRandomFP() override { return m_globals.RngSession.Next(); }

    const tussel::RuntimeConfig& RuntimeConfig() const;
    const LockstepSessionConfig& SessionConfig() const;
    const tussel::SimulationConfig& SimulationConfig() const { return m_simulationConfig; }
    const SimMap& GetMap() const override { return m_map; }
    /// The map's game mode. Null for a map without one, where everything is allowed and nothing is scored.
    const GameModeSpec* Mode() const { return m_mode; }

    PhysicsWorld2D& Scene() { return *m_scene; }
    const PhysicsWorld2D& GetScene() const override { return *m_scene; }
    const MatchLayers& Layers() const { return m_layers; }
    /// The first system that filters contacts, if any.
    ContactFilter* EntityManifoldFilter() const { return m_contactFilter; }

    // Entities, by type. The named forms below are the same.

    /// All zero, in the lowest free slot. Null when the store is full.
    template <class Record> Record* Create() {
        return static_cast<Record*>(Announce(m_entities.Of<Record>().Create()));
    }
    /// Null for an empty or stale handle.
    template <class Record> Record* Get(typename Record::Ref ref) { return m_entities.Of<Record>().Find(ref); }
    template <class Record> EntityRange<Record> GetAll(bool excludeCulled = false) {
        return m_entities.Of<Record>().All(excludeCulled);
    }

    TriggerButton* CreateTriggerButton() { return Create<TriggerButton>(); }
    CarryableItem* CreateCarryableItem() { return Create<CarryableItem>(); }
    Character* CreateCharacter() { return Create<Character>(); }
    Projectile* CreateProjectile() { return Create<Projectile>(); }
    Spawner* CreateSpawner() { return Create<Spawner>(); }
    StatsTracker* CreateStatsTracker() { return Create<StatsTracker>(); }
    TriggerItem* CreateTriggerItem() { return Create<TriggerItem>(); }
    Wall* CreateWall() { return Create<Wall>(); }
    ArenaGameMode* CreateArenaGameMode() { return Create<ArenaGameMode>(); }
    ZezoveDoruGameMode* CreateZezoveDoruGameMode() { return Create<ZezoveDoruGameMode>(); }
    ZoduvAdizGameMode* CreateZoduvAdizGameMode() { return Create<ZoduvAdizGameMode>(); }
    TrainingRoomGameMode* CreateTrainingRoomGameMode() { return Create<TrainingRoomGameMode>(); }
    TutorialGameMode* CreateTutorialGameMode() { return Create<TutorialGameMode>(); }

    Entity* GetEntity(EntityHandle handle) override;
    TriggerButton* GetTriggerButton(EntityRefTriggerButton ref) override { return Get<TriggerButton>(ref); }
    CarryableItem* GetCarryableItem(EntityRefCarryableItem ref) { return Get<CarryableItem>(ref); }
    Character* GetCharacter(EntityRefCharacter ref) override { return Get<Character>(ref); }
    Projectile* GetProjectile(EntityRefProjectile ref) { return Get<Projectile>(ref); }
    Spawner* GetSpawner(EntityRefSpawner ref) { return Get<Spawner>(ref); }
    StatsTracker* GetStatsTracker(EntityRefStatsTracker ref) { return Get<StatsTracker>(ref); }
    TriggerItem* GetTriggerItem(EntityRefTriggerItem ref) { return Get<TriggerItem>(ref); }
    Wall* GetWall(EntityRefWall ref) { return Get<Wall>(ref); }
    ArenaGameMode* GetArenaGameMode(EntityRefArenaGameMode ref) { return Get<ArenaGameMode>(ref); }
    ZezoveDoruGameMode* GetZezoveDoruGameMode(EntityRefZezoveDoruGameMode ref) { return Get<ZezoveDoruGameMode>(ref); }
    ZoduvAdizGameMode* GetZoduvAdizGameMode(EntityRefZoduvAdizGameMode ref) { return Get<ZoduvAdizGameMode>(ref); }
    TrainingRoomGameMode* GetTrainingRoomGameMode(EntityRefTrainingRoomGameMode ref) {
        return Get<TrainingRoomGameMode>(ref);
    }
    TutorialGameMode* GetTutorialGameMode(EntityRefTutorialGameMode ref) { return Get<TutorialGameMode>(ref); }
    Entity* GetGameModeEntity() override { return GetEntity(m_globals.GameModeEntity); }
    ZoduvAdizGameMode* GetZoduvAdizGameMode() override { return GetZoduvAdizGameMode(m_globals.GameModeEntity); }

    /// The character that an attack or super component of this frame is part of.
    template <class Component> Character& OwnerOf(const Component& component) { return CharacterAround(&component); }

    EntityRange<TriggerButton> GetAllTriggerButtons(bool excludeCulled = false) override {
        return GetAll<TriggerButton>(excludeCulled);
    }
    EntityRange<CarryableItem> GetAllCarryableItems(bool excludeCulled = false) override {
        return GetAll<CarryableItem>(excludeCulled);
    }
    EntityRange<Character> GetAllCharacters(bool excludeCulled = false) override {
        return GetAll<Character>(excludeCulled);
    }
    EntityRange<Projectile> GetAllProjectiles(bool excludeCulled = false) { return GetAll<Projectile>(excludeCulled); }
    EntityRange<Spawner> GetAllSpawners(bool excludeCulled = false) override { return GetAll<Spawner>(excludeCulled); }
    EntityRange<TriggerItem> GetAllTriggerItems(bool excludeCulled = false) override {
        return GetAll<TriggerItem>(excludeCulled);
    }
    EntityRange<Wall> GetAllWalls(bool excludeCulled = false) { return GetAll<Wall>(excludeCulled); }
    EntityRange<ArenaGameMode> GetAllArenaGameModes(bool excludeCulled = false) {
        return GetAll<ArenaGameMode>(excludeCulled);
    }

    ComponentList<BasicAttack> GetAllBasicAttacks(bool excludeCulled = false);
    ComponentList<SpecialAttack> GetAllSpecialAttacks(bool excludeCulled = false);
    ComponentList<ZAxis> GetAllZAxes(bool excludeCulled = false);
    ComponentList<EntityViewRef> GetAllViewRefs(bool excludeCulled = false);
    /// Every slot, used or free.
    std::vector<Entity*> GetAllEntitiesUnsafe();

    /// The entity stays whole, and can be found, until the end of the tick. Null or a stale handle logs an error.
    void DestroyEntity(Entity* entity);
    void DestroyEntity(EntityHandle handle) { DestroyEntity(GetEntity(handle)); }
    // These take null without complaint.
    void DestroyCarryableItem(CarryableItem* item) { QueueRemoval(item); }
    void DestroyProjectile(Projectile* projectile) { QueueRemoval(projectile); }
    void DestroyProjectile(EntityRefProjectile ref) { QueueRemoval(GetProjectile(ref)); }
    void DestroyTriggerItem(TriggerItem* item) { QueueRemoval(item); }
    void DestroyWall(Wall* wall) { QueueRemoval(wall); }

    // Players and bots.

    const RuntimePlayer* GetPlayerData(PlayerSlot player) const override;
    /// Both throw std::out_of_range for an index outside 0 to 5.
    const Input& GetPlayerInput(int player) const;
    void SetPlayerInput(int player, const Input& input);

    /// False for a character that the bot system plays. In a networked match a record's IsBot counts for nothing:
    /// it comes from a peer, and a tree cannot be rolled back.
    bool FollowsPlayerInput(const Character& character) const;
    /// The first system that plays bots, if any.
    IBotSystem* Bots() const { return m_bots; }
    int GetPendingInputsSize() const override { return MAX_CHARACTERS; }
    Input GetPendingInput(int characterId) const override;
    void SetPendingInput(int characterId, const Input& input) override;
    std::span<Input> PendingInputs() override { return m_globals.PendingInputs.Elements; }
    int GetPathFinderCounter(int characterId) const override;
    void SetPathFinderCounter(int characterId, int counter) override;
    bool WasControlledByBot(const Character& character) const override;
    void SetWasControlledByBot(Character& character, bool controlled) override;

    // Systems, by their exact class. One that is not in the list logs an error.

    const SystemList& GetSystems() const override;
    template <class System> System* FindSystem() const { return static_cast<System*>(FindSystem(typeid(System))); }
    template <class System> void SystemEnable() { SwitchSystem(FindSystem<System>(), true); }
    template <class System> void SystemDisable() { SwitchSystem(FindSystem<System>(), false); }
    template <class System> bool SystemIsEnabled() const { return IsEnabled(FindSystem<System>()); }
    void SystemDisableAll();
    bool IsEnabled(const SimSystemBase* system) const {
        return system && m_globals.Systems.IsSet(system->RuntimeIndex());
    }

    // The host's steps of a tick, around the systems' updates.

    void PreSimulatePrepare();
    /// Stores the players' records that came with this tick. One that is damaged is logged and skipped.
    void UpdatePlayerData();
    /// Removes what was destroyed during the tick.
    void PostSimulateCleanup();

    void CopyFrom(const LockstepFrame& other) override;
    std::uint64_t CalculateChecksum() const override;
    /// The same bytes for the same state, on any processor.
    Bytes Serialize() const override;
    /// Throws BitStreamError for a damaged snapshot, and then leaves the frame as it was.
    void Deserialize(ByteView snapshot) override;

    /// Records never change once stored, so frames share them.
    using PlayerTable = CheckedArray<std::shared_ptr<const RuntimePlayerData>, MAX_INPUT_SLOTS>;

private:
    Entity* Announce(Entity* created);
    void QueueRemoval(Entity* entity);
    Character& CharacterAround(const void* component);
    void CullOutsidePredictionArea();
    SimSystemBase* FindSystem(const std::type_info& type) const;
    void SwitchSystem(SimSystemBase* system, bool enable);

    alignas(64) FrameEntities m_entities;
    alignas(64) FrameGlobals m_globals;
    PlayerTable m_players;

    std::shared_ptr<const SimFrameContext> m_context;
    const tussel::SimulationConfig& m_simulationConfig;
    const SimMap& m_map;
    const GameModeSpec* m_mode;
    int m_simulationRate;
    std::unique_ptr<PhysicsWorld2D> m_scene;
    MatchLayers m_layers;
    FrameSignals m_signals;
    IBotSystem* m_bots;
    ContactFilter* m_contactFilter;
    std::vector<Entity*> m_destroyQueue;
};

} // namespace tussel
