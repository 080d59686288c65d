/*
 * Shows the player's progress toward the tier box and opens it. SetProgress compares keys with
 * price and stores the outcome in m_active, which decides what a tap does: fill and show the
 * preview popup, or ask the backend for a box. The answer comes back to OpenBox, which prepares
 * the reveal page and switches to it. Tier data is looked up afresh through PlayerTierData each
 * time rather than kept.
 */
#include "menus/rewards/gacha_box_progress_bar.h"

#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "backend/meta_game_client.h"
#include "menus/catalog/item_catalog.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/tiers/tier_pages.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/transform_category.h"

namespace tussel {
namespace {

constexpr float ITEM_SCALE = 1.2f;
constexpr int PREVIEWED_CHARACTERS = 2;

} // namespace

const TierData& PlayerTierData(bool beforeTierUp) {
    // Tiers count from 1 and TierIndex turns them into list positions: tier 3 before its tier-up
    // is 2, so index 1. An empty catalog still yields index 0, so at least one tier must exist
    // here.
    const int tier = MetaGameClient::Instance().PlayerTier() - (beforeTierUp ? 1 : 0);
    const TierCollection& tiers = TierCollection::Current();
    return tiers.Tiers().at(TierIndex(tier, tiers));
}

void ChestPreviewPopup::Init() {
    const TierData& tier = PlayerTierData(false);
    BoxIcon->Source = tier.GachaBox;
    LeagueGradient->Source = tier.Gradient;
    // The first word goes on one label and the second on the other; "Gold Box Extra" gives "Gold"
    // and "Box", and later words are not shown. With no space, substr takes the whole name.
    const auto space = tier.BoxName.find(' ');
    BoxLeagueName->Text = tier.BoxName.substr(0, space);
    if (space == std::string::npos) {
        BoxEndingName->Text.clear();
    } else {
        const auto end = tier.BoxName.find(' ', space + 1);
        BoxEndingName->Text = tier.BoxName.substr(space + 1, end == std::string::npos ? end : end - space - 1);
    }

    // Init runs on every preview tap, so the cards of the previous preview have to go first.
    TransformCategory::DestroyChildren(*GridLayout);
    const auto characters = ItemCatalog::Current().Characters();
    const auto add = [&](const Sprite& icon, float scale) {
        ChestBoxItem& copy = GridLayout->Instantiate(ItemCardView);
        copy.Owner().SetActive(true);
        copy.SetItemImage(icon, scale);
    };
    // Three cards per character, so six at most. A character without hats or weapons still gets
    // its card, with an empty sprite.
    for (int i = 0; i < PREVIEWED_CHARACTERS && i < static_cast<int>(characters.size()); ++i) {
        const CharacterVisualData& character = characters[i];
        add(character.Icon, 1);
        add(character.Hats.empty() ? Sprite() : character.Hats.front().Icon, ITEM_SCALE);
        add(character.Weapons.empty() ? Sprite() : character.Weapons.front().Icon, ITEM_SCALE);
    }
    CoinCountText->Text = "x20";
    CardCountText->Text = "x18";
}

void GachaBoxProgressBar::SetProgress(int currentProgress, int targetProgress) {
    m_currentProgress = currentProgress;
    m_targetProgress = targetProgress;
    ProgressBar->SetFill(static_cast<float>(currentProgress), targetProgress);
    if (currentProgress < targetProgress) {
        SetInProgressState();
    } else {
        // Whole boxes only: 25 keys at a price of 10 give 2. A price of zero also lands here, and
        // the check keeps it from being divided by.
        SetCompletedState(targetProgress == 0 ? 0 : currentProgress / targetProgress);
    }
}

void GachaBoxProgressBar::SetCompletedState(int availableBoxes) {
    SetState(true);
    NotificationCount->Text = std::to_string(availableBoxes);
}

void GachaBoxProgressBar::SetState(bool completed) {
    InProgressImage->SetActive(!completed);
    CompletedImage->SetActive(completed);
    NotificationImage->SetActive(completed);
    m_active = completed;
    const TierData& tier = PlayerTierData(TierUpNotYetShown);
    GachaBoxImage->Source = tier.GachaBox;
    Title->Text = completed ? COMPLETED_TITLE : tier.BoxName;
}

void GachaBoxProgressBar::OnClick() {
    if (m_opening) {
        return;
    }
    if (m_active) {
        m_opening = true;
        MetaGameClient::Instance().SendOpenTierGachaRequest(
            *this, [this](const std::optional<ItemList>& items) { OpenBox(items); });
        return;
    }
    PreviewPopup->Init();
    MainMenuManager::Instance()->OpenPopup(*PreviewPopup);
}

void GachaBoxProgressBar::OpenBox(const std::optional<ItemList>& items) {
    // Cleared before the answer is looked at, so that a failed request leaves the bar ready for
    // another tap.
    m_opening = false;
    if (!items) {
        return;
    }
    const TierData& tier = PlayerTierData(false);
    MainMenuManager& menu = *MainMenuManager::Instance();
    // CurrentMenu is read before ChangeMenu, so the reveal returns to the page the player was on
    // and not to itself.
    ChestOpeningPopup->Init(items, tier.GachaBox, *menu.CurrentMenu(), true);
    OrvaneSession::SendAnalytics("Gacha opened", {{"Gacha type", "Tier " + tier.UniqueId}});
    menu.ChangeMenu(*ChestOpeningPopup);
}

} // namespace tussel
