/*
 * Looks up characters, weapons, hats, currencies, modes, tiers and avatars by id and checks which
 * entry comes back, above all when the id is unknown. Entries are mostly compared by address, so a
 * lookup has to return the stored object and not an equal copy. ItemCatalog accepts item and point
 * names and throws while its ids are inconsistent, whereas the small collections take the plain
 * id, fall back to a first entry and log an unknown character. SmallCast supplies invented
 * characters for the cases that the real catalog cannot show.
 */
#include "backend/meta_game_config.h"
#include "base/json.h"
#include "local/server/backend/config_document.h"
#include "menus/catalog/avatar_collection.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/item_catalog.h"
#include "menus/catalog/item_collections.h"
#include "menus/catalog/tier_collection.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

// Characters, weapons and hats have one category for the item and another for its points;
// EntryOfKind sends both to the same lookup.
constexpr std::int16_t CHARACTER = 100, CHARACTER_POINTS = 101, WEAPON = 200, WEAPON_POINTS = 201, HAT = 202,
                       HAT_POINTS = 203;

const DataObject* EntryOfKind(const ItemCatalog& catalog, std::int16_t category, const std::string& name) {
    switch (category) {
    case CHARACTER:
    case CHARACTER_POINTS: return catalog.TryToGetCharacter(name);
    case WEAPON:
    case WEAPON_POINTS: return catalog.TryToGetWeapon(name);
    case HAT:
    case HAT_POINTS: return catalog.TryToGetHat(name);
    default: return nullptr;
    }
}

TEST(ItemCatalog, FindsEveryCharacterWeaponAndHatOfTheLocalServerByItemAndPointName) {
    const TestWorld world;
    MetaGameConfig& config = MetaGameConfig::Instance();
    config.Parse(MakeConfigDocument(Balance(ContentDirectory() / "backend"), {}).Write().Dump());
    const ItemCatalog& catalog = ItemCatalog::Current();

    int found = 0;
    for (const auto& [type, name] : config.Types()) {
        // Splits the types into points and items, because the two are checked against different
        // names of the entry. Types of other categories are passed over.
        const bool isPoints =
            type.categoryId == CHARACTER_POINTS || type.categoryId == WEAPON_POINTS || type.categoryId == HAT_POINTS;
        if (!isPoints && type.categoryId != CHARACTER && type.categoryId != WEAPON && type.categoryId != HAT) {
            continue;
        }
        const DataObject* entry = EntryOfKind(catalog, type.categoryId, name);
        // Stops the test on a missing entry, since the next line dereferences it.
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(isPoints ? entry->GetServerPointId() : entry->GetInventoryId(), name);
        EXPECT_EQ(catalog.GetDataObjectByUniqueID(name), entry) << name;
        ++found;
    }
    // Five characters, each with two names of its own, two weapons with two names and two hats
    // with two names: 5 * (2 + 4 + 4) = 50. The bound guards against a loop that passes because it
    // skipped everything.
    EXPECT_GE(found, 5 * (2 + 2 * 2 + 2 * 2));
    for (const char* currency : {"Coin", "Gem"}) {
        EXPECT_TRUE(catalog.FindCurrency(currency)) << currency;
    }
}

TEST(ItemCatalog, FormsTheBackendNamesAndFallsBackToTheDefaults) {
    const TestWorld world;
    const ItemCatalog& catalog = ItemCatalog::Current();
    const WeaponData& weapon = *catalog.TryToGetWeapon("Weapon2_Dadi");
    EXPECT_EQ(weapon.GetServerId(), "2_Dadi");
    EXPECT_EQ(weapon.GetServerPointId(), "WeaponPoint2_Dadi");
    EXPECT_EQ(weapon.GetInventoryId(), "Weapon2_Dadi");
    EXPECT_EQ(catalog.TryToGetWeapon("WeaponPoint2_Dadi"), &weapon);
    // The short server id drops the word that tells the kind of item, and the lookup does not
    // accept it.
    EXPECT_EQ(catalog.GetDataObjectByUniqueID("2_Dadi"), nullptr);

    const CharacterVisualData& dadi = *catalog.TryToGetCharacter("Dadi");
    EXPECT_EQ(catalog.TryToGetCharacter("Character_Dadi"), &dadi);
    EXPECT_EQ(catalog.TryToGetCharacter("CharacterPoint_Dadi"), &dadi);
    EXPECT_EQ(catalog.FindOwnerCharacter(catalog.TryToGetHat("Hat2_Dadi")->GetServerPointId()), &dadi);

    const CharacterVisualData& first = catalog.Characters().front();
    // Picks a character other than Dadi wherever Dadi stands in the list: index 1 if Dadi comes
    // first, otherwise index 0.
    const CharacterVisualData& other = catalog.Characters()[&first == &dadi ? 1 : 0];
    EXPECT_EQ(&catalog.GetCharacter("Nobody"), &first);
    // A weapon of somebody else gives way to the first weapon of the character asked for.
    EXPECT_EQ(&catalog.GetCharacterWeapon("Dadi", other.Weapons.front().UniqueId), &dadi.Weapons.front());
    // An unknown character leads to the first character's first weapon, even though the weapon id
    // itself exists.
    EXPECT_EQ(&catalog.GetCharacterWeapon("Nobody", "Weapon2_Dadi"), &first.Weapons.front());
    EXPECT_EQ(&catalog.GetCharacterHat("Dadi", "Hat2_Dadi"), catalog.TryToGetHat("Hat2_Dadi"));
}

/// Two characters of two weapons and two hats; a case then breaks one id.
std::vector<CharacterVisualData> SmallCast() {
    std::vector<CharacterVisualData> cast(2);
    for (int i = 0; i < 2; ++i) {
        cast[i].UniqueId = fmt::format("Hero{}", i);
        cast[i].Weapons.resize(2);
        cast[i].Hats.resize(2);
        for (int j = 0; j < 2; ++j) {
            // The ids follow the pattern that the catalog demands: character 1 owns Weapon0_Hero1
            // and Weapon1_Hero1.
            cast[i].Weapons[j].UniqueId = fmt::format("Weapon{}_Hero{}", j, i);
            cast[i].Hats[j].UniqueId = fmt::format("Hat{}_Hero{}", j, i);
        }
    }
    return cast;
}

TEST(ItemCatalog, FailsEveryLookupWhileAnIdIsMalformedOrRepeated) {
    const TestWorld world;
    // In order: a wrong prefix, a prefix in lower case, a character id used twice, and a weapon id
    // used by two characters.
    const std::vector<std::function<void(std::vector<CharacterVisualData>&)>> damages{
        [](auto& cast) { cast[0].Weapons[1].UniqueId = "Sword_Hero0"; },
        [](auto& cast) { cast[1].Hats[0].UniqueId = "hat0_Hero1"; },
        [](auto& cast) { cast[1].UniqueId = cast[0].UniqueId; },
        [](auto& cast) { cast[1].Weapons[0].UniqueId = cast[0].Weapons[0].UniqueId; },
    };
    {
        // The undamaged cast has to work, which ties the exceptions below to the damage.
        const ItemCatalog sound(SmallCast(), {});
        ASSERT_TRUE(sound.TryToGetWeapon("Weapon1_Hero0"));
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        std::vector<CharacterVisualData> cast = SmallCast();
        damages[i](cast);
        // Building the catalog from a broken cast does not throw; the lookups do. Hero0 and
        // Hat1_Hero0 are untouched by all four damages, so one bad id blocks intact entries as
        // well. The second attempt shows that the failure lasts beyond the first lookup.
        const ItemCatalog catalog(std::move(cast), {});
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THROW(catalog.GetCharacter("Hero0"), std::invalid_argument) << i;
            EXPECT_THROW(catalog.TryToGetHat("Hat1_Hero0"), std::invalid_argument) << i;
        }
    }
}

TEST(ItemCollections, FindTheirKindByIdOrSpecAndLogOnlyACharacterThatIsNotThere) {
    const TestWorld world;
    LogCapture log;
    const CharacterVisualCollection cast(SmallCast());
    const CurrencyCollection currencies;
    const WeaponCollection weapons;
    const HatCollection hats;
    // Holds just the two weapons of Hero1, so a spec from the real catalog has no match here.
    const WeaponCollection castWeapons(SmallCast()[1].Weapons);
    const WeaponData& sword = *ItemCatalog::Current().TryToGetWeapon("Weapon2_Dadi");
    const HatData& hat = *ItemCatalog::Current().TryToGetHat("Hat1_Vor");
    const SpecialAttackSpec* swordSpec = sword.WeaponSpec.Settings();
    const SuperAbilitySpec* hatSpec = hat.HatSpec.Settings();
    ASSERT_TRUE(swordSpec && hatSpec);

    struct Case {
        // The lookup is stored and run inside the loop, so that its messages can be told apart
        // from those of the other cases.
        std::function<const DataObject*()> Lookup;
        /// Empty for none.
        std::string Found;
        std::string Logged = {};
    };
    // An unknown character leads to the first one and is logged. An unknown weapon or hat of a
    // known character quietly becomes that character's first. Names with a prefix or a point name
    // count as unknown here: Character_Hero1 gives Hero0, and HatPoint1_Hero1 gives Hat0_Hero1.
    // Searches for a currency or by spec return null instead.
    const Case cases[] = {
        {[&] { return &cast.GetCharacter("Hero1"); }, "Hero1"},
        {[&] { return &cast.GetCharacter("Character_Hero1"); }, "Hero0",
         R"(Character with ID "Character_Hero1" was not found.)"},
        {[&] { return &cast.GetWeapon("Hero1", "Weapon1_Hero1"); }, "Weapon1_Hero1"},
        {[&] { return &cast.GetWeapon("Hero1", "Weapon1_Hero0"); }, "Weapon0_Hero1"},
        {[&] { return &cast.GetWeapon("Nobody", "Weapon1_Hero1"); }, "Weapon0_Hero0",
         R"(Weapon with ID "Weapon1_Hero1" (character "Nobody") was not found.)"},
        {[&] { return &cast.GetHat("Hero1", "Hat1_Hero1"); }, "Hat1_Hero1"},
        {[&] { return &cast.GetHat("Hero1", "HatPoint1_Hero1"); }, "Hat0_Hero1"},
        {[&] { return &cast.GetHat("", "Hat1_Hero1"); }, "Hat0_Hero0",
         R"(Hat with ID "Hat1_Hero1" (character "") was not found.)"},
        {[&] { return currencies.FindCurrency("Gem"); }, "Gem"},
        {[&] { return currencies.FindCurrency("gem"); }, ""},
        {[&] { return weapons.FindWeapon(swordSpec); }, "Weapon2_Dadi"},
        {[&] { return castWeapons.FindWeapon(swordSpec); }, ""},
        {[&] { return weapons.FindWeapon(nullptr); }, ""},
        {[&] { return hats.FindHat(hatSpec); }, "Hat1_Vor"},
        {[&] { return hats.FindHat(nullptr); }, ""},
    };
    for (const Case& each : cases) {
        const DataObject* found = each.Lookup();
        EXPECT_EQ(found ? found->UniqueId : "", each.Found) << each.Found;
        // Compares the whole list, so an unexpected message fails a case just as a missing one
        // does.
        EXPECT_EQ(log.Errors(), each.Logged.empty() ? std::vector<std::string>{} : std::vector{each.Logged})
            << each.Found;
        // Without this the message of one case would be counted against the next.
        log.Clear();
    }
    EXPECT_EQ(weapons.Weapons().size(), ItemCatalog::Current().Weapons().size());
    EXPECT_EQ(hats.Hats().size(), ItemCatalog::Current().Hats().size());
}

TEST(Catalogs, NumberTheirTiersInOrderAndFallBackToTheirFirstEntry) {
    const TestWorld world;
    const auto& modes = GameModeCollection::Current();
    for (const std::string_view unknown : {"", "Nowhere", "tusselstadium"}) {
        EXPECT_EQ(&modes.GetGameMode(unknown), &modes.GameModes().front()) << unknown;
    }
    // The last mode is asked for because the first would also come back from a failed lookup.
    EXPECT_EQ(&modes.GetGameMode(modes.GameModes().back().ID), &modes.GameModes().back());

    const auto& tiers = TierCollection::Current();
    for (std::size_t i = 0; i < tiers.Tiers().size(); ++i) {
        // Ids count from 1 and indices from 0, so tier "2" stands at index 1, and "0" matches no
        // tier and falls back to the first.
        EXPECT_EQ(tiers.Tiers()[i].UniqueId, std::to_string(i + 1));
    }
    EXPECT_EQ(&tiers.GetTier("0"), &tiers.Tiers().front());
    EXPECT_EQ(&tiers.GetTier("2"), &tiers.Tiers()[1]);

    const auto& avatars = AvatarCollection::Current();
    const int count = static_cast<int>(avatars.GetAvatars().size());
    // With one avatar the first and last would be the same, and the checks below could not tell a
    // hit from the fallback.
    ASSERT_GE(count, 2);
    // The two values just outside the valid range: with ten avatars, -1 and 10 give the first one,
    // while 9 still gives the last.
    for (const int outside : {-1, count}) {
        EXPECT_EQ(&avatars.GetAvatar(outside), &avatars.GetAvatars().front()) << outside;
    }
    EXPECT_EQ(&avatars.GetAvatar(count - 1), &avatars.GetAvatars().back());
}

} // namespace
} // namespace tussel::test
