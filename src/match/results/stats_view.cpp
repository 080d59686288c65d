/*
 * Builds the page of cards shown after a match and reports the match to analytics. Init sorts the
 * characters and makes a card for each; TakePortrait then poses the character's view before the
 * camera of the same position, and StatsCard::Init fills the card from the simulation's current
 * frame. The cameras draw later, in the routine that OnEnable starts, into textures the cards
 * already hold. Init must run before the page is entered or left, since the analytics and the
 * rewards page both take the first sorted handle as the local player.
 */
#include "match/results/stats_view.h"

#include "app/session/orvane_session.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "match/results/number_text.h"
#include "match/results/results_collector.h"
#include "match/results/rewards_view.h"
#include "match/runner/loadout.h"
#include "match/runner/local_team_first.h"
#include "match/runner/match_stats.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/item_catalog.h"
#include "sim/state/frame.h"
#include "sim/state/records/game_modes.h"
#include "view/characters/character_actions.h"

namespace tussel {
namespace {

using StatType = GameModeData::StatType;

const StatsTracker* TrackerOf(const Character& character) {
    Frame* frame = SimUtil::CurrentFrame();
    return frame ? frame->GetStatsTracker(EntityRefStatsTracker(character.Fields.StatsTracker)) : nullptr;
}

/// What the coin mode says the character holds; 0 in every other mode.
int CoinsOf(const Character& character) {
    Frame* frame = SimUtil::CurrentFrame();
    if (!frame) {
        return 0;
    }
    // The body returns on its first pass, so the first coin mode found decides. Counts are keyed
    // by the character's entity index, and a character without an entry has 0.
    for (const ArenaGameMode& mode : frame->GetAllArenaGameModes()) {
        const int index = character.EntityIndex();
        return mode.Fields.CoinCounts.Contains(index) ? mode.Fields.CoinCounts[index] : 0;
    }
    return 0;
}

// A value of 0 gets no sign: 7 coins dropped give a row that starts with "-", while 0 dropped
// gives the bare number.
StatsView::Stat Signed(std::string label, const char* prefix, int value) {
    return {std::move(label), NumberText(static_cast<float>(value)), value > 0 ? prefix : ""};
}

} // namespace

std::optional<StatsView::Stat> StatsView::StatFor(StatType type, const StatsTrackerFields& tracker, int coins) {
    const auto number = [](auto value) { return NumberText(static_cast<float>(value)); };
    switch (type) {
    case StatType::Kills: return Stat{"KILLS", number(tracker.Kills)};
    case StatType::Deaths: return Stat{"KOs", number(tracker.Deaths)};
    case StatType::DamageDealt: return Stat{"DAMAGE DEALT", NumberText(tracker.DamageDealt.ToFloat())};
    case StatType::DamageTaken: return Stat{"DAMAGE TAKEN", NumberText(tracker.DamageTaken.ToFloat())};
    case StatType::ArenaCoins: return Stat{"COINS", number(coins)};
    case StatType::MaxCoinsCollected: return Signed("MAX COINS COLLECTED", "+", tracker.MaxCoinsCollected);
    case StatType::CoinsDropped: return Signed("COINS DROPPED", "-", tracker.CoinsDropped);
    case StatType::Goals: return Stat{"GOALS", number(tracker.Goals)};
    case StatType::ApplesCarriedToHatch: return Stat{"GEMS CARRIED", number(tracker.GemsCarriedToHatch)};
    case StatType::ApplesScoredWithButton: return Stat{"GEMS SCORED", number(tracker.GemsScoredWithButton)};
    }
    return std::nullopt;
}

void StatsCard::SetBackgroundColor(Color color) {
    CharacterBackground->Tint = color;
}

// Fills the card in stages. Without a character or tracker in the frame it changes nothing, so the
// card keeps the template's look; without a mode it still sets colour and portrait but leaves the
// rows and the result alone.
void StatsCard::Init(EntityHandle handle, std::shared_ptr<Texture> portrait, const GameModeData* mode, WinState state,
                     bool friendly) {
    const Character* character = SimUtil::GetCharacter(EntityRefCharacter(handle));
    const StatsTracker* tracker = character ? TrackerOf(*character) : nullptr;
    if (!character || !tracker) {
        return;
    }
    SetBackgroundColor(state == WinState::Win ? WinColor : DefeatColor);
    if (PlayerInformations* players = PlayerInformations::Instance()) {
        Name->Text = players->GetPlayerName(EntityRefCharacter(handle));
    }
    CharacterImage->Owner().SetActive(true);
    CharacterImage->Source = std::move(portrait);
    if (!mode) {
        return;
    }
    const int coins = CoinsOf(*character);
    for (std::size_t i = 0; i < mode->VisibleStats.size(); ++i) {
        const std::optional<StatsView::Stat> stat = StatsView::StatFor(mode->VisibleStats[i], tracker->Fields, coins);
        if (!stat) {
            continue;
        }
        // The position in VisibleStats picks the slot: 0 to 3 are the four rows, 4 is the result
        // box. A skipped type leaves its slot untouched and later ones do not move up; a sixth
        // entry would overwrite the result.
        if (i < StatKeys.size()) {
            StatKeys[i]->Text = stat->Label;
            StatValues[i]->Text = stat->RowText();
        } else {
            ResultIcon->Source = friendly ? mode->LocalTeamScoreIcon : mode->OppositeTeamScoreIcon;
            ResultValue->Text = stat->Value;
        }
    }
}

// Take A and C in team 1 with the local player L, and B and D in team 2, given as A, L, B, C, D.
// Mates fill from the front and the others from the back, so the result is L, A, C, D, B.
std::vector<EntityHandle> StatsView::SortCharactersByLocalPlayerAndTeams(const std::vector<EntityHandle>& characters) {
    const auto local = std::ranges::find_if(characters, [](EntityHandle handle) {
        const Character* character = SimUtil::GetCharacter(EntityRefCharacter(handle));
        return character && SimUtil::IsFirstLocalPlayer(character->Fields.Player);
    });
    if (local == characters.end()) {
        Log::Warning("Local character was NOT found after game ended.");
        return characters;
    }
    return LocalTeamFirst(characters, local, [](EntityHandle handle) -> std::optional<int> {
        const Character* character = SimUtil::GetCharacter(EntityRefCharacter(handle));
        return character ? std::optional(character->Fields.TeamId) : std::nullopt;
    });
}

void StatsView::Init(const GameModeData* mode, const std::vector<EntityHandle>& characters,
                     const std::vector<CharacterActions*>& views) {
    m_gameModeData = mode;
    m_sortedCharacterEntityRefs = SortCharactersByLocalPlayerAndTeams(characters);
    // The mode and the order are stored before this test because the analytics and the hand-over
    // to the rewards page read them even when no card can be built.
    if (!HorizontalLayout || !StatsCardView) {
        return;
    }
    HorizontalLayout->DestroyChildren();
    const Character* first = m_sortedCharacterEntityRefs.empty()
                                 ? nullptr
                                 : SimUtil::GetCharacter(EntityRefCharacter(m_sortedCharacterEntityRefs.front()));
    // The front entry is the local player whenever one was found. Its team decides which cards
    // count as friendly, and so which of the mode's two score icons each shows.
    const int localTeam = first ? first->Fields.TeamId : 0;
    for (int position = 0; position < static_cast<int>(m_sortedCharacterEntityRefs.size()); ++position) {
        const EntityHandle handle = m_sortedCharacterEntityRefs[position];
        StatsCard& card = HorizontalLayout->Instantiate(StatsCardView, "card");
        card.Owner().SetActive(true);
        const auto view = std::ranges::find_if(views, [&](const CharacterActions* actions) {
            return actions && EntityHandle(actions->EntityRef()) == handle;
        });
        // The card already exists here, so a character without a view keeps its place in the row
        // with an unfilled card.
        if (view == views.end()) {
            continue;
        }
        (*view)->Owner().SetLocalScale(PORTRAIT_SCALE);
        const Character* character = SimUtil::GetCharacter(EntityRefCharacter(handle));
        const StatsTracker* tracker = character ? TrackerOf(*character) : nullptr;
        if (!character || !tracker) {
            Log::Error("Failed to find player in frame!");
            continue;
        }
        const WinState state = tracker->Fields.WinningState;
        TakePortrait(position, **view, state);
        // Camera and card share the position, which pairs each card with the texture its own
        // camera draws. Past the last camera the card gets a null portrait.
        const Camera* camera =
            position < static_cast<int>(PortraitCameras.size()) ? PortraitCameras[position].Get() : nullptr;
        card.Init(handle, camera ? camera->TargetTexture : nullptr, mode, state, character->Fields.TeamId == localTeam);
    }
}

void StatsView::TakePortrait(int position, CharacterActions& view, WinState state) {
    SceneObject& object = view.Owner();
    // The turn and the move come before the camera is placed, because the head's world position
    // depends on both.
    object.SetLocalRotation(FromEuler({0, state == WinState::Win ? WIN_TURN : DEFEAT_TURN, 0}));
    // Apart, so that no portrait shows a neighbour.
    const Vector3 place = object.LocalPosition();
    // Doubling x doubles the gaps: views at 1 and 2 go to 2 and 4. It starts from the current
    // position, so a second call would spread them again.
    object.SetLocalPosition({place.x * 2, place.y, place.z});
    if (position >= static_cast<int>(PortraitCameras.size()) || !PortraitCameras[position]) {
        return;
    }
    const SceneObject* head = object.FindDescendant("Skeleton_HeadAttachment");
    Camera& camera = *PortraitCameras[position];
    camera.Owner().SetActive(true);
    // The offset is along world axes, so the view's turn does not swing the camera around it.
    // Without a head attachment the object's own position serves.
    camera.Owner().SetPosition((head ? head->Position() : object.Position()) + Vector3(-0.05f, -0.145f, -1));
}

void StatsView::OnEnable() {
    // Each portrait is a still: its camera draws one frame.
    StartRoutine([this]() -> Routine {
        // TakePortrait switches the cameras on, so waiting for the end of the frame lets this
        // single pass cover those activated earlier in the same frame.
        co_await Wait::EndOfFrame();
        for (const WeakHandle<Camera>& camera : PortraitCameras) {
            if (camera && camera->Owner().IsActive()) {
                // Frames that nobody looks at may go undrawn.
                camera->Render();
                camera->Owner().SetActive(false);
            }
        }
    });
}

void StatsView::OnPageEnter() {
    SendMatchEndAnalyticEvent();
}

void StatsView::OnPageExit() {
    if (Rewards) {
        Rewards->Init(m_sortedCharacterEntityRefs.empty() ? EntityHandle{} : m_sortedCharacterEntityRefs.front());
    }
}

void StatsView::SendMatchEndAnalyticEvent() const {
    const Character* first = m_sortedCharacterEntityRefs.empty()
                                 ? nullptr
                                 : SimUtil::GetCharacter(EntityRefCharacter(m_sortedCharacterEntityRefs.front()));
    const StatsTracker* tracker = first ? TrackerOf(*first) : nullptr;
    const MatchStats* stats = World::Current().Find<MatchStats>();
    const auto average = [stats](MatchStats::SampleType type) {
        // Without MatchStats this gives "0.0"; with one that took no sample it gives "-1.0".
        return fmt::format("{:.1f}", stats ? stats->GetAverageSample(type) : 0.0f);
    };
    // An empty first card gives empty values.
    AnalyticsParameters parameters =
        MatchAnalyticsParameters(m_gameModeData && !m_gameModeData->Name.empty() ? m_gameModeData->Name : "Not Found");
    parameters.merge(AnalyticsParameters{
        {"Winning state",
         tracker ? std::string(ResultsCollector::WinStateName(tracker->Fields.WinningState)) : std::string()},
        {"Kills", tracker ? std::to_string(tracker->Fields.Kills) : std::string()},
        {"Deaths", tracker ? std::to_string(tracker->Fields.Deaths) : std::string()},
        {"Average FPS", average(MatchStats::SampleType::FPS)},
        {"Average Ping", average(MatchStats::SampleType::Ping)}});
    OrvaneSession::SendAnalytics("Match ended", std::move(parameters));
}

} // namespace tussel
