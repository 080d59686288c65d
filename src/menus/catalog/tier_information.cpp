/*
 * Fills one row of the tier list. Setup writes the tier's own look, then has AddCards rebuild the
 * three card lists, giving it a lookup that turns an id into a catalog entry or null.
 */
#include "menus/catalog/tier_information.h"

#include "menus/catalog/item_catalog.h"
#include "menus/widgets/transform_category.h"

namespace tussel {
namespace {

void AddCards(const TemplateOf<ImageCard>& view, SceneObject& parent, std::span<const std::string> ids,
              const std::function<const DataObject*(std::string_view)>& find) {
    // The old cards go first, so a second Setup replaces the row's cards instead of adding to
    // them.
    TransformCategory::DestroyChildren(parent);
    for (const std::string& id : ids) {
        if (const DataObject* entry = find(id)) {
            ImageCard& card = parent.Instantiate(view, id);
            card.Owner().SetActive(true);
            card.ChangeSprite(entry->Icon);
        }
    }
}

} // namespace

void TierInformation::Setup(const TierData& tier, int trophyCount, std::span<const std::string> characterIds,
                            std::span<const std::string> weaponIds, std::span<const std::string> hatIds,
                            bool enableDimmer) {
    TierIcon->Source = tier.Icon;
    Gradient->Source = tier.Gradient;
    TierName->Text = tier.VisualName;
    // A trophyCount of 0 hides this object, though its label is still written.
    TrophyLimitObject->SetActive(trophyCount != 0);
    TrophyCount->Text = std::to_string(trophyCount);
    Dimmer->SetActive(enableDimmer);

    const ItemCatalog& catalog = ItemCatalog::Current();
    // GetCharacter returns a reference, so this lookup never gives null and each character id gets
    // a card.
    AddCards(CharacterCardView, *CharactersParent, characterIds,
             [&catalog](std::string_view id) { return &catalog.GetCharacter(id); });
    AddCards(ItemCardView, *WeaponsParent, weaponIds,
             [&catalog](std::string_view id) { return catalog.TryToGetWeapon(id); });
    AddCards(ItemCardView, *HatsParent, hatIds, [&catalog](std::string_view id) { return catalog.TryToGetHat(id); });
}

} // namespace tussel
