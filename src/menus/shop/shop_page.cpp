/*
 * Runs the shop page and its two timed boxes. Each box compares the backend client's timer with
 * its own state every frame and redraws when the state changes. A tap passes from the box to the
 * page, which grants one claim shared by both boxes, then to the backend; the answer returns to
 * the box, which gives the claim back and starts the reveal. The page itself keeps the currency
 * texts current while it is open.
 */
#include "menus/shop/shop_page.h"

#include "app/pages/main_menu_manager.h"
#include "app/reminders/notification_manager.h"
#include "app/session/orvane_session.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/widgets/floating_text_manager.h"

namespace tussel {

// UpdateState redraws only on a change of state, so the starting state is drawn by hand first.
// Without that, a box that wakes with no connection would keep whatever the scene had switched on.
void GachaBox::OnWake() {
    m_state = State::NoConnection;
    ShowState();
    UpdateAvailability();
    UpdateState();
}

const GachaTimer& GachaBox::Timer() const {
    const MetaGameClient& client = MetaGameClient::Instance();
    return BoxType == GachaBoxType::Video ? client.VideoGachaTimer() : client.DailyGachaTimer();
}

void GachaBox::UpdateAvailability() const {
    MetaGameClient& client = MetaGameClient::Instance();
    if (BoxType == GachaBoxType::Video) {
        client.QueryVideoGachaAvailability();
    } else {
        client.QueryDailyGachaAvailability();
    }
}

bool GachaBox::IsActive() const {
    // Reads the timer and not m_state, which is only as fresh as this box's last OnWake or
    // OnUpdate.
    const GachaTimer& timer = Timer();
    return !timer.NoConnection && !timer.SecondsLeft;
}

void GachaBox::UpdateState() {
    const GachaTimer& timer = Timer();
    State state = State::Active;
    // A lost connection outranks any time left. The clock text is written outside the change check
    // below, because it has to move on while the state stays Inactive.
    if (timer.NoConnection) {
        state = State::NoConnection;
    } else if (timer.SecondsLeft) {
        state = State::Inactive;
        ClockText->Text = timer.ToString();
    }
    if (state != m_state) {
        m_state = state;
        ShowState();
    }
}

void GachaBox::ShowState() const {
    BackgroundImage->Source = m_state == State::Active ? ReadyBG : NotReadyBG;
    NoConnectionRoundBox->SetActive(m_state == State::NoConnection);
    ReadyRoundBox->SetActive(m_state == State::Active);
    NotReadyRoundBox->SetActive(m_state == State::Inactive);
    Notification->SetActive(m_state == State::Active);
}

void GachaBox::OnClick() {
    // The shop's claim must be tested last, since asking for it also takes it. Taken earlier, a
    // tap on a box that is not ready would hold the claim with no request to release it, and both
    // boxes would stay shut.
    if (m_state != State::Active || m_opening || !Shop->OpenBox()) {
        return;
    }
    m_opening = true;
    MetaGameClient& client = MetaGameClient::Instance();
    auto callback = [this](const std::optional<ItemList>& items) { OpenBox(items); };
    if (BoxType == GachaBoxType::Video) {
        client.SendOpenVideoGachaRequest(*this, std::move(callback));
    } else {
        client.SendOpenDailyGachaRequest(*this, std::move(callback));
    }
}

void GachaBox::OpenBox(const std::optional<ItemList>& items) {
    // Both locks are released before the answer is checked, so a failed request blocks neither
    // this box nor the other. The timer is queried again in either case.
    m_opening = false;
    UpdateAvailability();
    Shop->BoxHasBeenOpened();
    if (!items) {
        return;
    }
    if (NotificationManager* reminders = NotificationManager::Instance()) {
        reminders->SetupNotifications(false);
    }
    MainMenuManager& menu = *MainMenuManager::Instance();
    // The reveal goes back to wherever the player is now, which need not be the shop any more.
    ChestOpeningPopup->Init(items, GachaBoxSprite, *menu.CurrentMenu(), true);
    OrvaneSession::SendAnalytics("Gacha opened", {{"Gacha type", BoxType == GachaBoxType::Video ? "Video" : "Daily"}});
    menu.ChangeMenu(*ChestOpeningPopup);
}

bool ShopPage::HasFreeActiveGachaBox() const {
    return DailyGacha->IsActive() || AdGacha->IsActive();
}

// Whoever gets true owes a call to BoxHasBeenOpened; GachaBox makes it when the backend answers.
bool ShopPage::OpenBox() {
    if (m_boxIsBeingOpened) {
        return false;
    }
    m_boxIsBeingOpened = true;
    return true;
}

void ShopPage::BuyItemWithHardCurrency() const {
    if (FloatingTextManager* toast = FloatingTextManager::Instance()) {
        toast->ShowNewMessage("NOT ENOUGH <color=#FF2682>TOKENS</color>\nTO BUY", true);
    }
}

void ShopPage::OnEnter() {
    m_inventoryUpdated = MetaGameConfig::Instance().Inventory.OnUpdated.Add([this] { OnInventoryUpdated(); });
    // The subscription reports only later changes, so the texts are filled once by hand.
    OnInventoryUpdated();
    ShopScrollRect->SetNormalizedPosition(1, 1);
    DailyGacha->UpdateAvailability();
    AdGacha->UpdateAvailability();
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->ShowNewItemPopups();
    }
}

void ShopPage::OnExit() {
    m_inventoryUpdated = {};
}

void ShopPage::OnInventoryUpdated() const {
    SoftCurrencyText->Text = std::to_string(InventoryHelpers::GetItemCount("Coin"));
    HardCurrencyText->Text = std::to_string(InventoryHelpers::GetItemCount("Gem"));
}

} // namespace tussel
