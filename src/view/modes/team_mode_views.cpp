/*
 * Turns simulation events into scene changes for the two team modes. OnEnable subscribes the
 * shared handlers, and the derived views add their own to the same list, which OnDisable empties.
 * The first character of the first local player settles which team is local; LocalTeamFound then
 * exchanges the colours for team 1, and the gem mode reads them after that. Hatch events reach the
 * virtual OpenDoor and CloseDoor, which differ in axis and angle but share TurnDoors.
 */
#include "view/modes/team_mode_views.h"

#include "app/audio/tussel_audio.h"
#include "app/state/application_state.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "match/runner/sim_util.h"
#include "view/camera/game_camera.h"
#include "view/characters/character_actions.h"
#include "view/entities/entity_view.h"
#include "view/hud/death_ui_manager.h"
#include "view/hud/target_indicator.h"

namespace tussel {
namespace {

constexpr std::string_view TEAM_COLOR = "_TintColor";

Renderer* RendererOf(const WeakHandle<SceneObject>& object) {
    return object ? object->FindInChildren<Renderer>(Search::IncludeInactive) : nullptr;
}

} // namespace

// Renderers are paired by index, so both lists must be in matching order. With three on the west
// and two on the east, two pairs are exchanged and the third west one keeps its colour. A second
// call would undo the first.
void TeamModeView::SwitchMapColors() {
    auto& [west, east] = TeamBasedRenderers;
    for (std::size_t i = 0; i < std::min(west.size(), east.size()); ++i) {
        if (west[i] && east[i]) {
            const Color westColor = west[i]->Properties.GetColor(TEAM_COLOR);
            west[i]->Properties.SetColor(TEAM_COLOR, east[i]->Properties.GetColor(TEAM_COLOR));
            east[i]->Properties.SetColor(TEAM_COLOR, westColor);
        }
    }
}

void TeamModeView::SwitchScoreColors() {
    auto& [left, right] = TeamScoreImages;
    if (left && right) {
        std::swap(left->Source, right->Source);
        std::swap(left->Tint, right->Tint);
    }
}

void TeamModeView::OnEnable() {
    m_events.push_back(EventCharacterCreated::OnRaised.Add([this](const auto& event) { CharacterCreated(event); }));
    m_events.push_back(EventOpenHatch::OnRaised.Add([this](const auto& event) { OpenDoor(event); }));
    m_events.push_back(EventCloseHatch::OnRaised.Add([this](const auto& event) { CloseDoor(event); }));
}

void TeamModeView::CharacterCreated(const EventCharacterCreated& event) {
    const Character* character = SimUtil::GetCharacter(event.Character);
    // A character that cannot be found leaves the search open for a later event. Once the local
    // one is found the flag stays set, so its later creations do not exchange the colours again.
    if (m_localCharacterFound || !character || !SimUtil::IsFirstLocalPlayer(character->Fields.Player)) {
        return;
    }
    m_localCharacterFound = true;
    m_localCharacterTeamId = character->Fields.TeamId;
    LocalTeamFound(m_localCharacterTeamId);
}

void TeamModeView::LocalTeamFound(int teamId) {
    if (teamId == 1) {
        SwitchMapColors();
        SwitchScoreColors();
    }
}

void TeamModeView::OpenDoor(const EventOpenHatch& event) {
    // The two doors swing in opposite directions, and closing brings both back to 0.
    TurnDoors(event.HatchId, 0, -90, 90);
}

void TeamModeView::CloseDoor(const EventCloseHatch& event) {
    TurnDoors(event.HatchId, 0, 0, 0);
}

void TeamModeView::TurnDoors(int hatchId, int axis, float topDegrees, float bottomDegrees) const {
    // Any id other than 0 means the second hatch.
    const HatchDoors& hatch = Hatches[hatchId != 0 ? 1 : 0];
    for (const auto& [door, degrees] : {std::pair{hatch.Top, topDegrees}, std::pair{hatch.Bottom, bottomDegrees}}) {
        if (door) {
            // A close can arrive while the doors are still opening. Without the cancel, two tweens
            // would drive the same angle at once.
            Tweens::Cancel(*door);
            Tweens::RotateAxisTo(*door, axis, degrees, DoorOpeningTime);
        }
    }
}

void ZezoveDoruManager::OnWake() {
    // The component itself is switched off here, while OpenDoor and OnRoundReset switch its owner.
    if (ApplicationState::Instance().CurrentMatchType == ApplicationState::MatchType::Replay && GoalIndicator) {
        GoalIndicator->Disable();
    }
}

void ZezoveDoruManager::OnEnable() {
    TeamModeView::OnEnable();
    m_events.push_back(EventAddScore::OnRaised.Add([this](const EventAddScore& event) { AddScore(event); }));
    m_events.push_back(EventRoundReset::OnRaised.Add([this](const EventRoundReset&) { OnRoundReset(); }));
}

void ZezoveDoruManager::LocalTeamFound(int teamId) {
    TeamModeView::LocalTeamFound(teamId);
    if (teamId == 1 && GoalIndicator) {
        // The reference writes straight into the indicator. A target at x = 12 moves to x = -12,
        // which is the opposite goal only because the arena is centred on x = 0.
        Vector3& target = GoalIndicator->TargetWorldPosition;
        target.x = -target.x;
    }
}

// The goal doors turn about the forward axis; the gem mode's hatches about the side axis.
void ZezoveDoruManager::OpenDoor(const EventOpenHatch& event) {
    TurnDoors(event.HatchId, 2, -90, -90);
    // The pointer to the goal goes once a goal opens, and OnRoundReset brings it back.
    if (GoalIndicator) {
        GoalIndicator->Owner().SetActive(false);
    }
}

void ZezoveDoruManager::CloseDoor(const EventCloseHatch& event) {
    TurnDoors(event.HatchId, 2, 0, 0);
}

void ZezoveDoruManager::AddScore(const EventAddScore& event) {
    // The local team id is 0 until the local character has been found, so until then team 0 counts
    // as the player's own.
    const bool own = event.TeamId == m_localCharacterTeamId;
    PlayScoreSound(own);
    if (SceneObject* banner = (own ? Goal : OpponentsGoal).Get()) {
        ShowGoalText(EffectVisibleTime, *banner);
    }
    if (DeathUI) {
        DeathUI->SetDeathUIActive(false);
    }
    // The goal that was scored into: team 1 scores in the west one.
    if (ParticleSystem* goal = GoalParticleSystems[event.TeamId == 1 ? 0 : 1].Get()) {
        goal->Play();
    }
    if (ConfettiParticleSystem) {
        ConfettiParticleSystem->Play();
    }
}

void ZezoveDoruManager::OnRoundReset() {
    if (GoalIndicator) {
        GoalIndicator->Owner().SetActive(true);
    }
    for (CharacterActions* character : World::Current().FindAll<CharacterActions>()) {
        character->SetIdleAnimation();
    }
}

void ZezoveDoruManager::ShowGoalText(float duration, SceneObject& goalText) const {
    goalText.SetActive(true);
    goalText.SetLocalScale(0);
    // The duration covers both the growth and the time on show: with 1.5 the banner springs up and
    // is hidden 1.5 seconds after the goal. The handler keeps a reference, so the banner must
    // outlive the tween.
    Tweens::Scale(goalText, 1, duration).Eased(Ease::ElasticOut).OnComplete([&goalText] { goalText.SetActive(false); });
}

void ZezoveDoruManager::PlayScoreSound(bool isOwnTeamGoal) const {
    TusselAudio::Play("gameplay/hatch_open", &Owner());
    TusselAudio::Play(isOwnTeamGoal ? "ambience/arena_positive" : "ambience/arena_negative", &Owner());
}

void GemRock::OnStart() {
    // Empty handles must go first, because the sort reads each bone's position. GetBoneByHeight
    // relies on both steps.
    std::erase_if(NonGroundBones, [](const auto& bone) { return !bone; });
    std::ranges::sort(NonGroundBones, {}, [](const auto& bone) { return bone->Position().y; });
}

// Searches from the top down and leaves index 0 as the fallback. With bones at 1, 2 and 3, a
// height of 2.5 skips the bone at 3 and returns the one at 2, while 0.5 matches none and returns
// the one at 1. A rock without bones offers itself.
SceneObject& GemRock::GetBoneByHeight(float height) const {
    for (std::size_t i = NonGroundBones.size(); i-- > 1;) {
        if (NonGroundBones[i]->Position().y <= height) {
            return *NonGroundBones[i];
        }
    }
    return NonGroundBones.empty() ? Owner() : *NonGroundBones.front();
}

void GemRock::Hit() {
    // A second hit during the recovery drops the running tween and starts again from the same
    // squashed shape.
    Tweens::Cancel(Owner());
    Owner().SetLocalScale(Vector3(1.12f, 0.86f, 1.12f));
    Tweens::Scale(Owner(), 1, 0.35f).Eased(Ease::ElasticOut);
}

void ZoduvAdizManager::OnEnable() {
    TeamModeView::OnEnable();
    m_events.push_back(EventHitSpawner::OnRaised.Add([this](const EventHitSpawner& event) { HitRock(event); }));
    m_events.push_back(EventCreateItem::OnRaised.Add([this](const EventCreateItem& event) { CreateGem(event); }));
    m_events.push_back(EventCameraZoom::OnRaised.Add([this](const EventCameraZoom& event) { CameraZoom(event); }));
}

void ZoduvAdizManager::LocalTeamFound(int teamId) {
    TeamModeView::LocalTeamFound(teamId);
    // From the arena as it is now shown, since a button closes in the colour of the doors beside it.
    for (const auto& [renderers, color] :
         {std::pair{&TeamBasedRenderers[0], &m_leftTeamColor}, std::pair{&TeamBasedRenderers[1], &m_rightTeamColor}}) {
        // The first renderer that still exists speaks for its whole side. A side without one
        // leaves its stored colour unchanged.
        const auto first = std::ranges::find_if(*renderers, [](const auto& renderer) { return bool(renderer); });
        if (first != renderers->end()) {
            *color = (*first)->Properties.GetColor(TEAM_COLOR);
        }
    }
}

void ZoduvAdizManager::OpenDoor(const EventOpenHatch& event) {
    // The button is white while the hatch is open and takes its side's stored colour again in
    // CloseDoor.
    SetButtonColor(event.HatchId, Color::WHITE);
    TusselAudio::Play("gameplay/hatch_open", &Owner());
    TeamModeView::OpenDoor(event);
}

void ZoduvAdizManager::CloseDoor(const EventCloseHatch& event) {
    SetButtonColor(event.HatchId, event.HatchId != 0 ? m_rightTeamColor : m_leftTeamColor);
    TeamModeView::CloseDoor(event);
}

void ZoduvAdizManager::SetButtonColor(int hatchId, Color color) const {
    if (Renderer* button = RendererOf(LargeButtons[hatchId != 0 ? 1 : 0])) {
        button->Properties.SetColor(TEAM_COLOR, color);
    }
}

// Looks a rock up by name only while its handle is empty, so it can be called for every event.
// Both rocks must be there, or events for either one are ignored.
bool ZoduvAdizManager::FindGemRocks() {
    for (std::size_t rock = 0; rock < m_gemRocks.size(); ++rock) {
        if (!m_gemRocks[rock]) {
            const SceneObject* found =
                World::Current().Scene().FindDescendant(rock == 0 ? GemRockLeftName : GemRockRightName);
            m_gemRocks[rock] = found ? found->Find<GemRock>() : nullptr;
        }
    }
    return m_gemRocks[0] && m_gemRocks[1];
}

void ZoduvAdizManager::HitRock(const EventHitSpawner& event) {
    // The id indexes both the rocks and the queues, so anything but 0 and 1 is turned away first.
    if (!FindGemRocks() || event.SpawnerId < 0 || event.SpawnerId > 1) {
        return;
    }
    m_gemRocks[event.SpawnerId]->Hit();
    TusselAudio::Play("gameplay/rock_hit", &m_gemRocks[event.SpawnerId]->Owner());
    auto& gems = m_gemQueues[event.SpawnerId];
    // Gems leave in the order they came. One that has already gone still takes up a place and is
    // popped without being destroyed; a hit on an empty queue only shakes the rock.
    if (!gems.empty()) {
        if (gems.front()) {
            gems.front()->Destroy();
        }
        gems.pop_front();
    }
}

void ZoduvAdizManager::CreateGem(const EventCreateItem& event) {
    if (!FindGemRocks() || event.SpawnerId < 0 || event.SpawnerId > 1) {
        return;
    }
    const Vector3 position(event.Position.X.ToFloat(), event.Position.Y.ToFloat(), event.Position.Z.ToFloat());
    const Vector3 rotation(event.Rotation.X.ToFloat(), event.Rotation.Y.ToFloat(), event.Rotation.Z.ToFloat());
    SceneObject& bone = m_gemRocks[event.SpawnerId]->GetBoneByHeight(position.y);
    const Template& view = event.IsSpecial ? SpecialGemView : RegularGemView;
    if (!view) {
        return;
    }
    SceneObject& gem = bone.Instantiate(view, "RockGem");
    // The gem is a child of the bone and so moves with it, but the event gives a place in the
    // world, which is why the position is set after the gem has its parent.
    gem.SetPosition(position);
    gem.SetRotation(FromEuler(rotation));
    m_gemQueues[event.SpawnerId].emplace_back(gem);
    gem.SetLocalScale(0);
    Tweens::Scale(gem, 1, GemScaleAnimationLength).Eased(Ease::CubicOut);
}

void ZoduvAdizManager::CameraZoom(const EventCameraZoom& event) const {
    GameCamera* camera = GameCamera::Instance();
    const SceneObject* followed = camera ? camera->Player() : nullptr;
    const auto* view = followed ? followed->Find<EntityViewRoot>() : nullptr;
    // Zoom events for characters other than the one the camera follows are ignored.
    if (view && view->EntityRef == event.Character) {
        camera->SetZoom(event.ResetZoom ? 1.0f : 1.3f, 2.5f);
    }
}

} // namespace tussel
