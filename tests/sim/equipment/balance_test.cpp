/*
 * Guards the balance numbers from two sides. One test fights each pairing of the five characters,
 * a character against itself included, and bounds the number of attacks that land. The other
 * writes the backend's level-one stats over the loaded content and expects the saved assets to
 * come out unchanged; the Configure helpers carry each value to an item's spec and down to the
 * specs it owns.
 */
#include "lockstep/math/fixed_json.h"
#include "sim/equipment/range.h"
#include "sim/state/config/game_data.h"

namespace tussel::test {
namespace {

constexpr const char* CHARACTERS[] = {"VevazSpec", "DadiSpec", "VorSpec", "DaroroSpec", "DevuRavovSpec"};

/// Walks up to the target, and taps whenever it can be hit. Gives the number of steps that landed.
int BeatDown(Range& range) {
    Character& attacker = range.Me();
    Character& target = range.Target();
    int landed = 0;
    int stepsBefore = 0;
    int health = target.Damageable.Health;
    range.TickUntil([&] {
        const auto actions = range.Events<EventCharacterAction>();
        const int steps = static_cast<int>(std::count_if(actions.begin(), actions.end(), [&](const auto& event) {
            return event.Character == attacker.EntityRef();
        }));
        // An attack counts once however often it hurts: if health goes 1000, 900, 800 with no new
        // action in between, landed grows by one. stepsBefore moves only when health has dropped,
        // since the right side of && is skipped otherwise, so an attack that hurts some ticks
        // after it began still counts.
        if (std::exchange(health, target.Damageable.Health) > target.Damageable.Health &&
            steps > std::exchange(stepsBefore, steps)) {
            ++landed;
        }
        // The condition doubles as the player: it sets the pad for the next tick.
        const FixedVector2 toTarget = target.Transform2D.Position - attacker.Transform2D.Position;
        range.Pad(0).Stick = toTarget.Normalized();
        const bool canHit =
            toTarget.Magnitude() <= attacker.BasicWeapon().HitDistance && !target.Damageable.Invulnerable;
        // Set on even ticks only, so that the button is let go between two taps.
        range.Pad(0).Tap = canHit && range.Frame().Number % 2 == 0;
        return target.Damageable.Health <= 0;
    });
    return landed;
}

TEST(Balance, AnyoneBeatsAnyoneInFiveToEightHitsAtLevelOne) {
    for (const char* attacker : CHARACTERS) {
        for (const char* target : CHARACTERS) {
            Range range;
            range.Play({{.Character = attacker, .Position = {{0, -12}}}, {.Character = target, .Position = {{0, -8}}}});
            const int hits = BeatDown(range);
            EXPECT_TRUE(hits >= 5 && hits <= 8) << attacker << " needs " << hits << " against " << target;
        }
    }
}

/// Sets a value on an item's spec, and on the specs that it owns.
template <class Value> void Configure(AssetDatabase& assets, std::string_view guid, const Value& value) {
    // A null spec stays null through both casts, so nothing is set and nothing fails.
    SimAsset* spec = assets.Find<SimAsset>(guid);
    if (auto* receiver = dynamic_cast<IConfigurable<Value>*>(spec)) {
        receiver->SetConfig(value);
    }
    // Inner specs can own others in turn, so ownership must not loop back on itself.
    if (const auto* owner = dynamic_cast<const IHasInnerObjects*>(spec)) {
        owner->EnumerateInnerObjects([&](std::string_view inner) { Configure(assets, inner, value); });
    }
}

template <class... Values>
void ConfigureSpecials(AssetDatabase& assets, std::string_view guid, const JsonReader& special) {
    // A value type is looked up by its NAME; one that the JSON leaves out keeps the number from
    // the content.
    const auto configure = [&](auto value) {
        if (const auto given = special.FindMember(value.NAME)) {
            ReadJson(*given, value.Value);
            Configure(assets, guid, value);
        }
    };
    (configure(Values()), ...);
}

void ConfigureLevelOne(AssetDatabase& assets, std::string_view guid, const JsonReader& item) {
    using namespace tuning;
    const auto base = [&](const char* stat) { return ReadJson<int>(item.Member(stat).Member("Base")); };
    AttackDefense table;
    table.Value.push_back({base("Attack"), base("Defense")});
    Configure(assets, guid, table);
    if (const auto special = item.FindMember("Special")) {
        ConfigureSpecials<Damage, Duration, Interval, Speed, DamageInMultiplier, DamageOutMultiplier, HitStopFrames>(
            assets, guid, *special);
    }
}

TEST(Balance, TheBackendsFirstLevelIsWhatHeadlessMatchesPlayWith) {
    SimContent content;
    AssetDatabase& assets = content.Assets();
    // Taken before the loop, which writes into the same database.
    const Json authored = SaveAssets(SimAssetTypes(), assets);
    const Json file = Json::Parse(ReadFile(ContentDirectory() / "backend/item_stats.json"));
    const JsonReader root(file, JsonDialect::Content);
    const JsonReader characters = root.Member("Characters");

    for (std::size_t index = 0; index < std::size(CHARACTERS); ++index) {
        const CharacterSpec& spec = *GameData::CharacterCollection().Characters.at(index);
        // Paired by position: element 0 of the file goes with character 0 of the collection, so
        // both have to keep the same order.
        const JsonReader stats = characters.Element(index);
        const auto [first, second, third, fourth] = ReadJson<std::array<Fixed, 4>>(stats.Member("AttackMultipliers"));
        assets.Find<CharacterSpec>(spec.Guid)->AttackMultipliers = {{first, second, third, fourth}};
        ConfigureLevelOne(assets, spec.Guid, stats);
        for (const std::size_t choice : {0, 1}) {
            ConfigureLevelOne(assets, spec.Weapons.at(choice).Guid, stats.Member("Weapons").Element(choice));
            ConfigureLevelOne(assets, spec.Hats.at(choice).Guid, stats.Member("Hats").Element(choice));
        }
        // Stops at the first difference, because the changed values stay in the database and would
        // make each later comparison fail too.
        ASSERT_TRUE(SaveAssets(SimAssetTypes(), assets) == authored) << "the numbers differ for " << spec.Guid;
    }
}

} // namespace
} // namespace tussel::test
