/*
 * Runs a match that is scored in coins, which are trigger items while they lie in the arena and a
 * number in CoinCounts once collected. That table sits on the mode entity and is indexed by the
 * character's entity index. UpdateIntro drops the opening waves, Update drops the ring, and
 * OnCharacterDeath turns part of a counter back into coins that others can take. Init must come
 * before Update, because it sets the ring's countdown. GetResults ranks the players by the same
 * counters.
 */
#include "sim/state/modes/arena_game_mode_spec.h"

#include "base/json_reader.h"
#include "sim/state/config/game_data.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/modes/mode_rules.h"

namespace tussel {
namespace {

constexpr Fixed COIN_MASS = 1;
constexpr Fixed COIN_HEIGHT = Fixed::ONE / 3;
constexpr Fixed COIN_GRAVITY = -5;
constexpr Fixed START_COIN_ACTIVATION_DELAY = Fixed::ONE / 3;
constexpr Fixed RING_RADIUS = 3;
constexpr Fixed RING_DROP_HEIGHT = 10;
constexpr int COINS_LOST_AT_DEATH = 3;
constexpr Fixed LOST_COIN_SPEED = 10;
// A share of LOST_COIN_SPEED, not a speed: 1/5 * 10 sends the coin up at 2 while it moves outwards
// at 10.
constexpr Fixed LOST_COIN_LIFT = Fixed::ONE / 5;
constexpr Fixed LOST_COIN_ACTIVATION_DELAY = 1;
constexpr FixedVector3 EFFECT_OFFSET{0, 0, Fixed::HALF};

/// Position and velocity are (x, y, height).
void CreateCoin(Frame& frame, FixedVector3 position, FixedVector3 velocity, Fixed activationDelay) {
    const TriggerItemSpec& spec = *GameData::GenericItemCollection().ArenaCoin;
    TriggerItem* coin = frame.CreateTriggerItem();
    // Callers are not told that no coin was made: a wave or ring coin still counts as spawned, and
    // a lost coin stays lost.
    if (!coin) {
        return;
    }
    coin->Fields.ItemSpec = &spec;
    coin->Fields.ActivationTimer = activationDelay;
    coin->Transform2D.Position = position.XY();
    coin->DynamicBody = PhysicsBody2D::CreateDynamic(spec.Shape, COIN_MASS);
    coin->DynamicBody.Layer = frame.Layers().Item;
    coin->DynamicBody.Velocity = velocity.XY();
    coin->ZAxis.ObjectHeight = COIN_HEIGHT;
    coin->ZAxis.Gravity = COIN_GRAVITY;
    coin->ZAxis.PositionZ = position.Z;
    coin->ZAxis.VelocityZ = velocity.Z;
    coin->ViewRef = EntityViewRef::FromGuid(spec.View);
}

/// A late joiner may have got a slot beyond the counters, because shadows held the ones before it.
bool HasPurse(const ArenaGameMode& mode, const Character& character) {
    // The code here touches a single counter only after this test, since the index may lie outside
    // the table. Characters without a player, such as practice bots, have no purse.
    return character.HasPlayer() && mode.Fields.CoinCounts.Contains(character.EntityIndex());
}

} // namespace

int ArenaGameModeSpec::CoinsOf(const ArenaGameMode& mode, const Character& character) {
    return HasPurse(mode, character) ? mode.Fields.CoinCounts[character.EntityIndex()] : 0;
}

Entity* ArenaGameModeSpec::CreateModeEntity(Frame& frame) const {
    return frame.CreateArenaGameMode();
}

MatchResults ArenaGameModeSpec::GetResults(Frame& frame, EntityHandle modeEntity) const {
    const auto& mode = ModeRecord<ArenaGameMode>(frame, modeEntity);
    return RankPlayers(frame, TeamCount, [&](const Character& player) { return CoinsOf(mode, player); });
}

// Empties every purse, so it must not run after coins that should count. StartCoinSpawnCount and
// StartCoinSpawnTimer are not set here: the waves go on from what the entity holds.
void ArenaGameModeSpec::Init(Frame& frame, EntityHandle modeEntity) const {
    ArenaGameModeFields& fields = ModeRecord<ArenaGameMode>(frame, modeEntity).Fields;
    fields.CoinCounts = {};
    fields.CoinSpawnCount = 0;
    fields.CoinSpawnTimer = CoinRingSpawnTime;
}

void ArenaGameModeSpec::Update(Frame& frame, EntityHandle modeEntity) const {
    HandleCoinRing(frame, ModeRecord<ArenaGameMode>(frame, modeEntity));
}

void ArenaGameModeSpec::UpdateIntro(Frame& frame, EntityHandle modeEntity) const {
    HandleStartCoinSpawning(frame, ModeRecord<ArenaGameMode>(frame, modeEntity));
}

void ArenaGameModeSpec::HandleStartCoinSpawning(Frame& frame, ArenaGameMode& mode) const {
    ArenaGameModeFields& fields = mode.Fields;
    if (fields.StartCoinSpawnCount >= StartCointCount) {
        return;
    }
    fields.StartCoinSpawnTimer += frame.DeltaTime();
    // The timer counts up and is not reset between waves, so each wave is measured from the same
    // start. With a delay of 0.5, the waves fall just after 0.5, 1 and 1.5 seconds, and at most
    // one falls in a tick.
    if (fields.StartCoinSpawnTimer <= (fields.StartCoinSpawnCount + 1) * StartCoinSpawnDelay) {
        return;
    }
    for (const Character& character : frame.GetAllCharacters()) {
        const FixedVector2 at = character.Transform2D.Position;
        CreateCoin(frame, {at.X, at.Y, StartCoinHeight}, {0, 0, -StartCoinDropSpeed}, START_COIN_ACTIVATION_DELAY);
    }
    ++fields.StartCoinSpawnCount;
}

void ArenaGameModeSpec::HandleCoinRing(Frame& frame, ArenaGameMode& mode) const {
    ArenaGameModeFields& fields = mode.Fields;
    // This also keeps a CoinRingCoinCount of 0 away from the divisions below.
    if (fields.CoinSpawnCount >= CoinRingCoinCount) {
        return;
    }
    fields.CoinSpawnTimer -= frame.DeltaTime();
    if (fields.CoinSpawnTimer > 0) {
        return;
    }
    // Equal steps around the origin: of 8 coins, number 2 gets 2/8 of a full turn and falls at (0,
    // 3). The count becomes a Fixed first, because a division of whole numbers would give 0 for
    // every coin.
    const Fixed angle = Fixed::TWO_PI * (Fixed(fields.CoinSpawnCount) / CoinRingCoinCount);
    CreateCoin(frame, {FixedMath::Cos(angle) * RING_RADIUS, FixedMath::Sin(angle) * RING_RADIUS, RING_DROP_HEIGHT}, {},
               0);
    // The first coin waits for CoinRingSpawnTime, each later one for an equal share of the
    // duration: 4 seconds and 8 coins make 0.5. Whatever the timer ran below 0 is not carried
    // over.
    fields.CoinSpawnTimer = CoinRingSpawnDuration / CoinRingCoinCount;
    ++fields.CoinSpawnCount;
}

void ArenaGameModeSpec::OnCharacterDeath(Frame& frame, EntityHandle modeEntity, Character& character) const {
    auto& mode = ModeRecord<ArenaGameMode>(frame, modeEntity);
    if (!HasPurse(mode, character)) {
        return;
    }
    // Someone with 2 coins loses 2, so a counter cannot fall below 0.
    const int lost = std::min(COINS_LOST_AT_DEATH, CoinsOf(mode, character));
    mode.Fields.CoinCounts[character.EntityIndex()] -= lost;
    if (StatsTracker* stats = character.GetStatsTracker(frame)) {
        stats->Fields.CoinsDropped += lost;
    }
    const FixedVector2 at = character.Transform2D.Position;
    for (int coin = 0; coin < lost; ++coin) {
        // The angle is always a third of a turn, even when fewer coins are lost: two coins fly at
        // 0 and 120 degrees, and the third direction stays empty.
        const FixedVector2 direction = FixedVector2::RIGHT.Rotated(coin * (Fixed::TWO_PI / COINS_LOST_AT_DEATH));
        const FixedVector3 velocity = FixedVector3(direction.X, direction.Y, LOST_COIN_LIFT) * LOST_COIN_SPEED;
        CreateCoin(frame, {at.X, at.Y, 0}, velocity, LOST_COIN_ACTIVATION_DELAY);
    }
}

void ArenaGameModeSpec::OnMatchEnded(Frame& frame, EntityHandle) const {
    // Removes every trigger item, whatever its spec. The counters are left alone, because
    // UpdateTimer asks for the results after this hook.
    for (TriggerItem& coin : frame.GetAllTriggerItems()) {
        frame.DestroyTriggerItem(&coin);
    }
}

void ArenaGameModeSpec::Validate(const JsonReader& reader) const {
    // This method hides the base class's own, so without the call the checks on teams, spawn
    // points and level objects would be skipped.
    GameModeSpec::Validate(reader);
    // The frame counts both in one byte.
    reader.Require(std::in_range<std::uint8_t>(CoinRingCoinCount), "CoinRingCoinCount", "must be from 0 to 255");
    reader.Require(std::in_range<std::uint8_t>(StartCointCount), "StartCointCount", "must be from 0 to 255");
}

void ArenaCoinSpec::OnTriggered(Frame& frame, TriggerItem& item, Character& character) const {
    // The hook is not given the mode entity, so it is looked up in the frame's globals. In a match
    // of another mode this throws.
    auto& mode = ModeRecord<ArenaGameMode>(frame);
    // OnItemTriggered destroys the coin even so; it just credits nobody.
    if (!HasPurse(mode, character)) {
        return;
    }
    const int coins = ++mode.Fields.CoinCounts[character.EntityIndex()];
    if (StatsTracker* stats = character.GetStatsTracker(frame)) {
        // Keeps the peak, not the present count: after 5 coins, a death that costs 3 and one more
        // pick-up, the counter is 3 and this stays 5.
        stats->Fields.MaxCoinsCollected = std::max(stats->Fields.MaxCoinsCollected, coins);
    }
    frame.Events().SpawnEffect(EffectName, FPUtil::GetPosition3D(item) + EFFECT_OFFSET);
}

} // namespace tussel
