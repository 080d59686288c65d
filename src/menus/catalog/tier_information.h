#pragma once

#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/tier_collection.h"
#include "menus/widgets/small_components.h"

#include <span>

namespace tussel {

/// One row of the tier list: the tier's emblem, name and trophy threshold, and a card for each character, weapon and
/// hat that it holds.
class TierInformation final : public Component {
public:
    TemplateOf<ImageCard> CharacterCardView;
    TemplateOf<ImageCard> ItemCardView;
    WeakHandle<SceneObject> CharactersParent;
    WeakHandle<SceneObject> WeaponsParent;
    WeakHandle<SceneObject> HatsParent;
    WeakHandle<Image> TierIcon;
    WeakHandle<Image> Gradient;
    WeakHandle<Label> TierName;
    WeakHandle<Label> TrophyCount;
    WeakHandle<SceneObject> TrophyLimitObject;
    WeakHandle<SceneObject> Dimmer;

    /// Rebuilds the cards from scratch. An unknown character shows the first one; a weapon or hat that the catalog
    /// lacks has no picture, and gets no card.
    void Setup(const TierData& tier, int trophyCount, std::span<const std::string> characterIds,
               std::span<const std::string> weaponIds, std::span<const std::string> hatIds, bool enableDimmer);
};

} // namespace tussel
