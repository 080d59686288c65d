/*
 * Requests the leaderboard and builds its rows from the reply. Each request clears the old rows,
 * shows the waiting indicator and takes a new number, and a reply is handled only if its number is
 * still the latest. A failed reply leads, after a delay, back into SendLeaderboardRequest, so a
 * retry follows the same path as a first visit.
 */
#include "menus/leaderboards/leaderboards_page.h"

#include "backend/meta_game_client.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/catalog/avatar_collection.h"
#include "menus/widgets/transform_category.h"

namespace tussel {
namespace {

constexpr float RETRY_DELAY = 1;

} // namespace

void LeaderboardsInstance::Setup(const std::string& playerName, const Sprite& icon, int placement,
                                 std::int64_t trophies, bool isLocalPlayer) {
    Name->Text = playerName;
    PlayerIcon->Source = icon;
    // Only negative places are replaced: -1 reads "N/A", while 0 is printed as "0".
    Placement->Text = placement < 0 ? "N/A" : std::to_string(placement);
    Trophies->Text = std::to_string(trophies);
    PlacementBG->Tint = isLocalPlayer ? OwnPlacementColor : OpponentPlacementColor;
    PlayerInfoBG->Tint = isLocalPlayer ? OwnPlayerInfoColor : OpponentPlayerInfoColor;
}

void LeaderboardsPage::Clear() const {
    TransformCategory::DestroyChildren(*LocalPlayerStatsParent);
    TransformCategory::DestroyChildren(*ScrollViewContentParent);
}

void LeaderboardsPage::SendLeaderboardRequest() {
    Clear();
    ScrollRect->SetNormalizedPosition(0, 0);
    ScrollRect->SetNormalizedPosition(1, 1);
    WaitingIndicator->SetActive(true);
    // The callback keeps its own copy of the number. If request 1 is still out when a new visit
    // sends request 2, the reply to 1 finds 2 here and is dropped, whichever arrives first.
    const int request = ++m_latestRequest;
    MetaGameClient::Instance().SendLeaderboardRequest(
        *this,
        [this, request](const std::optional<std::vector<LeaderboardInfo>>& topPlayers, const LeaderboardInfo& myInfo) {
            if (request == m_latestRequest) {
                HandleServerResponse(topPlayers, myInfo);
            }
        });
}

void LeaderboardsPage::HandleServerResponse(const std::optional<std::vector<LeaderboardInfo>>& topPlayers,
                                            const LeaderboardInfo& myInfo) {
    // A reply that finds the page put away starts no retry: the routine would not run on it.
    if (!topPlayers) {
        if (Owner().IsActiveInScene()) {
            StartRoutine(SendLeaderboardRequestAfterTimeout());
        }
        // Returning before the indicator is switched off keeps it visible between tries.
        return;
    }
    WaitingIndicator->SetActive(false);
    bool listed = false;
    for (const LeaderboardInfo& entry : *topPlayers) {
        // Matched by user id, since two players may share a name.
        const bool local = entry.user.uid.id == myInfo.user.uid.id;
        AddRow(*ScrollViewContentParent, entry, local);
        if (local) {
            AddRow(*LocalPlayerStatsParent, entry, true);
            listed = true;
        }
    }
    if (!listed) {
        // A player outside the top list still gets a row of their own, built from myInfo. A listed
        // player's row uses the list's entry instead, so both of their rows agree.
        AddRow(*LocalPlayerStatsParent, myInfo, true);
    }
}

void LeaderboardsPage::AddRow(SceneObject& parent, const LeaderboardInfo& info, bool isLocalPlayer) const {
    LeaderboardsInstance& row = parent.Instantiate(LeaderboardsInstanceView);
    // Avatars in the reply count from 1 and the collection is indexed from 0, so avatar 3 asks for
    // index 2.
    row.Setup(info.user.userName, AvatarCollection::Current().GetAvatar(info.user.avatar - 1), info.place,
              info.trophycount, isLocalPlayer);
    // Switched on after Setup, so the row is filled by the time it is shown.
    row.Owner().SetActive(true);
}

// There is no limit on tries: each failure while the page is shown starts this routine once more,
// one RETRY_DELAY in seconds after the last.
Routine LeaderboardsPage::SendLeaderboardRequestAfterTimeout() {
    co_await Wait::Seconds(RETRY_DELAY);
    SendLeaderboardRequest();
}

} // namespace tussel
