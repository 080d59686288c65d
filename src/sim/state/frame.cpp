/*
 * Builds a frame from its shared context, runs the host's steps around a tick, and answers lookups
 * of entities, inputs, player records and systems. Before the systems run, PreSimulatePrepare
 * empties the destroy queue and marks what prediction may skip; during the tick, destroyed
 * entities are only flagged and queued; PostSimulateCleanup then signals and removes them.
 * Entities, globals and player records are the state that CopyFrom carries between frames, while
 * the physics scene, the signals and the queue belong to one frame and point into its own slots.
 */
#include "sim/state/frame.h"

#include "lockstep/navigation/sim_map.h"
#include "lockstep/physics/physics_world.h"
#include "lockstep/serialization/sim_bit_stream.h"
#include "lockstep/sim_log.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/frame_context.h"
#include "sim/state/modes/game_mode_spec.h"
#include "sim/state/snapshot/runtime_player_data.h"

#include <boost/core/demangle.hpp>

namespace tussel {
namespace {

// Casts sideways from the system's base class to an interface it may also implement. The list
// order decides when several systems qualify, and the result is null when none does.
template <class Interface> Interface* FirstImplementer(const SystemList& systems) {
    for (const auto& system : systems) {
        if (auto* found = dynamic_cast<Interface*>(system.get())) {
            return found;
        }
    }
    return nullptr;
}

// Hands the physics world the addresses of every slot with a dynamic body, used or free. This runs
// once, in the constructor, and stays valid because the slots never move while the frame lives.
std::vector<PhysicsEntry> PhysicsEntriesOf(FrameEntities& entities) {
    std::vector<PhysicsEntry> entries;
    entities.ForEachStore([&](auto& store) {
        for (auto& slot : store.Slots) {
            if constexpr (requires { slot.DynamicBody; }) {
                entries.push_back({&slot, &slot.Transform2D, &slot.DynamicBody});
            }
        }
    });
    return entries;
}

// Looks the names up once, so that the rules work with plain indexes during the match.
MatchLayers FindLayers(const CollisionLayers& layers) {
    const int character = layers.GetLayerIndex("Character");
    return {.Default = layers.GetLayerIndex("Default"),
            .Character = character,
            .CharacterDead = layers.GetLayerIndex("CharacterDead"),
            .Item = layers.GetLayerIndex("Item"),
            .Projectile = layers.GetLayerIndex("Projectile"),
            .Environment = layers.GetLayerIndex("Environment"),
            .OnlyEnvironmentCollision = layers.GetLayerIndex("OnlyEnvironmentCollision"),
            .CharacterCollisionMask = layers.CollisionMask(character)};
}

/// `pick` gives a record's component, and does not compile for a record that has none.
template <class Component> ComponentList<Component> Collect(FrameEntities& entities, bool excludeCulled, auto pick) {
    ComponentList<Component> list;
    entities.ForEachStore([&]<class Record>(EntityStore<Record>& store) {
        // Stores whose records `pick` cannot take are left out at compile time.
        if constexpr (std::is_invocable_v<decltype(pick), Record&>) {
            for (Record& record : store.All(excludeCulled)) {
                list.Add(record, *pick(record));
            }
        }
    });
    return list;
}

// The actor number sits in the last bytes, behind the player's record. With a 4-byte number, 40
// received bytes split into a record of 36 and an actor number read from offset 36.
Frame::RuntimePlayerData ReadPlayerData(const Bytes& received) {
    // Must come first: the sizes are unsigned, so the subtraction below would wrap around for a
    // shorter input.
    if (received.size() < LockstepTickInput::ACTOR_NUMBER_BYTES) {
        throw BitStreamError("it has no actor number");
    }
    // Snapshots keep the bytes as received, so a longer record would make every later snapshot of the match fail.
    if (received.size() > SimBitStream::MAX_LENGTH) {
        throw BitStreamError(fmt::format("it is {} bytes long", received.size()));
    }
    const ByteView record = ByteView(received).first(received.size() - LockstepTickInput::ACTOR_NUMBER_BYTES);
    Frame::RuntimePlayerData data{.ActorId =
                                      DeserializeFromBytes<std::int32_t>(ByteView(received).subspan(record.size())),
                                  .Data = received,
                                  .Player = RuntimePlayer::FromByteArray(record)};
    // The team comes from the received bytes; ids from 0 to MAX_TEAMS - 1 pass.
    if (data.Player.TeamId < 0 || data.Player.TeamId >= MAX_TEAMS) {
        throw BitStreamError(fmt::format("there is no team {}", data.Player.TeamId));
    }
    return data;
}

int CheckedPlayer(int player) {
    if (player < 0 || player >= MAX_INPUT_SLOTS) {
        throw std::out_of_range(fmt::format("player {} is out of range", player));
    }
    return player;
}

} // namespace

// Members are initialised in the order the class declares them, and this list relies on it: the
// scene takes pointers into m_entities, the layers are read from the scene, and everything after
// m_context reads that member because the parameter has been moved from.
Frame::Frame(std::shared_ptr<const SimFrameContext> context)
    : m_context(std::move(context)), m_simulationConfig(*m_context->RuntimeConfig.SimulationConfig),
      m_map(*m_context->RuntimeConfig.Map), m_mode(AssetResolver::Find<GameModeSpec>(m_map.UserAsset.Guid)),
      m_simulationRate(m_context->SessionConfig.UpdateFPS),
      m_scene(std::make_unique<PhysicsWorld2D>(m_simulationConfig.Physics, m_map.StaticColliders,
                                               PhysicsEntriesOf(m_entities))),
      m_layers(FindLayers(m_scene->Layers())), m_signals(*this, m_context->Systems),
      m_bots(FirstImplementer<IBotSystem>(m_context->Systems)),
      m_contactFilter(FirstImplementer<ContactFilter>(m_context->Systems)) {
    // Sized by the slot count up front, since QueueRemoval does not take an entity again while it
    // is pending.
    m_destroyQueue.reserve(FrameEntities::SLOT_COUNT);
    m_entities.ForEachStore([](auto& store) { store.NumberSlots(); });
    m_globals.Map = &m_map;
    m_globals.RngSession = SimRng(m_context->RuntimeConfig.Seed);
    m_globals.DeltaTime = m_context->SessionConfig.DeltaTime();
    m_globals.PhysicsSettings = m_simulationConfig.Physics.Settings();
    // Sets the bits directly, so OnEnabled is not called for systems that start enabled.
    for (const auto& system : GetSystems()) {
        if (system->StartEnabled()) {
            m_globals.Systems.Set(system->RuntimeIndex());
        }
    }
}

// Defined here because unique_ptr needs the complete PhysicsWorld2D to delete it.
Frame::~Frame() = default;

// Copies the state into the existing slots, so the scene's pointers to them stay valid. Player
// records are shared, not duplicated. A frame of another class makes the cast throw std::bad_cast.
void Frame::CopyFrom(const LockstepFrame& other) {
    const auto& source = dynamic_cast<const Frame&>(other);
    m_entities = source.m_entities;
    m_globals = source.m_globals;
    m_players = source.m_players;
}

int Frame::PlayerCount() const {
    return std::min(m_context->SessionConfig.PlayerCount, MAX_INPUT_SLOTS);
}

const RuntimeConfig& Frame::RuntimeConfig() const {
    return m_context->RuntimeConfig;
}

const LockstepSessionConfig& Frame::SessionConfig() const {
    return m_context->SessionConfig;
}

// Handlers run before Create returns, so they see the record before its caller has filled it in.
// Null, from a full store, passes through without a signal.
Entity* Frame::Announce(Entity* created) {
    if (created) {
        m_signals.OnEntityCreated(*created);
    }
    return created;
}

Entity* Frame::GetEntity(EntityHandle handle) {
    Entity* found = nullptr;
    m_entities.VisitStore(handle.Type, [&](auto& store) { found = store.Find(handle); });
    return found;
}

// Finds the slot from the component's distance to the start of the block: with records of 1000
// bytes, an offset of 2300 lies in slot 2. An address before the block wraps to a huge unsigned
// offset, so the single comparison rejects both sides and gives index -1. The component must be
// part of this frame, not a copy.
Character& Frame::CharacterAround(const void* component) {
    auto& slots = m_entities.Of<Character>().Slots;
    const auto offset = reinterpret_cast<std::uintptr_t>(component) - reinterpret_cast<std::uintptr_t>(slots.begin());
    return slots[offset < sizeof slots ? static_cast<int>(offset / sizeof(Character)) : -1];
}

ComponentList<BasicAttack> Frame::GetAllBasicAttacks(bool excludeCulled) {
    return Collect<BasicAttack>(m_entities, excludeCulled, [](Character& record) { return &record.BasicAttack; });
}

ComponentList<SpecialAttack> Frame::GetAllSpecialAttacks(bool excludeCulled) {
    return Collect<SpecialAttack>(m_entities, excludeCulled, [](Character& record) { return &record.SpecialAttack; });
}

ComponentList<ZAxis> Frame::GetAllZAxes(bool excludeCulled) {
    // The return type is spelled out so that a record without a ZAxis merely makes the lambda not
    // invocable. With a deduced type, the test in Collect would compile the body and stop with an
    // error.
    return Collect<ZAxis>(m_entities, excludeCulled,
                          [](auto& record) -> decltype(&record.ZAxis) { return &record.ZAxis; });
}

ComponentList<EntityViewRef> Frame::GetAllViewRefs(bool excludeCulled) {
    return Collect<EntityViewRef>(m_entities, excludeCulled,
                                  [](auto& record) -> decltype(&record.ViewRef) { return &record.ViewRef; });
}

std::vector<Entity*> Frame::GetAllEntitiesUnsafe() {
    std::vector<Entity*> slots;
    m_entities.ForEachStore([&](auto& store) {
        for (Entity& slot : store.Slots) {
            slots.push_back(&slot);
        }
    });
    return slots;
}

// Null is logged here and then ignored by QueueRemoval, so no early return is needed.
void Frame::DestroyEntity(Entity* entity) {
    if (!entity) {
        SimLog::Error("can't destroy null pointer");
    }
    QueueRemoval(entity);
}

// An entity without flags, or one already pending, is passed over, so destroying it twice in a
// tick raises OnEntityDestroy once.
void Frame::QueueRemoval(Entity* entity) {
    if (entity && entity->Flags != 0 && !entity->IsDestroyPending()) {
        entity->Flags |= EntityFlags::DestroyPending;
        m_destroyQueue.push_back(entity);
    }
}

// Culling is for predicted frames only. The area comes from the context and not from the frame's
// state, so it must not influence a verified tick.
void Frame::PreSimulatePrepare() {
    m_destroyQueue.clear();
    if (m_context->UseCullingArea && IsPredicted()) {
        CullOutsidePredictionArea();
    }
}

// Compares squared distances, which avoids a square root. With radius 10 the limit is 100, and an
// entity 6 and 8 away on the two axes gives exactly 100 and stays in.
void Frame::CullOutsidePredictionArea() {
    const FixedVector2 centre = m_context->PredictionAreaCenter.XZ();
    const Fixed limit = m_context->PredictionAreaRadius * m_context->PredictionAreaRadius;
    const auto poseOf = [](auto& record) -> decltype(&record.Transform2D) { return &record.Transform2D; };
    // Culled entities are included, or one that came back into the area would never lose its flag.
    for (const auto [entity, pose] : Collect<Pose2D>(m_entities, false, poseOf)) {
        if ((entity->Flags & EntityFlags::NotCullable) == 0) {
            const bool outside = FixedVector2::DistanceSquared(pose->Position, centre) > limit;
            entity->Flags = outside ? entity->Flags | EntityFlags::Culled : entity->Flags & ~EntityFlags::Culled;
        }
    }
}

void Frame::PostSimulateCleanup() {
    // By index, because a handler may destroy further entities.
    for (std::size_t next = 0; next < m_destroyQueue.size(); ++next) {
        Entity& entity = *m_destroyQueue[next];
        // Signalled before the removal, so that handlers can still read the whole entity.
        m_signals.OnEntityDestroy(entity);
        FrameEntities::VisitRecord(entity, []<class Record>(Record& record) { EntityStore<Record>::Remove(record); });
    }
    m_destroyQueue.clear();
}

// Works in two passes: all records of the tick are stored before the first signal. If players 1
// and 4 arrive together, the handler for player 1 can already read the record of player 4.
void Frame::UpdatePlayerData() {
    CheckedArray<bool, MAX_INPUT_SLOTS> arrived;
    for (int player = 0; player < std::min<int>(PlayerCount(), Inputs.size()); ++player) {
        const LockstepTickInput& input = Inputs[player];
        // Commands travel in the same Rpc bytes, and the flag tells them from player records.
        if (input.Rpc.empty() || input.Has(LockstepInputFlags::Command)) {
            continue;
        }
        try {
            // A new object each time, because other frames may still share the old one. When
            // reading throws, the assignment does not happen and the previous record stays.
            m_players[player] = std::make_shared<const RuntimePlayerData>(ReadPlayerData(input.Rpc));
            arrived[player] = true;
        } catch (const BitStreamError& error) {
            SimLog::Error("Refused the record of player {}: {}", player, error.what());
        }
    }
    for (int player = 0; player < MAX_INPUT_SLOTS; ++player) {
        if (arrived[player]) {
            m_signals.OnPlayerDataSet(PlayerSlot::FromIndex(player));
        }
    }
}

// Null for an invalid slot or one whose record has not arrived. The pointer is into a shared
// record, so don't keep it past the next UpdatePlayerData.
const RuntimePlayer* Frame::GetPlayerData(PlayerSlot player) const {
    const bool stored = player.IsValid() && PlayerTable::Contains(player.Index()) && m_players[player.Index()];
    return stored ? &m_players[player.Index()]->Player : nullptr;
}

const Input& Frame::GetPlayerInput(int player) const {
    return m_globals.Inputs[CheckedPlayer(player)];
}

void Frame::SetPlayerInput(int player, const Input& input) {
    Input& stored = m_globals.Inputs[CheckedPlayer(player)];
    stored.MovementX = input.MovementX;
    stored.MovementY = input.MovementY;
    stored.ForceRotationAngle = input.ForceRotationAngle;
    stored.ControlledByBot = input.ControlledByBot;
    // Buttons are updated rather than overwritten: only the down state is taken from the input,
    // together with this frame's tick number.
    for (const auto button :
         {&Input::DodgeAction, &Input::SuperAbilityAction, &Input::TapAction, &Input::HoldActionOn}) {
        (stored.*button).Update(Number, (input.*button).IsDown());
    }
}

// An id outside the table reads as an empty input, and the setter ignores it, unlike the player
// inputs above, which throw.
Input Frame::GetPendingInput(int characterId) const {
    return m_globals.PendingInputs.Contains(characterId) ? m_globals.PendingInputs[characterId] : Input{};
}

void Frame::SetPendingInput(int characterId, const Input& input) {
    if (m_globals.PendingInputs.Contains(characterId)) {
        m_globals.PendingInputs[characterId] = input;
    }
}

int Frame::GetPathFinderCounter(int characterId) const {
    return m_globals.PathFinderCounters.Contains(characterId) ? m_globals.PathFinderCounters[characterId] : 0;
}

void Frame::SetPathFinderCounter(int characterId, int counter) {
    if (m_globals.PathFinderCounters.Contains(characterId)) {
        m_globals.PathFinderCounters[characterId] = counter;
    }
}

// Without a stored record the answer is false. A record marked IsBot gives true in multiplayer and
// false in the other modes; an unmarked one gives true in both.
bool Frame::FollowsPlayerInput(const Character& character) const {
    const RuntimePlayer* player = GetPlayerData(character.Fields.Player);
    return player && (!player->IsBot || m_context->SessionMode == LockstepMode::Multiplayer);
}

bool Frame::WasControlledByBot(const Character& character) const {
    return character.Fields.WasControlledByBotSystemLastFrame;
}

void Frame::SetWasControlledByBot(Character& character, bool controlled) {
    character.Fields.WasControlledByBotSystemLastFrame = controlled;
}

const SystemList& Frame::GetSystems() const {
    return m_context->Systems;
}

// Compares the exact dynamic type, so asking for a base class does not find a system derived from
// it.
SimSystemBase* Frame::FindSystem(const std::type_info& type) const {
    for (const auto& entry : GetSystems()) {
        if (SimSystemBase& system = *entry; typeid(system) == type) {
            return &system;
        }
    }
    const std::string name = boost::core::demangle(type.name());
    // Logs the name without its namespace: "tussel::MoveSystem" becomes "MoveSystem". With no
    // colon, rfind gives npos, adding 1 wraps to 0, and the whole name is kept.
    SimLog::Error("System '{}' not found in the system list", name.substr(name.rfind(':') + 1));
    return nullptr;
}

// Does nothing for null or when the state already matches, so the hooks run on real changes only.
// The bit changes before the hook is called, so the hook sees the new state, and asking for that
// same state again from inside it returns at once.
void Frame::SwitchSystem(SimSystemBase* system, bool enable) {
    if (!system || IsEnabled(system) == enable) {
        return;
    }
    if (enable) {
        m_globals.Systems.Set(system->RuntimeIndex());
        SimLog::Guarded("enabling a system", [&] { system->OnEnabled(*this); });
    } else {
        m_globals.Systems.Clear(system->RuntimeIndex());
        SimLog::Guarded("disabling a system", [&] { system->OnDisabled(*this); });
    }
}

void Frame::SystemDisableAll() {
    for (const auto& system : GetSystems()) {
        SwitchSystem(system.get(), false);
    }
}

// Asks only about characters the frame still lists, by their slot index, so a mark whose slot
// holds no character does not count.
bool TriggerButton::IsButtonActive(IBotFrame& frame) const {
    for (const Character& character : frame.GetAllCharacters()) {
        if (Fields.IsActivated[character.EntityIndex()]) {
            return true;
        }
    }
    return false;
}

} // namespace tussel
