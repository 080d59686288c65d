#pragma once

/// The lobby's way to the tier box. Keys fill the bar toward the box's price in keys; short of it, a tap previews
/// the box of the player's tier, and once it is reached the bar reads "OPEN" with how many boxes the keys would pay
/// for, and a tap opens one through the backend and shows what it gave.

#include "app/popups/popup_view.h"
#include "backend/protocol/values.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/tier_collection.h"

namespace tussel {

class ChestBoxItem;
class ChestOpenPage;
class ProgressBar;

/// What the tier box can hold, for the tier the player is in.
class ChestPreviewPopup final : public PopupView {
public:
    TemplateOf<ChestBoxItem> ItemCardView;
    WeakHandle<SceneObject> GridLayout;
    WeakHandle<Label> CoinCountText;
    WeakHandle<Label> CardCountText;
    WeakHandle<Image> BoxIcon;
    WeakHandle<Image> LeagueGradient;
    WeakHandle<Label> BoxLeagueName;
    WeakHandle<Label> BoxEndingName;

    void Init();
};

class GachaBoxProgressBar final : public Component {
public:
    static constexpr const char* COMPLETED_TITLE = "OPEN";

    WeakHandle<tussel::ProgressBar> ProgressBar;
    WeakHandle<SceneObject> InProgressImage;
    WeakHandle<SceneObject> CompletedImage;
    WeakHandle<SceneObject> NotificationImage;
    WeakHandle<Label> NotificationCount;
    WeakHandle<Label> Title;
    WeakHandle<tussel::ChestPreviewPopup> PreviewPopup;
    WeakHandle<ChestOpenPage> ChestOpeningPopup;
    WeakHandle<Image> GachaBoxImage;
    /// The lobby holds a tier-up back until it has been celebrated; till then the box is the old tier's, as the
    /// lobby's emblem is. The lobby's entry has already taken the tier-up off the backend's list by then.
    bool TierUpNotYetShown = false;

    void SetProgress(int currentProgress, int targetProgress);
    void IncreaseByAmount(int amount) { SetProgress(m_currentProgress + amount, m_targetProgress); }
    void SetInProgressState() { SetState(false); }
    void SetCompletedState(int availableBoxes);
    void OnClick();

    bool IsActive() const { return m_active; }
    bool IsOpening() const { return m_opening; }

private:
    void SetState(bool completed);
    void OpenBox(const std::optional<ItemList>& items);

    bool m_active = false;
    bool m_opening = false;
    int m_currentProgress = 0;
    int m_targetProgress = 0;
};

/// The tier a box stands for: the player's, or the one before it, clamped to the catalog.
const TierData& PlayerTierData(bool beforeTierUp);

} // namespace tussel
