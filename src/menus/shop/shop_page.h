#pragma once

/// The shop: the player's coins and gems, the two free boxes and the token offers. A free box follows the backend's
/// countdown for it; a ready one opens through the backend and shows what it gave on the reveal. Only one box of the
/// shop opens at a time, and a box asks once however often it is tapped.

#include "app/pages/main_menu_page.h"
#include "backend/protocol/values.h"
#include "backend/timers.h"
#include "base/subscription.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

class ChestOpenPage;
class ScrollView;
class ShopPage;

class GachaBox final : public Component {
public:
    /// The names are what analytics hear.
    enum class GachaBoxType { Daily, Video };
    enum class State { NoConnection, Active, Inactive };

    WeakHandle<tussel::ShopPage> Shop;
    GachaBoxType BoxType = GachaBoxType::Daily;
    WeakHandle<ChestOpenPage> ChestOpeningPopup;
    Sprite GachaBoxSprite;
    WeakHandle<Image> BackgroundImage;
    Sprite ReadyBG;
    Sprite NotReadyBG;
    WeakHandle<SceneObject> ReadyRoundBox;
    WeakHandle<SceneObject> NotReadyRoundBox;
    WeakHandle<SceneObject> NoConnectionRoundBox;
    WeakHandle<Label> ClockText;
    WeakHandle<SceneObject> Notification;

    void UpdateAvailability() const;
    /// Ready to open, by the backend's last word.
    bool IsActive() const;
    void OnClick();
    State CurrentState() const { return m_state; }

private:
    /// On waking rather than starting, since the sidebar asks about the boxes before the shop is first shown.
    void OnWake() override;
    void OnUpdate() override { UpdateState(); }

    const GachaTimer& Timer() const;
    void UpdateState();
    void ShowState() const;
    void OpenBox(const std::optional<ItemList>& items);

    bool m_opening = false;
    State m_state = State::NoConnection;
};

class ShopPage final : public MainMenuPage {
public:
    WeakHandle<GachaBox> DailyGacha;
    WeakHandle<GachaBox> AdGacha;
    WeakHandle<Label> SoftCurrencyText;
    WeakHandle<Label> HardCurrencyText;
    WeakHandle<ScrollView> ShopScrollRect;

    /// Either free box is ready. Read by the sidebar every frame.
    bool HasFreeActiveGachaBox() const;
    /// Claims the shop's one opening: false while another box is being opened.
    bool OpenBox();
    void BoxHasBeenOpened() { m_boxIsBeingOpened = false; }
    void BuyItemWithHardCurrency() const;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnInventoryUpdated() const;

    bool m_boxIsBeingOpened = false;
    Subscription m_inventoryUpdated;
};

} // namespace tussel
