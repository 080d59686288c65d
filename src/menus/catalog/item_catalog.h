#pragma once

#include "menus/catalog/catalog_entries.h"

#include <map>
#include <span>

namespace tussel {

/// What content/catalog/items.json holds: the characters, each with its weapons and hats, and the currencies.
struct CatalogContent {
    std::vector<CharacterVisualData> Characters;
    std::vector<CurrencyData> Currencies;
};

/// Throws JsonError, naming the field, for a file that is not a catalog.
CatalogContent LoadCatalogContent();

/// Joins the backend's item names to what displays them. An entry is found by its unique id, its inventory name and
/// its point name. `Get...` falls back to the first entry, without a word; `TryToGet...` and `Find...` give null.
/// While an id is malformed or repeated, every lookup throws std::invalid_argument.
class ItemCatalog {
public:
    /// Loads content/catalog/items.json.
    ItemCatalog();
    ItemCatalog(std::vector<CharacterVisualData> characters, std::vector<CurrencyData> currencies);
    ItemCatalog(const ItemCatalog&) = delete;
    ItemCatalog& operator=(const ItemCatalog&) = delete;
    static ItemCatalog& Current();

    /// The playable ones first.
    std::span<const CharacterVisualData> Characters() const { return m_characters; }
    std::span<const CurrencyData> Currencies() const { return m_currencies; }
    std::span<const WeaponData* const> Weapons() const { return m_weapons; }
    std::span<const HatData* const> Hats() const { return m_hats; }

    const DataObject* GetDataObjectByUniqueID(std::string_view id) const;
    const ItemData* GetItemDataByUniqueID(std::string_view id) const { return Find<ItemData>(id); }
    const CharacterVisualData* TryToGetCharacter(std::string_view id) const { return Find<CharacterVisualData>(id); }
    const WeaponData* TryToGetWeapon(std::string_view id) const { return Find<WeaponData>(id); }
    const HatData* TryToGetHat(std::string_view id) const { return Find<HatData>(id); }
    const CurrencyData* FindCurrency(std::string_view id) const { return Find<CurrencyData>(id); }
    const CharacterVisualData* FindOwnerCharacter(std::string_view itemId) const;
    const WeaponData* FindWeapon(const SpecialAttackSpec* spec) const;
    const HatData* FindHat(const SuperAbilitySpec* spec) const;

    const CharacterVisualData& GetCharacter(std::string_view id) const;
    /// The character's default for an item that is not one of its own.
    const WeaponData& GetCharacterWeapon(std::string_view characterId, std::string_view weaponId) const;
    const HatData& GetCharacterHat(std::string_view characterId, std::string_view hatId) const;

    /// Of the five playable characters, and of a character's first two weapons and hats.
    const CharacterVisualData& GetRandomCharacter() const;
    static const WeaponData& GetRandomWeapon(const CharacterVisualData& character);
    static const HatData& GetRandomHat(const CharacterVisualData& character);
    const DataObject& GetRandomDataObject() const;

    /// The one change that the catalog takes: the backend decides what things are called.
    void SetVisualName(const DataObject& entry, std::string name);

private:
    struct Listing {
        const DataObject* Entry;
        /// Of a weapon or hat.
        const CharacterVisualData* Owner = nullptr;
    };
    using Dictionary = std::map<std::string, Listing, std::less<>>;

    template <class T> const T* Find(std::string_view id) const {
        return dynamic_cast<const T*>(GetDataObjectByUniqueID(id));
    }
    template <class Item>
    const Item& ItemOf(std::string_view characterId, std::string_view itemId,
                       std::vector<Item> CharacterVisualData::*list) const;
    Listing Look(std::string_view id) const;
    Dictionary BuildDictionary() const;
    void ListItems();

    std::vector<CharacterVisualData> m_characters;
    std::vector<CurrencyData> m_currencies;
    std::vector<const WeaponData*> m_weapons;
    std::vector<const HatData*> m_hats;
    mutable std::optional<Dictionary> m_allItems;
};

} // namespace tussel
