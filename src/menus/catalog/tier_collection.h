#pragma once

#include "engine/scene/color.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

struct TierData {
    /// The tier's number, from "1".
    std::string UniqueId;
    std::string VisualName;
    std::string LeagueName;
    std::string BoxName;
    Sprite Icon;
    Sprite Gradient;
    Sprite GachaBox;
    Color BackgroundColor;
};

/// The tiers in order. From content/catalog/tiers.json.
class TierCollection {
public:
    TierCollection();
    static const TierCollection& Current();

    const std::vector<TierData>& Tiers() const { return m_tiers; }
    /// The first tier, for an unknown id.
    const TierData& GetTier(std::string_view uid) const;
    /// The nearest tier, for an index outside the list.
    const TierData& AtIndex(int index) const;

private:
    std::vector<TierData> m_tiers;
};

} // namespace tussel
