#pragma once

/// The backend's top players, with the player's own row kept apart, and also in the list when the player is among
/// them. The list is asked for afresh on every visit, and again each second while it fails and the page is shown.

#include "app/pages/main_menu_page.h"
#include "backend/protocol/values.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

class ScrollView;

class LeaderboardsInstance final : public Component {
public:
    WeakHandle<Label> Placement;
    WeakHandle<Label> Trophies;
    WeakHandle<Label> Name;
    WeakHandle<Image> PlayerIcon;
    WeakHandle<Image> PlacementBG;
    WeakHandle<Image> PlayerInfoBG;
    Color OwnPlacementColor;
    Color OpponentPlacementColor;
    Color OwnPlayerInfoColor;
    Color OpponentPlayerInfoColor;

    /// A negative place reads "N/A".
    void Setup(const std::string& playerName, const Sprite& icon, int placement, std::int64_t trophies,
               bool isLocalPlayer);
};

class LeaderboardsPage final : public MainMenuPage {
public:
    TemplateOf<LeaderboardsInstance> LeaderboardsInstanceView;
    WeakHandle<ScrollView> ScrollRect;
    WeakHandle<SceneObject> ScrollViewContentParent;
    WeakHandle<SceneObject> LocalPlayerStatsParent;
    /// Shown while a request is out and nothing has come back yet.
    WeakHandle<SceneObject> WaitingIndicator;

private:
    void OnEnter() override { SendLeaderboardRequest(); }

    void SendLeaderboardRequest();
    void HandleServerResponse(const std::optional<std::vector<LeaderboardInfo>>& topPlayers,
                              const LeaderboardInfo& myInfo);
    Routine SendLeaderboardRequestAfterTimeout();
    void Clear() const;
    void AddRow(SceneObject& parent, const LeaderboardInfo& info, bool isLocalPlayer) const;

    /// Only the reply to the latest request counts: one from an earlier visit would build the rows again.
    int m_latestRequest = 0;
};

} // namespace tussel
