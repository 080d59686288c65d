/*
 * Shows the list of tiers and the page that celebrates a new one. On entry the list page builds a
 * row per catalog tier, joining it by UniqueId with the tier's contents from the backend's config,
 * then scrolls from the bottom to the player's tier; on exit the rows are destroyed. The
 * celebration page shows the old and new icons and holds its button locked for a while.
 */
#include "menus/tiers/tier_pages.h"

#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "engine/input/device_input.h"
#include "menus/catalog/tier_collection.h"
#include "menus/catalog/tier_information.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/layouts.h"
#include "menus/widgets/smooth_scroll_manager.h"
#include "menus/widgets/transform_category.h"

#include <algorithm>

namespace tussel {
namespace {

constexpr float SCROLL_DELAY = 0.1f;
constexpr std::string_view CHARACTER_PREFIX = "Character_";

// Null for a tier the config does not know; callers turn that into an empty list or -1. The
// pointer leads into the config's own map, so use it at once and do not store it.
const TusselGameConfig::GachaTierContent* ContentOf(std::string_view tierId) {
    const auto& contents = MetaGameConfig::Instance().GachaTierContents();
    const auto found = contents.find(tierId);
    return found == contents.end() ? nullptr : &found->second;
}

// The member pointer picks which of the tier's name sets to copy, so characters, weapons and hats
// share one lookup.
std::vector<std::string> Names(std::string_view tierId,
                               TusselGameConfig::NameSet TusselGameConfig::GachaTierContent::*set) {
    const auto* content = ContentOf(tierId);
    return content ? std::vector<std::string>((content->*set).begin(), (content->*set).end())
                   : std::vector<std::string>();
}

} // namespace

int TierIndex(int tier, const TierCollection& tiers) {
    // With five tiers, tier 0 gives 0, tier 3 gives 2 and tier 9 gives 4. The inner max matters
    // for an empty catalog: the upper bound would be -1, and std::clamp is undefined when it lies
    // below the lower one.
    return std::clamp(tier - 1, 0, std::max(static_cast<int>(tiers.Tiers().size()) - 1, 0));
}

std::vector<std::string> TiersPage::GetCharactersInTier(std::string_view tierId) {
    std::vector<std::string> characters = Names(tierId, &TusselGameConfig::GachaTierContent::Characters);
    for (std::string& name : characters) {
        // "Character_Max" becomes "Max"; a name without the prefix stays as it is.
        if (name.starts_with(CHARACTER_PREFIX)) {
            name.erase(0, CHARACTER_PREFIX.size());
        }
    }
    return characters;
}

std::vector<std::string> TiersPage::GetWeaponsInTier(std::string_view tierId) {
    return Names(tierId, &TusselGameConfig::GachaTierContent::Weapons);
}

std::vector<std::string> TiersPage::GetHatsInTier(std::string_view tierId) {
    return Names(tierId, &TusselGameConfig::GachaTierContent::Hats);
}

int TiersPage::GetTierTrophyCount(std::string_view tierId) {
    const auto* content = ContentOf(tierId);
    return content ? content->MinTrophyCount : -1;
}

void TiersPage::OnEnter() {
    SetupTiers();
}

void TiersPage::OnExit() {
    // SetupTiers only adds rows, so without this a second visit would show each tier twice.
    TransformCategory::DestroyChildren(ContentParent->Owner());
}

void TiersPage::SetupTiers() {
    const TierCollection& tiers = TierCollection::Current();
    const int playerIndex = TierIndex(MetaGameClient::Instance().PlayerTier(), tiers);
    // Rows follow catalog order, because ScrollToTier uses the player's index as a child index.
    // Nothing else may sit under ContentParent ahead of them.
    for (int i = 0; i < static_cast<int>(tiers.Tiers().size()); ++i) {
        const TierData& tier = tiers.Tiers()[i];
        TierInformation& row = ContentParent->Owner().Instantiate(TierView, tier.UniqueId);
        row.Owner().SetActive(true);
        // Only the tiers above the player's are dimmed.
        row.Setup(tier, GetTierTrophyCount(tier.UniqueId), GetCharactersInTier(tier.UniqueId),
                  GetWeaponsInTier(tier.UniqueId), GetHatsInTier(tier.UniqueId), i > playerIndex);
    }
    ContentParent->Layout();
    ScrollManager->ResetToBottom();
    StartRoutine(ScrollToTier(playerIndex));
}

Routine TiersPage::ScrollToTier(int index) {
    co_await Wait::Seconds(SCROLL_DELAY);
    // The page may have been left during the wait and its rows destroyed, so the index is checked
    // again here.
    if (SceneObject& content = ContentParent->Owner(); index < content.ChildCount()) {
        ScrollManager->ScrollToItemMiddle(content.Child(index).Get<RectTransform>());
    }
}

void TierUpgradePage::Setup(int newTier) {
    const TierCollection& tiers = TierCollection::Current();
    // Looked up by id and not by position: a newTier of 4 asks for "3" and "4". Nothing is
    // clamped, unlike in TierIndex.
    OldTierImage->Source = tiers.GetTier(std::to_string(newTier - 1)).Icon;
    NewTierImage->Source = tiers.GetTier(std::to_string(newTier)).Icon;
}

void TierUpgradePage::OnEnter() {
    if (Celebrate) {
        Celebrate();
    }
    Button->Interactable = false;
    StartRoutine([this]() -> Routine {
        co_await Wait::Seconds(ButtonLockSeconds);
        Button->Interactable = true;
    });
}

void TierUpgradePage::OnUpdate() {
    // The back key runs the button's own handlers. Invoking them directly goes round the button,
    // so the lock has to be tested here as well.
    if (Button->Interactable && DeviceInput::Current().WasPressed(Key::Back)) {
        Button->Clicked.Invoke();
    }
}

} // namespace tussel
