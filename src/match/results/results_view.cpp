/*
 * Stages the podium page after a match and hands over to the statistics page when it closes.
 * SetupView walks the sorted results: the first entry picks the plates and point labels, then
 * SetCharacter stands a character's view above its plate, and the local player's entry also sets
 * the title, background, stinger and focus spot. The order matters, because characters are placed
 * by plates that must already be laid out, and the team score line needs the local team that
 * SetCharacter finds on the way.
 */
#include "match/results/results_view.h"

#include "app/audio/tussel_audio.h"
#include "app/state/user_settings.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/row_layout.h"
#include "match/results/number_text.h"
#include "match/results/stats_view.h"
#include "match/runner/map_components.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/catalog_entries.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/widgets/blur.h"
#include "sim/state/frame.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"
#include "view/hud/character_plate.h"

namespace tussel {
namespace {

// This table and the two after it are read through Index, so their order has to stay win, draw,
// lose, as in Gradients.
constexpr const char* SOLO_STRINGS[] = {ResultsView::WIN_STRING, ResultsView::DRAW_STRING, ResultsView::DEFEAT_STRING};
constexpr const char* TEAM_STRINGS[] = {ResultsView::WIN_STRING_TEAM, ResultsView::DRAW_STRING,
                                        ResultsView::DEFEAT_STRING};
constexpr const char* STINGERS[] = {"music/stingers/mus_game_win", "music/stingers/mus_game_draw",
                                    "music/stingers/mus_game_lose"};
/// How far in front of the characters' camera they stand.
constexpr float CHARACTER_DEPTH = 5;
/// Of a 1080 high screen: a character stands on its plate, not in it.
constexpr float ABOVE_PLATE = 48;

// Keeps a state outside the enum within the three entries of the tables: 5 becomes 2 and reads as
// a defeat.
int Index(WinState state) {
    return std::clamp(static_cast<int>(state), 0, 2);
}

void Show(const WeakHandle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Gives null when the layout is gone or has too few children, so callers check the result. The
// index must not be negative.
SceneObject* Child(const WeakHandle<SceneObject>& layout, int index) {
    return layout && index < layout->ChildCount() ? &layout->Child(index) : nullptr;
}

} // namespace

void CharacterNamePlate::Setup(const std::string& name, bool isLocalCharacter) {
    Background->Tint = isLocalCharacter ? LocalPlateColor : RegularPlateColor;
    Text->Tint = isLocalCharacter ? LocalTextColor : RegularTextColor;
    Text->Text = name;
}

void TeamScoreResults::Init(const Sprite& localIcon, const Sprite& oppositeIcon, float localScore,
                            float oppositeScore) {
    LocalScoreIcon->Source = localIcon;
    OppositeScoreIcon->Source = oppositeIcon;
    ScoreText->Text = NumberText(localScore) + " - " + NumberText(oppositeScore);
}

// In a team match the first two places both count as the top, so a winning pair stands at 0.87 and
// the losers behind it at 0.48. In a free-for-all only place 0 can get the winner's scale. A draw
// gives 0.6 at every place.
float ResultsView::ScaleFor(WinState state, int position, bool freeForAll) {
    if (state == WinState::Draw) {
        return DRAW_SCALE;
    }
    const bool onTop = position == 0 || (!freeForAll && position == 1);
    return state == WinState::Win && onTop ? WIN_SCALE : DEFEAT_SCALE;
}

// Place 0 gives plates 0 and 1, place 2 gives 2 and 3, and place 3 gives 3 twice. This relies on
// the sort putting the local player directly ahead of its team-mate.
std::pair<int, int> ResultsView::TeamSpotPlates(int position) {
    return {position, std::min(position + 1, POSITIONS - 1)};
}

void ResultsView::SetupView(const EventMatchEnded& event, const ResultsCollector::Results& results,
                            std::vector<CharacterActions*> characters) {
    Owner().SetActive(true);
    m_matchResultsData = results;
    m_allCharacters = std::move(characters);
    if (ResultsViewBlur) {
        ResultsViewBlur->BlurNow();
    }
    Show(ResultsCharactersRoot, true);
    m_gameModeData = TusselMapData::CurrentMode();
    // Four teams mean a free-for-all; any other count is shown as a team match. The choice does
    // not depend on the mode data, which may be null.
    m_isFreeForAllGameMode = event.Results.TeamCount == 4;
    m_firstLocalPlayerFound = false;
    m_localTeamId = 0;
    // Sized for the whole list, so entries that the loop does not reach stay as empty handles, and
    // none are left from an earlier setup.
    m_characterEntityRefs.assign(results.Characters.size(), EntityHandle{});
    for (int i = 0; i < results.PlayerCount && i < static_cast<int>(results.Characters.size()); ++i) {
        const ResultsCollector::CharacterResults& entry = results.Characters[i];
        m_characterEntityRefs[i] = entry.CharacterRef;
        // The list is sorted, so its first state tells a draw from a decided match. The layouts
        // must be chosen before any SetCharacter call, which looks up its plate in them.
        if (i == 0) {
            ChooseLayouts(entry.State, results.PlayerCount);
        }
        const auto view = std::ranges::find_if(m_allCharacters, [&](const CharacterActions* actions) {
            return actions && EntityHandle(actions->EntityRef()) == entry.CharacterRef;
        });
        // A character without a view is passed over but keeps its handle and its place, so those
        // after it do not move up.
        if (view == m_allCharacters.end()) {
            continue;
        }
        // The ring and the aiming arrow that it stood in during the match have no place on the podium.
        if (auto* plate = (*view)->Owner().FindInChildren<CharacterPlate>()) {
            plate->Owner().SetActive(false);
        }
        if (auto* visuals = (*view)->Owner().Find<CharacterVisuals>()) {
            visuals->StopBlinking();
            visuals->ChangeToMenuMaterial();
            visuals->StopSuperAbility();
            visuals->ShowPrimaryWeapon();
        }
        SetCharacter(**view, i, entry.State);
        (*view)->SetIdleAnimation();
        // The routine gets a weak handle, since the view may be gone by the time a winner's delay
        // of 0.3 seconds is over.
        StartRoutine(PlayWinAnimation(**view, entry.State, entry.State == WinState::Win ? WIN_ANIMATION_DELAY : 0));
    }
    SetupTeamScores();
}

void ResultsView::ChooseLayouts(WinState first, int playerCount) {
    const bool draw = first == WinState::Draw;
    const bool ffa = m_isFreeForAllGameMode;
    Show(FreeForAllNamePlates, !draw && ffa);
    Show(Team2vs2NamePlates, !draw && !ffa);
    Show(DrawNamePlates, draw);
    Show(PersonalPointsWithWinner, !draw && ffa);
    Show(PersonalPointsWithDraw, draw && ffa);
    // Plate and SetCharacter read the plates and labels through these two handles. In a team match
    // the points handle refers to a layout that has just been hidden.
    m_namePlates = draw ? DrawNamePlates : ffa ? FreeForAllNamePlates : Team2vs2NamePlates;
    m_personalPoints = draw ? PersonalPointsWithDraw : PersonalPointsWithWinner;
    for (int i = 0; i < POSITIONS; ++i) {
        for (SceneObject* child : {Child(m_namePlates, i), Child(m_personalPoints, i)}) {
            if (child) {
                // With three players, places 0 to 2 are switched on and place 3 is switched off.
                child->SetActive(i < playerCount);
            }
        }
    }
    // The characters are placed by the plates, which a row would only move at the end of the frame.
    for (const WeakHandle<SceneObject>& layout : {m_namePlates, m_personalPoints}) {
        // Has to follow the switching of the children and come before SetCharacter reads the
        // plates' positions.
        if (RowLayout* row = layout ? layout->Find<RowLayout>() : nullptr) {
            row->Settle();
        }
    }
}

SceneObject* ResultsView::Plate(int position) const {
    return Child(m_namePlates, position);
}

// Fills one place of the podium. Position must be below POSITIONS, because it indexes the rotation
// arrays. Without a plate or one of the cameras the character is still scaled and turned, but
// stays where it stood.
void ResultsView::SetCharacter(CharacterActions& view, int position, WinState state) {
    const Character* character = SimUtil::GetCharacter(view.EntityRef());
    if (!character) {
        Log::Error("Character not in frame! Skipping ResultsView.SetCharacter");
        return;
    }
    // The flag lets one character at most count as the local one, so title, stinger and focus spot
    // are set once per setup.
    const bool isFirstLocal = !m_firstLocalPlayerFound && SimUtil::IsFirstLocalPlayer(character->Fields.Player);
    SceneObject* plate = Plate(position);
    if (plate) {
        if (auto* nameplate = plate->Find<CharacterNamePlate>()) {
            PlayerInformations* players = PlayerInformations::Instance();
            nameplate->Setup(players ? players->GetPlayerName(view.EntityRef()) : std::string(), isFirstLocal);
        }
    }
    SceneObject& object = view.Owner();
    if (CharacterParent) {
        object.SetParent(*CharacterParent, KeepPose::World);
        object.SetLayerRecursively(OFFSTAGE_LAYER);
    }
    object.SetLocalScale(ScaleFor(state, position, m_isFreeForAllGameMode));
    if (plate && UICamera && CharactersCamera) {
        Vector3 screen = UICamera->WorldToScreen(plate->Position());
        // The lift scales with the camera's pixel height: 48 pixels at 1080, 96 at 2160.
        screen.y += ABOVE_PLATE * UICamera->PixelSize().y / 1080;
        // The depth measured from the UI camera means nothing to the other camera, so it is
        // replaced by a fixed distance before converting back.
        screen.z = CHARACTER_DEPTH;
        object.SetPosition(CharactersCamera->ScreenToWorld(screen));
    }
    // A draw takes the defeat angles. The half turn makes the character look at the camera: a
    // winner at place 0 gets 20 + 180 = 200 degrees relative to the camera's rotation.
    const auto& turns = state == WinState::Win ? CharacterRotationsWin : CharacterRotationsDefeat;
    const Quaternion facing = CharactersCamera ? CharactersCamera->Owner().Rotation() : Quaternion{};
    object.SetRotation(facing * FromEuler({0, turns[position] + 180, 0}));

    if (m_isFreeForAllGameMode) {
        if (SceneObject* points = Child(m_personalPoints, position)) {
            if (auto* label = points->FindInChildren<Label>()) {
                // The clamp keeps the team number inside the four entries of TeamScores.
                const int team = std::clamp(character->Fields.TeamId, 0, 3);
                label->Text = NumberText(m_matchResultsData.TeamScores[team]);
            }
        }
    }
    if (state == WinState::Win && view.CharacterData) {
        TusselAudio::Play(view.CharacterData->SoundCheer, &object);
    }
    if (isFirstLocal) {
        if (WinStateTitle) {
            WinStateTitle->Text = (m_isFreeForAllGameMode ? SOLO_STRINGS : TEAM_STRINGS)[Index(state)];
        }
        if (BackgroundGradient) {
            BackgroundGradient->Tint = Gradients[Index(state)];
        }
        m_firstLocalPlayerFound = true;
        // SetupTeamScores reads this after the loop; if no local player is found it stays at 0.
        m_localTeamId = character->Fields.TeamId;
        TusselAudio::PlayMusic(STINGERS[Index(state)]);
        PlaceFocusSpot(position, state);
    }
}

// Centres the spot on the local player's plate in a free-for-all, or midway between two plates in
// a team match: plates at x 200 and 400 give 300. A missing plate gives x = 0. A draw takes the
// losing width.
void ResultsView::PlaceFocusSpot(int position, WinState state) {
    if (!FocusSpot) {
        return;
    }
    FocusSpot->Owner().SetActive(true);
    const bool win = state == WinState::Win;
    float x = 0;
    float width = 0;
    if (m_isFreeForAllGameMode) {
        const SceneObject* plate = Plate(position);
        x = plate ? plate->Position().x : 0;
        width = win ? FocusSpotWidths.SoloWin : FocusSpotWidths.SoloLose;
    } else {
        const auto [first, second] = TeamSpotPlates(position);
        const SceneObject* a = Plate(first);
        const SceneObject* b = Plate(second);
        x = a && b ? (a->Position().x + b->Position().x) / 2 : 0;
        width = win ? FocusSpotWidths.DuoWin : FocusSpotWidths.DuoLose;
    }
    SceneObject& spot = FocusSpot->Owner();
    // Just x and the width change; height and the other coordinates stay as laid out.
    spot.SetPosition({x, spot.Position().y, spot.Position().z});
    FocusSpot->SetSizeDelta({width, FocusSpot->SizeDelta().y});
}

void ResultsView::SetupTeamScores() {
    if (!TeamScores) {
        return;
    }
    TeamScores->Owner().SetActive(!m_isFreeForAllGameMode);
    if (m_isFreeForAllGameMode || !m_gameModeData) {
        return;
    }
    // The opposite side is read as 1 minus the local team, so team 1 pairs with 0, while team 2
    // would index -1. Higher numbers therefore fall back to team 0.
    if (m_localTeamId >= 2) {
        m_localTeamId = 0;
    }
    TeamScores->Init(m_gameModeData->LocalTeamScoreIcon, m_gameModeData->OppositeTeamScoreIcon,
                     m_matchResultsData.TeamScores[m_localTeamId], m_matchResultsData.TeamScores[1 - m_localTeamId]);
}

Routine ResultsView::PlayWinAnimation(WeakHandle<CharacterActions> view, WinState state, float delay) {
    if (delay > 0) {
        co_await Wait::Seconds(delay);
    }
    Animator* animator = view ? view->GetAnimator() : nullptr;
    // On a draw no trigger is set, so the character keeps the idle animation from SetupView.
    if (!animator || state == WinState::Draw) {
        co_return;
    }
    const char* trigger = state == WinState::Win ? "Victory" : "Loss";
    if (animator->HasParameter(trigger)) {
        animator->SetTrigger(trigger);
    }
}

void ResultsView::OnPageEnter() {
    if (!UserSettings::Get(Setting::TUTORIAL_MATCH_COMPLETED)) {
        UserSettings::Set(Setting::TUTORIAL_MATCH_COMPLETED, true);
    }
}

// The blur comes before the camera is switched off, so that the characters are still part of the
// picture it freezes.
void ResultsView::OnPageExit() {
    if (StatsViewBlur) {
        StatsViewBlur->BlurNow();
    }
    if (CharactersCamera) {
        CharactersCamera->SetEnabled(false);
    }
    if (Stats) {
        Stats->Init(m_gameModeData, m_characterEntityRefs, m_allCharacters);
    }
}

} // namespace tussel
