#pragma once

/// Catalogs of one kind of entry each, for code that needs that kind and no more. Each reads its entries from the
/// file that the item catalog reads, and finds them by walking its list, by unique id or by its gameplay asset alone.
/// Pages and services go through the item catalog, which also knows the backend's names.

#include "menus/catalog/catalog_entries.h"

#include <span>

namespace tussel {

/// The characters, with their weapons and hats. A character that is not found is logged as an error, and the first
/// character stands in for it.
class CharacterVisualCollection {
public:
    /// Of content/catalog/items.json.
    CharacterVisualCollection();
    explicit CharacterVisualCollection(std::vector<CharacterVisualData> characters);

    std::span<const CharacterVisualData> Characters() const { return m_characters; }
    const CharacterVisualData& GetCharacter(std::string_view id) const;
    /// A character's own weapon, or its first one, without a word, for a weapon that it lacks.
    const WeaponData& GetWeapon(std::string_view characterId, std::string_view weaponId) const;
    const HatData& GetHat(std::string_view characterId, std::string_view hatId) const;

private:
    template <class Item>
    const Item& ItemOf(std::string_view kind, std::string_view characterId, std::string_view itemId,
                       const std::vector<Item> CharacterVisualData::*list) const;

    std::vector<CharacterVisualData> m_characters;
};

class CurrencyCollection {
public:
    /// Of content/catalog/items.json.
    CurrencyCollection();
    explicit CurrencyCollection(std::vector<CurrencyData> currencies);

    std::span<const CurrencyData> Currencies() const { return m_currencies; }
    /// Null when there is none.
    const CurrencyData* FindCurrency(std::string_view uniqueId) const;

private:
    std::vector<CurrencyData> m_currencies;
};

/// Every character's weapons or hats, in the order of the characters, each found by the gameplay asset that tunes it.
template <class Item, class Spec, SpecAsset<Spec> Item::*SPEC> class ItemsBySpec {
public:
    /// Of content/catalog/items.json.
    ItemsBySpec();
    explicit ItemsBySpec(std::vector<Item> items) : m_items(std::move(items)) {}

protected:
    std::span<const Item> All() const { return m_items; }
    /// The first item that `spec` tunes. Null when there is none, and when `spec` is null.
    const Item* Find(const Spec* spec) const;

private:
    std::vector<Item> m_items;
};

extern template class ItemsBySpec<WeaponData, SpecialAttackSpec, &WeaponData::WeaponSpec>;
extern template class ItemsBySpec<HatData, SuperAbilitySpec, &HatData::HatSpec>;

class WeaponCollection final : public ItemsBySpec<WeaponData, SpecialAttackSpec, &WeaponData::WeaponSpec> {
public:
    using ItemsBySpec::ItemsBySpec;
    std::span<const WeaponData> Weapons() const { return All(); }
    /// By the weapon's special attack.
    const WeaponData* FindWeapon(const SpecialAttackSpec* spec) const { return Find(spec); }
};

class HatCollection final : public ItemsBySpec<HatData, SuperAbilitySpec, &HatData::HatSpec> {
public:
    using ItemsBySpec::ItemsBySpec;
    std::span<const HatData> Hats() const { return All(); }
    /// By the hat's super ability.
    const HatData* FindHat(const SuperAbilitySpec* spec) const { return Find(spec); }
};

} // namespace tussel
