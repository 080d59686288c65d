#pragma once

/// The tier list, from the first tier to the last with what each tier's box can give, and the celebration of a new
/// tier. A tier number that the catalog does not have is taken as the nearest one it has.

#include "app/pages/main_menu_page.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"

namespace tussel {

class BasicButton;
class LayoutVerticalFlow;
class SmoothScrollManager;
class TierCollection;
class TierInformation;

/// The player's tier as an index into the tier catalog.
int TierIndex(int tier, const TierCollection& tiers);

class TiersPage final : public MainMenuPage {
public:
    WeakHandle<SmoothScrollManager> ScrollManager;
    /// Its children are the rows, top to bottom, laid out once they are all in.
    WeakHandle<LayoutVerticalFlow> ContentParent;
    TemplateOf<TierInformation> TierView;

    /// Catalog ids; empty for a tier that the configuration does not fill.
    static std::vector<std::string> GetCharactersInTier(std::string_view tierId);
    static std::vector<std::string> GetWeaponsInTier(std::string_view tierId);
    static std::vector<std::string> GetHatsInTier(std::string_view tierId);
    /// -1 for a tier that the configuration does not fill.
    static int GetTierTrophyCount(std::string_view tierId);

private:
    void OnEnter() override;
    void OnExit() override;

    void SetupTiers();
    Routine ScrollToTier(int index);
};

class TierUpgradePage final : public MainMenuPage {
public:
    WeakHandle<Image> OldTierImage;
    WeakHandle<Image> NewTierImage;
    /// Its click is the layout's. The back key clicks it too, once it is interactable.
    WeakHandle<BasicButton> Button;
    /// Played as the page is entered.
    std::function<void()> Celebrate;
    float ButtonLockSeconds = 2;

    void Setup(int newTier);

private:
    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace tussel
