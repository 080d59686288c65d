/*
 * Gives characters, currencies, weapons and hats a list each that owns its entries. The default
 * constructors call LoadCatalogContent and keep their own part of the result. Every lookup ends in
 * FirstWith, a linear search, so when an id or spec is repeated the first entry wins, and nothing
 * here rejects the repetition as the dictionary of ItemCatalog does.
 */
#include "menus/catalog/item_collections.h"

#include "base/log.h"
#include "menus/catalog/item_catalog.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"

namespace tussel {
namespace {

/// Null when no entry has it.
template <class Entry, class Field, class Value>
const Entry* FirstWith(const std::vector<Entry>& entries, Field field, const Value& value) {
    // The field is a pointer to member that serves as the projection, so one search handles both
    // string ids and spec handles.
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

CharacterVisualCollection::CharacterVisualCollection() : CharacterVisualCollection(LoadCatalogContent().Characters) {}

CharacterVisualCollection::CharacterVisualCollection(std::vector<CharacterVisualData> characters)
    : m_characters(std::move(characters)) {}

// Only the unique id matches: "Character_Bo", which ItemCatalog accepts for "Bo", counts as not
// found here.
const CharacterVisualData& CharacterVisualCollection::GetCharacter(std::string_view id) const {
    if (const CharacterVisualData* character = FirstWith(m_characters, &DataObject::UniqueId, id)) {
        return *character;
    }
    Log::Error("Character with ID \"{}\" was not found.", id);
    return m_characters.at(0);
}

template <class Item>
const Item& CharacterVisualCollection::ItemOf(std::string_view kind, std::string_view characterId,
                                              std::string_view itemId,
                                              const std::vector<Item> CharacterVisualData::*list) const {
    const CharacterVisualData* character = FirstWith(m_characters, &DataObject::UniqueId, characterId);
    if (!character) {
        Log::Error("{} with ID \"{}\" (character \"{}\") was not found.", kind, itemId, characterId);
        // With an unknown character the item id is not looked up at all, even if some character
        // has such an item.
        return (m_characters.at(0).*list).at(0);
    }
    // Searches this character's own list only, so another character's item counts as lacking. A
    // character with an empty list makes at() throw std::out_of_range.
    const Item* item = FirstWith(character->*list, &DataObject::UniqueId, itemId);
    return item ? *item : (character->*list).at(0);
}

const WeaponData& CharacterVisualCollection::GetWeapon(std::string_view characterId, std::string_view weaponId) const {
    return ItemOf("Weapon", characterId, weaponId, &CharacterVisualData::Weapons);
}

const HatData& CharacterVisualCollection::GetHat(std::string_view characterId, std::string_view hatId) const {
    return ItemOf("Hat", characterId, hatId, &CharacterVisualData::Hats);
}

CurrencyCollection::CurrencyCollection() : CurrencyCollection(LoadCatalogContent().Currencies) {}

CurrencyCollection::CurrencyCollection(std::vector<CurrencyData> currencies) : m_currencies(std::move(currencies)) {}

const CurrencyData* CurrencyCollection::FindCurrency(std::string_view uniqueId) const {
    return FirstWith(m_currencies, &DataObject::UniqueId, uniqueId);
}

// The items are moved out of a local copy of the content, which is then dropped. With two weapons
// for each character, 0 and 1 are the first character's and 2 and 3 the second's.
template <class Item, class Spec, SpecAsset<Spec> Item::*SPEC> ItemsBySpec<Item, Spec, SPEC>::ItemsBySpec() {
    std::vector<Item> CharacterVisualData::*list = nullptr;
    if constexpr (std::is_same_v<Item, WeaponData>) {
        list = &CharacterVisualData::Weapons;
    } else {
        list = &CharacterVisualData::Hats;
    }
    CatalogContent content = LoadCatalogContent();
    for (CharacterVisualData& character : content.Characters) {
        std::ranges::move(character.*list, std::back_inserter(m_items));
    }
}

// Without the test, a null spec would become an empty handle and match the first item that has no
// spec.
template <class Item, class Spec, SpecAsset<Spec> Item::*SPEC>
const Item* ItemsBySpec<Item, Spec, SPEC>::Find(const Spec* spec) const {
    return spec ? FirstWith(m_items, SPEC, SpecAsset<Spec>::GetEngineAsset(spec)) : nullptr;
}

// The member templates are defined in this file, so other files link against these two
// instantiations. Another kind of item needs a line here and an extern one in the header.
template class ItemsBySpec<WeaponData, SpecialAttackSpec, &WeaponData::WeaponSpec>;
template class ItemsBySpec<HatData, SuperAbilitySpec, &HatData::HatSpec>;

} // namespace tussel
