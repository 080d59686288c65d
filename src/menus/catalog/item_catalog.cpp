/*
 * Loads the characters and currencies and finds entries by backend name, by gameplay spec or at
 * random. Each constructor moves the entries into place, then has ListItems collect pointers to
 * the weapons and hats. Lookups by name go through Look, which builds a dictionary on first use,
 * while lookups by spec walk the pointer lists. The lists and the dictionary both point into the
 * entry vectors, so those must not grow, shrink or be replaced after construction.
 */
#include "menus/catalog/item_catalog.h"

#include "engine/scene/world.h"
#include "menus/catalog/catalog_json.h"
#include "sim/state/characters/character_spec.h"

#include <fmt/core.h>

#include <set>

namespace tussel {

// Checks each spec id while the file is being read, so that an unknown one is reported at its
// place in the file. AssetObject first makes sure that the specs are loaded.
template <class Spec> struct JsonCodec<SpecAsset<Spec>> {
    static void Read(const JsonReader& reader, SpecAsset<Spec>& asset) {
        asset.Guid = reader.String();
        if (!asset.AssetObject()) {
            reader.Fail("is not a known spec");
        }
    }
};

TUSSEL_FIELDS(DataObject, ClientOnlyObject, UniqueId, VisualName, Icon)
TUSSEL_DERIVED_FIELDS(CurrencyData, DataObject)
TUSSEL_DERIVED_FIELDS(ItemData, DataObject, Model, OverridingStandaloneModel, PreviewScale, PreviewPosition,
                      PreviewOrientation, Description)
TUSSEL_DERIVED_FIELDS(WeaponData, ItemData, WeaponSpec, BasicAttackVisuals, SpecialAttackVisuals, AttackHitEffects,
                      AttackSlashEffects, AttackSounds, SpecialAttackEffect, SpecialAttackEffectWorldSpace,
                      SpecialAttackEffectPosition, SpecialAttackSound, SpecialAttackAnimationID)
TUSSEL_DERIVED_FIELDS(HatData, ItemData, HatSpec, SuperAbilityEffects, ZeroScaleBones, ItemPreviewZeroScaleBones)
TUSSEL_DERIVED_FIELDS(CharacterVisualData, DataObject, CharacterSpec, RoundIcon, PreviewAnimation, Weapons, Hats,
                      SoundWelcome, SoundCheer, SoundAttack, SoundDamage, SoundDeath, SoundRespawn, SoundSpecial,
                      Description)

namespace {

// The random picks draw from this many characters and items. ItemsFile::Validate checks that a
// file has them; a catalog built from vectors has to bring them itself.
constexpr int PLAYABLE_CHARACTERS = 5;
constexpr int ITEMS_OF_A_KIND = 2;

struct ItemsFile {
    std::vector<CharacterVisualData> Characters;
    std::vector<CurrencyData> Currencies;

    void Validate(const JsonReader& reader) const {
        const auto isPlayable = [](const CharacterVisualData& character) {
            return std::ssize(character.Weapons) >= ITEMS_OF_A_KIND && std::ssize(character.Hats) >= ITEMS_OF_A_KIND;
        };
        // The search stops at the first character that is short of weapons or hats, so its
        // distance from the start is the length of the playable run. If the third character has
        // one hat, that is 2 and the file is refused, however many complete ones follow.
        reader.Require(std::ranges::find_if_not(Characters, isPlayable) - Characters.begin() >= PLAYABLE_CHARACTERS,
                       "Characters", "must begin with five that have two weapons and two hats each");
    }
};
TUSSEL_FIELDS(ItemsFile, Characters, Currencies)

int RandomBelow(int limit) {
    return World::Current().GetRandom().Range(0, limit);
}

// Compares string ids, not addresses, so another spec object with the same id finds the same item.
// Null becomes an empty handle, and the test for it keeps that from matching an item whose own
// handle is empty.
template <class Item, class Spec>
const Item* FindBySpec(const std::vector<const Item*>& items, SpecAsset<Spec> Item::*field, const Spec* spec) {
    const auto found = std::ranges::find(items, SpecAsset<Spec>::GetEngineAsset(spec), field);
    return !spec || found == items.end() ? nullptr : *found;
}

} // namespace

CatalogContent LoadCatalogContent() {
    auto file = LoadJsonFile<ItemsFile>(CatalogFile("items.json"));
    return {std::move(file.Characters), std::move(file.Currencies)};
}

ItemCatalog::ItemCatalog() {
    CatalogContent content = LoadCatalogContent();
    m_characters = std::move(content.Characters);
    m_currencies = std::move(content.Currencies);
    // Has to come after the moves, since it stores the addresses of items inside m_characters.
    ListItems();
}

ItemCatalog::ItemCatalog(std::vector<CharacterVisualData> characters, std::vector<CurrencyData> currencies)
    : m_characters(std::move(characters)), m_currencies(std::move(currencies)) {
    ListItems();
}

ItemCatalog& ItemCatalog::Current() {
    return WorldLocal<ItemCatalog>();
}

const DataObject* ItemCatalog::GetDataObjectByUniqueID(std::string_view id) const {
    return Look(id).Entry;
}

const CharacterVisualData* ItemCatalog::FindOwnerCharacter(std::string_view itemId) const {
    return Look(itemId).Owner;
}

const WeaponData* ItemCatalog::FindWeapon(const SpecialAttackSpec* spec) const {
    return FindBySpec(m_weapons, &WeaponData::WeaponSpec, spec);
}

const HatData* ItemCatalog::FindHat(const SuperAbilitySpec* spec) const {
    return FindBySpec(m_hats, &HatData::HatSpec, spec);
}

// An id that names a weapon, hat or currency falls back too, because the cast in Find gives null
// for it. With no characters at all, at() throws std::out_of_range.
const CharacterVisualData& ItemCatalog::GetCharacter(std::string_view id) const {
    const CharacterVisualData* character = TryToGetCharacter(id);
    return character ? *character : m_characters.at(0);
}

// Both sides of the owner test point into m_characters, so comparing addresses is enough. For an
// unknown character the right side is null while a found item has an owner, so the result is the
// first character's first item.
template <class Item>
const Item& ItemCatalog::ItemOf(std::string_view characterId, std::string_view itemId,
                                std::vector<Item> CharacterVisualData::*list) const {
    const Item* item = Find<Item>(itemId);
    const bool isOwn = item && FindOwnerCharacter(itemId) == TryToGetCharacter(characterId);
    return isOwn ? *item : (GetCharacter(characterId).*list).at(0);
}

const WeaponData& ItemCatalog::GetCharacterWeapon(std::string_view characterId, std::string_view weaponId) const {
    return ItemOf(characterId, weaponId, &CharacterVisualData::Weapons);
}

const HatData& ItemCatalog::GetCharacterHat(std::string_view characterId, std::string_view hatId) const {
    return ItemOf(characterId, hatId, &CharacterVisualData::Hats);
}

const CharacterVisualData& ItemCatalog::GetRandomCharacter() const {
    return m_characters.at(RandomBelow(PLAYABLE_CHARACTERS));
}

const WeaponData& ItemCatalog::GetRandomWeapon(const CharacterVisualData& character) {
    return character.Weapons.at(RandomBelow(ITEMS_OF_A_KIND));
}

const HatData& ItemCatalog::GetRandomHat(const CharacterVisualData& character) {
    return character.Hats.at(RandomBelow(ITEMS_OF_A_KIND));
}

// Pools the playable characters with the weapons and hats of all characters, also those after the
// fifth; currencies are left out. The span's first() needs at least five characters to be there.
const DataObject& ItemCatalog::GetRandomDataObject() const {
    std::vector<const DataObject*> choices;
    for (const CharacterVisualData& character : Characters().first(PLAYABLE_CHARACTERS)) {
        choices.push_back(&character);
    }
    choices.insert(choices.end(), m_weapons.begin(), m_weapons.end());
    choices.insert(choices.end(), m_hats.begin(), m_hats.end());
    return *World::Current().GetRandom().Pick(choices);
}

// The entry is changed in place and its name is not a key, so the pointers and the dictionary stay
// valid.
void ItemCatalog::SetVisualName(const DataObject& entry, std::string name) {
    // Every entry is owned by this catalog, which hands them out read-only.
    const_cast<DataObject&>(entry).VisualName = std::move(name);
}

// Building on first use means that a bad id throws from a lookup and not from the constructor.
// When the build throws, m_allItems stays empty and the next lookup tries again. This const method
// writes to a member, so two threads must not make the first lookup at the same time.
ItemCatalog::Listing ItemCatalog::Look(std::string_view id) const {
    if (!m_allItems) {
        m_allItems = BuildDictionary();
    }
    const auto found = m_allItems->find(id);
    return found == m_allItems->end() ? Listing{} : found->second;
}

ItemCatalog::Dictionary ItemCatalog::BuildDictionary() const {
    Dictionary all;
    const auto add = [&all](const DataObject& entry, const CharacterVisualData* owner) {
        // The set merges names that coincide within one entry, which would otherwise be reported
        // as duplicates of themselves. A currency's three names are the same and give one key,
        // "WeaponAxe" gives two, and a character "Bo" gives three: "Bo", "CharacterPoint_Bo" and
        // "Character_Bo".
        for (const std::string& key : std::set{entry.UniqueId, entry.GetServerPointId(), entry.GetInventoryId()}) {
            // All kinds share one map, so a currency and a character may not have a name in common
            // either.
            if (!all.emplace(key, Listing{&entry, owner}).second) {
                throw std::invalid_argument(fmt::format("The item catalog lists \"{}\" twice.", key));
            }
        }
    };
    for (const CurrencyData& currency : m_currencies) {
        add(currency, nullptr);
    }
    for (const CharacterVisualData& character : m_characters) {
        add(character, nullptr);
        for (const WeaponData& weapon : character.Weapons) {
            add(weapon, &character);
        }
        for (const HatData& hat : character.Hats) {
            add(hat, &character);
        }
    }
    return all;
}

// Appends without clearing, so it may run only once for each catalog. The order is that of the
// characters, and it decides which item FindBySpec returns when two share a spec.
void ItemCatalog::ListItems() {
    for (const CharacterVisualData& character : m_characters) {
        for (const WeaponData& weapon : character.Weapons) {
            m_weapons.push_back(&weapon);
        }
        for (const HatData& hat : character.Hats) {
            m_hats.push_back(&hat);
        }
    }
}

} // namespace tussel
