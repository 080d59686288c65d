/*
 * Shows who is in the match while the map loads, then starts the simulation and hands over to item
 * selection. SetGameMode comes first, since its team count sets the card layout.
 * ActivateMatchLoadingView then builds the cards and, in passing, finds the lowest player level
 * and the local team. StartLoading begins the map load, after which OnUpdate goes through its
 * stages: minimum showing time, end of the load, readiness of the others, StartGame. StartGame
 * uses the level and team left behind by the card building.
 */
#include "match/loading/match_loading_page.h"

#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/digest.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/row_layout.h"
#include "lockstep/assets/asset_resolver.h"
#include "lockstep/navigation/sim_map.h"
#include "match/bots/bot_settings.h"
#include "match/loading/item_selection.h"
#include "match/relay/relay_connection_helper.h"
#include "match/runner/local_team_first.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/widgets/face_versus_manager.h"
#include "sim/state/characters/character_spec.h"

namespace tussel {
namespace {

// Seconds between StartLoading and the scene load, which give the page time to be drawn first.
constexpr float MAP_LOAD_DELAY = 0.1f;
// The simulation is started with this many players, however many real ones there are; it also sets
// how many bots fill up.
constexpr int SEATS = 4;

// The list starts at one team and its last value covers larger counts: {24, 18} gives 24 for 1
// team and 18 for 2 or 5. The empty list is handled first because the clamp needs at least one
// valid index.
float ByTeamCount(const std::vector<float>& values, int teamCount) {
    return values.empty() ? 0 : values[std::clamp(teamCount - 1, 0, static_cast<int>(values.size()) - 1)];
}

} // namespace

void PlayerReadyExtension::SetReady() {
    // The flag is a property of the relay player, which is how EveryoneIsReady on the other
    // devices gets to see it.
    RelayNetwork::Client().SetLocalPlayerProperties({{PLAYER_READY_PROP, true}});
}

bool PlayerReadyExtension::IsReady(const RelayPlayer& player) {
    return IsPropertyTrue(player.Properties, PLAYER_READY_PROP);
}

// The handles are used without a test, so the card template has to provide all five parts.
void MatchLoadingCharacterCard::InitializeCard(const Sprite& characterImage, int level, const std::string& name,
                                               bool localCharacter, Color background) {
    BackgroundImage->Tint = background;
    CharacterImage->Source = characterImage;
    Level->Text = std::to_string(level);
    Name->Text = name;
    LocalCharacterIndicator->SetActive(localCharacter);
}

void MatchLoadingPage::OnAttach() {
    // The newest page wins. The earlier one has to be looked up before BecomeInstance, which makes
    // Instance() return this page.
    if (MatchLoadingPage* earlier = Instance(); earlier && earlier != this) {
        earlier->Owner().Destroy();
    }
    BecomeInstance();
}

void MatchLoadingPage::OnWake() {
    // The page starts the scene change itself and still has to run OnUpdate after it, so it moves
    // out of the scene that is being replaced.
    Owner().SetParent(World::Current().Kept());
    ApplicationState::Instance().MatchLoadingView = *this;
    if (ViewCamera) {
        // The page's camera stays off until StartLoading turns it on.
        ViewCamera->Owner().SetActive(false);
    }
}

void MatchLoadingPage::SetGameMode(const GameModeData& mode) {
    if (ModeNameText) {
        ModeNameText->Text = ToUpper(mode.Name);
    }
    if (GameModeIcon) {
        GameModeIcon->Source = mode.Icon;
    }
    if (FaceVersus) {
        FaceVersus->Init(mode);
    }
    // A mode that lists no teams counts as one team, which keeps the count valid for the layout
    // lists.
    m_teamCount = std::max(1, static_cast<int>(mode.TeamSizes.size()));
}

void MatchLoadingPage::ActivateMatchLoadingView() {
    Owner().SetActive(true);
    if (ViewParent) {
        ViewParent->SetActive(true);
    }
    SetCharacterCards();
}

void MatchLoadingPage::StartLoading(SimRunner::StartParameters startParameters, BattleType battleType,
                                    int realPlayerCount) {
    m_battleType = battleType;
    m_startParameters = std::move(startParameters);
    if (ViewCamera) {
        ViewCamera->Owner().SetActive(true);
    }
    const bool local = ApplicationState::Instance().IsLocalMatch();
    const bool runsBots = CloudConfig::Data().ClientSideBots && RelayNetwork::Client().IsMasterClient();
    // Only the master client plays the bots, so no seat is played by two devices. With 3 real
    // players it takes 1 bot, with 4 none, and a count above the seats is held at 0. The other
    // devices and local matches pass on 0.
    m_myBotCount = !local && runsBots ? std::max(0, SEATS - realPlayerCount) : 0;
    if (local) {
        // A local match moves on as soon as the map has loaded.
        m_minShowTimer = 0;
    }
    // Set before the delay, so the minimum showing time already runs while the routine waits.
    m_mapLoadDue = true;
    StartRoutine([this]() -> Routine {
        co_await Wait::Seconds(MAP_LOAD_DELAY);
        const SimMap* map = AssetResolver::Find<SimMap>(m_startParameters.RuntimeConfig.Map.Guid);
        // Without a map there is no load operation, and OnUpdate does not get past its loading
        // stage.
        if (!map) {
            Log::Error("The match names no map that the content has.");
            co_return;
        }
        m_mapLoadOperation = World::Current().LoadScene(map->Scene);
    });
}

void MatchLoadingPage::OnUpdate() {
    if (m_matchLoadingFinished || !m_mapLoadDue) {
        return;
    }
    // Counts down in every stage until the game starts; only the test below looks at it, and
    // values below zero do no harm there.
    m_minShowTimer -= Time::Delta();
    const bool local = ApplicationState::Instance().IsLocalMatch();
    // Both the minimum time and an existing load operation are needed. Until the delayed routine
    // has created the operation, control falls through to the waiting test and returns there.
    if (m_minShowTimer <= 0 && m_mapLoadOperation) {
        if (!m_mapLoadOperation->IsDone()) {
            return;
        }
        if (!local) {
            // Readiness is announced only after the map is in, so the others do not start while
            // this device is still loading.
            PlayerReadyExtension::SetReady();
        }
        // Dropping the operation closes the loading stage for good, and the flag opens the next
        // one. The start itself is tried from the next update on.
        m_mapLoadOperation.reset();
        m_waitingForOtherPlayers = true;
        return;
    }
    if (!m_waitingForOtherPlayers) {
        return;
    }
    if (!local) {
        // After a drop there is no room to start in: the watchdog brings the room back first.
        if (!RelayNetwork::Client().IsInRoom()) {
            return;
        }
        const RelayConnectionHelper* relay = RelayConnectionHelper::Instance();
        // The relay helper can order the start, which then does not wait for players who have not
        // reported ready.
        if (!(relay && relay->ShouldStartGame) && !EveryoneIsReady()) {
            return;
        }
    }
    StartGame();
    m_waitingForOtherPlayers = false;
}

// Reads the room without a test, so it may only be called inside a room; OnUpdate checks that just
// before.
bool MatchLoadingPage::EveryoneIsReady() const {
    const RelayRoom* room = RelayNetwork::Client().Room();
    return std::ranges::all_of(room->Players,
                               [](const RelayPlayer& player) { return PlayerReadyExtension::IsReady(player); });
}

// Both thresholds are inclusive. With 5 for medium and 10 for hard, level 4 gives Easy, 5 to 9
// give Medium and 10 gives Hard. Hard is tested first and so wins if the thresholds overlap.
BotDifficulty MatchLoadingPage::DifficultyFor(int minPlayerLevel, int levelForMedium, int levelForHard) {
    if (minPlayerLevel >= levelForHard) {
        return BotDifficulty::Hard;
    }
    return minPlayerLevel < levelForMedium ? BotDifficulty::Easy : BotDifficulty::Medium;
}

void MatchLoadingPage::StartGame() {
    BotDifficulty difficulty = BotDifficulty::Easy;
    // Local matches stay at Easy and do not consult the AI asset for it.
    if (ApplicationState::Instance().IsLocalMatch()) {
        Log::Info("Setting default difficulty for bots to EASY (local game).");
    } else {
        const AI& ai = BotSettings();
        // The weakest player sets the difficulty for the whole match. SetCharacterCards has to
        // have run by now, since it finds that level.
        difficulty = DifficultyFor(m_minPlayerLevel, ai.PlayerLevelForMedium, ai.PlayerLevelForHard);
        Log::Info("Setting default difficulty for bots to {} (Player level: {}).", ToUpper(EnumName(difficulty)),
                  m_minPlayerLevel);
    }
    SimUtil::StartGame({.ClientId = NewGuid(),
                        .PlayerCount = SEATS,
                        .StartParams = m_startParameters,
                        .BattleType = m_battleType,
                        .BotDifficulty = difficulty},
                       m_myBotCount);
    // Stops OnUpdate from doing anything more, so the game is started once.
    m_matchLoadingFinished = true;
    if (PageObject) {
        PageObject->SetActive(false);
    }
    if (ItemSelectionView) {
        // The view is activated before it is set up, and its character list and team count were
        // already handed over by SetCharacterCards.
        ItemSelectionView->Owner().SetActive(true);
        ItemSelectionView->SetupItemSelection();
    }
    if (PlayerInformations* players = PlayerInformations::Instance()) {
        // ItemSelection reads this team id when it sends the records of a network match.
        players->LocalPlayerTeamId = m_localPlayerTeamId;
    }
}

void MatchLoadingPage::SetCharacterCards() {
    if (!CharacterCardParent) {
        return;
    }
    SceneObject& parent = CharacterCardParent->Owner();
    // Removing the old cards first allows the row to be built again.
    parent.DestroyChildren();
    CharacterCardParent->Flow.Spacing = ByTeamCount(SpacingPerTeamCount, m_teamCount);
    const bool local = ApplicationState::Instance().IsLocalMatch();
    std::vector<CharacterInformation> entries = SortCharacters(local ? GetLocalCharacters() : GetCharacters());
    if (ItemSelectionView) {
        // Item selection gets the sorted list, so its portraits stand in the same order as these
        // cards.
        ItemSelectionView->CharacterInformations = entries;
        ItemSelectionView->SetTeamCount(m_teamCount);
    }
    // Starts at the largest int so that the first entry replaces it: levels 7, 3, 9 end with 3.
    m_minPlayerLevel = std::numeric_limits<int>::max();
    Color color = FriendlyColor;
    int previousTeam = -1;
    for (const CharacterInformation& entry : entries) {
        m_minPlayerLevel = std::min(m_minPlayerLevel, entry.Level);
        // Works on neighbours, so it needs the grouping that SortCharacters provides. Teams 0, 0,
        // 1, 1 get one "vs", before the third card, and the cards from there on take the enemy
        // colour. The -1 keeps a "vs" from appearing before the first card.
        if (previousTeam != -1 && previousTeam != entry.TeamId && VsTextView) {
            RectTransform& vs = parent.Instantiate(VsTextView, "vs");
            // Only the width follows the team count; the template's height is kept.
            vs.SetSizeDelta({ByTeamCount(VsTextObjectSizePerTeamCount, m_teamCount), vs.SizeDelta().y});
            if (Label* label = vs.Owner().Find<Label>()) {
                label->Format.Size = ByTeamCount(VsTextFontSizePerTeamCount, m_teamCount);
            }
            color = EnemyColor;
        }
        if (CharacterCardView) {
            parent.Instantiate(CharacterCardView, "card")
                .InitializeCard(entry.Icon, entry.Level, entry.Name, entry.IsLocalCharacter, color);
        }
        previousTeam = entry.TeamId;
    }
}

std::vector<MatchLoadingPage::CharacterInformation> MatchLoadingPage::GetCharacters() {
    const MetaGameClient& backend = MetaGameClient::Instance();
    std::vector<CharacterInformation> entries;
    for (const BattleQueueInfo& player : backend.BattlePlayers()) {
        // A character that the configuration does not know becomes an empty id, and the card is
        // still made.
        const std::string characterId =
            MetaGameConfig::Instance().GetCharacterWithSubcategoryId(player.character).value_or("");
        entries.push_back(CreateCharacterInformation(player.number, player.user.uid.id, player.user.userName,
                                                     characterId, player.team, player.characterLevel,
                                                     player.user.uid.id == backend.PlayerId()));
    }
    return entries;
}

std::vector<MatchLoadingPage::CharacterInformation> MatchLoadingPage::GetLocalCharacters() {
    const MetaGameClient& backend = MetaGameClient::Instance();
    // The setting holds the id without its prefix, while the catalog comparison and the level
    // lookup use the full form: "Knight" becomes "Character_Knight".
    const std::string characterId = "Character_" + UserSettings::Get(Setting::SELECTED_CHARACTER);
    return {CreateCharacterInformation(LOCAL_CARD_NUMERIC_ID, backend.PlayerId(), backend.PlayerName(), characterId, 0,
                                       InventoryHelpers::GetItemLevel(characterId), true)};
}

// Also has a side effect: the local player's entry stores its team in the page, and StartGame
// later passes that on.
MatchLoadingPage::CharacterInformation MatchLoadingPage::CreateCharacterInformation(int numericId, std::string playerId,
                                                                                    std::string name,
                                                                                    const std::string& characterId,
                                                                                    int team, int level, bool local) {
    CharacterInformation entry{.PlayerId = std::move(playerId),
                               .UniquePlayerNumericId = numericId,
                               .Level = level,
                               .Name = std::move(name),
                               .IsLocalCharacter = local,
                               .TeamId = team};
    // A character that the catalog lacks gets a card without a picture.
    for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
        // A character whose settings cannot be resolved is skipped, and the search goes on.
        const CharacterSpec* spec = character.CharacterSpec.Settings();
        if (spec && spec->CharacterId == characterId) {
            entry.Icon = character.Icon;
            entry.RoundIcon = character.RoundIcon;
            break;
        }
    }
    if (local) {
        m_localPlayerTeamId = team;
    }
    return entry;
}

std::vector<MatchLoadingPage::CharacterInformation>
MatchLoadingPage::SortCharacters(std::vector<CharacterInformation> entries) {
    // Puts the local player's team at the front, which is what makes the friendly colour right for
    // the first cards. If no entry is local, the search hands over the end iterator.
    return LocalTeamFirst(entries, std::ranges::find_if(entries, &CharacterInformation::IsLocalCharacter),
                          [](const CharacterInformation& entry) { return std::optional(entry.TeamId); });
}

} // namespace tussel
