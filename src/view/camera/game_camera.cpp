/*
 * Moves the camera through a small set of states, of which SetCameraState records the start time
 * and the pose it leaves from. SetPlayer starts either the intro routine, which steps through the
 * close-up and back, or the play view directly, and the death and spawn events of the followed
 * character switch states later. On each late update the state yields a target position; the play
 * view closes in on it by a share of the gap, and the other states glide to it from the recorded
 * pose. Without a player the camera stays where it is.
 */
#include "view/camera/game_camera.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"
#include "view/characters/character_actions.h"
#include "view/entities/entity_view.h"
#include "view/entities/entity_view_updater.h"
#include "view/hud/match_intro.h"

namespace tussel {
namespace {

using enum GameCamera::CameraState;

constexpr float CLOSEUP_DISTANCE = 5;
constexpr float CLOSEUP_HEIGHT = 0.5f;
/// The turns that the close-up tries, in degrees about the up axis, until one sees the player past everyone else.
constexpr float CLOSEUP_TURNS[] = {0, 30, -30, 55, -55};
/// How far from the line of sight a character must stand not to hide the player: about a body's width.
constexpr float CLOSEUP_CLEARANCE = 1.2f;
constexpr float DEATH_VIEW_ZOOM = 1.3f;
/// The share of the gap to its target that the play view closes in a tick.
constexpr float FOLLOW_RATE = 0.1f;
constexpr float JITTER_DISTANCE = 0.01f;

// Seconds
constexpr float OVERVIEW_TIME = 0.1f;
constexpr float FLY_IN_TIME = 0.9f;
constexpr float WELCOME_TIME = 1.5f;
constexpr float READY_TIME = 1.3f;
constexpr float DEATH_VIEW_TIME = 2.5f;

// Kept per world through WorldLocal rather than in the camera, so it can be read and cleared where
// no camera exists.
struct StartSignal {
    bool IsSet = false;
};

Quaternion Tilt(float degrees) {
    return AngleAxis(degrees, Axis::RIGHT);
}

/// From the player to where the close-up stands when it looks along `forward`.
Vector3 CloseupOffset(Vector3 forward) {
    return Axis::UP * CLOSEUP_HEIGHT - forward * CLOSEUP_DISTANCE;
}

bool ModeHasIntro() {
    Frame* frame = SimUtil::CurrentFrame();
    return frame && frame->Mode() && frame->Mode()->HasIntro;
}

float TicksPerSecond() {
    const Frame* frame = SimUtil::CurrentFrame();
    // Without a frame, the rate of a default session configuration stands in.
    return static_cast<float>(frame ? frame->SimulationRate() : LockstepSessionConfig().UpdateFPS);
}

Vector3 RandomPointInUnitSphere() {
    Random& random = World::Current().GetRandom();
    // Draws from the cube around the sphere until a point falls inside, which keeps the points
    // evenly spread; about half of the draws succeed.
    while (true) {
        const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (Length(point) <= 1) {
            return point;
        }
    }
}

/// The degrees that one unit takes up at that distance.
float UnitAngle(float distance) {
    return ToDegrees(std::atan2(1.0f, distance));
}

/// The inverse of UnitAngle, to a tenth of a unit.
float FindDistance(float unitAngle) {
    constexpr float NEAREST = 1;
    constexpr float FARTHEST = 199.9f;
    // The tangent undoes the arctangent: 3 degrees gives 190.8, rounded to 191, and so a distance
    // of 19.1.
    return std::clamp(std::round(10 / std::tan(ToRadians(unitAngle))) / 10, NEAREST, FARTHEST);
}

} // namespace

bool& GameCamera::MatchIsAboutToStart() {
    return WorldLocal<StartSignal>().IsSet;
}

SceneObject* GameCamera::Player() const {
    return m_player && !m_player->IsBeingDestroyed() ? m_player.Get() : nullptr;
}

void GameCamera::SetPlayer(SceneObject& player) {
    m_player = player;
    // The intro runs once per camera. A player set later, such as a view that was made anew, goes
    // straight to the play view, and the start signal is given at once because no routine will
    // give it.
    if (!ModeHasIntro() || m_closeupStarted) {
        MatchIsAboutToStart() = true;
        SetCameraState(MatchView, 1);
        return;
    }
    m_closeupStarted = true;
    StartRoutine(ShowPlayerCloseup());
}

bool GameCamera::IsFollowing(EntityHandle entity) const {
    return Player() && entity && EntityViewRoot::EntityOf(*Player()) == entity;
}

void GameCamera::SetCameraState(CameraState state, float duration) {
    if (m_stateIsLocked) {
        return;
    }
    m_state = state;
    m_stateTimer = 0;
    // Never zero, because Glide divides by it.
    m_stateDuration = std::max(MIN_STATE_DURATION, duration);
    // The glide starts from wherever the camera is now, so a state may be cut short by another
    // without a jump.
    m_stateStartPosition = Owner().Position();
    m_sourceRotation = Owner().Rotation();
}

void GameCamera::SetZoom(float zoom, float duration) {
    // An earlier zoom still under way would go on writing the multiplier. The new one starts from
    // the value reached so far.
    Tweens::Cancel(Owner());
    Tweens::Value(Owner(), m_zoomMultiplier, zoom, duration, [this](float value) {
        m_zoomMultiplier = value;
    }).Eased(Ease::CubicOut);
}

void GameCamera::OnEnable() {
    m_events.push_back(EventCharacterDied::OnRaised.Add([this](const EventCharacterDied& event) {
        if (IsFollowing(event.Character)) {
            // Copied, so that the death view stays on this spot whatever becomes of the
            // character's view.
            m_deathPosition = Player()->Position();
            SetCameraState(DeathView, DEATH_VIEW_TIME);
        }
    }));
    m_events.push_back(EventCharacterSpawned::OnRaised.Add([this](const EventCharacterSpawned& event) {
        if (IsFollowing(event.Character)) {
            SetCameraState(MatchView, MIN_STATE_DURATION);
        }
    }));
}

void GameCamera::OnStart() {
    m_rotation = m_sourceRotation = Tilt(Angle);
    Owner().SetRotation(m_rotation);
    m_previousAngle = Angle;
    m_previousFov = Owner().Get<Camera>().FieldOfView;
    // Needs the camera's field of view, to fix the ratio that ApplyTuning keeps.
    SetDistance(Distance);
    // The scene's placement of the camera is the overview, so it must be read before anything
    // moves the camera.
    m_highViewPosition = m_stateStartPosition = Owner().Position();
}

void GameCamera::OnLateUpdate() {
    if (EditMode) {
        // Comes before the target is worked out, which depends on the tilt and distance that it
        // may change.
        ApplyTuning();
    }
    if (!Player()) {
        return;
    }
    const Vector3 target = CalculateTargetPosition();
    m_stateTimer += Time::Delta();
    if (m_state == MatchView) {
        Follow(target);
    } else {
        Glide(target);
    }
    FilterJitter(target);
}

// A lost connection may take the player's view away during any wait; the sequence then goes on without it.
Routine GameCamera::ShowPlayerCloseup() {
    const auto playerActions = [this] { return Player() ? Player()->Find<CharacterActions>() : nullptr; };
    co_await Wait::Seconds(OVERVIEW_TIME);
    if (Player()) {
        // Chosen once, after the overview, when the views at the start points can be looked up,
        // and then kept for the whole close-up.
        m_closeupTurn = ClearCloseupTurn();
    }
    SetCameraState(PlayerCloseup, FLY_IN_TIME);
    const WeakHandle<MatchIntro> intro = MatchIntro::Instance();
    co_await Wait::Seconds(FLY_IN_TIME);

    if (CharacterActions* actions = playerActions()) {
        actions->PlayWelcomeAnimation();
    }
    co_await Wait::Seconds(WELCOME_TIME);

    // Raised 2.5 seconds into the intro, after waits of 0.1, 0.9 and 1.5, and so 1.3 seconds
    // before the play view begins.
    MatchIsAboutToStart() = true;
    if (intro) {
        intro->ShowReadyText(READY_TIME);
    }
    // Has the same target as the play view but glides there, so Follow takes over with almost no
    // gap left to close.
    SetCameraState(MoveToMatchView, READY_TIME);
    co_await Wait::Seconds(READY_TIME);

    if (CharacterActions* actions = playerActions()) {
        actions->ForceResetToIdle();
    }
    if (intro) {
        intro->ShowGoText(1);
    }
    SetCameraState(MatchView, MIN_STATE_DURATION);
}

Routine GameCamera::ShakeRoutine(float duration, float shakeFactor) {
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        // The strength falls in a straight line: a factor of 2 over half a second allows at most 1
        // degree after a quarter. With a duration of zero the loop is never entered, so nothing is
        // divided by it.
        const Vector3 tilt = RandomPointInUnitSphere() * shakeFactor * (1 - timer / duration);
        m_shakeRotation = FromEuler({tilt.x, tilt.y, 0});
        co_await Wait::NextFrame();
    }
    m_shakeRotation = {};
}

// Start points may put a team mate between the close-up and the player, whom it would show in the player's place.
// Only the ground between where the close-up will stand and the player counts: one who stands behind it is out of view.
float GameCamera::ClearCloseupTurn() const {
    const Vector3 player = Player()->Position();
    std::vector<Vector2> others;
    if (Frame* frame = SimUtil::CurrentFrame()) {
        for (const Character& character : frame->GetAllCharacters()) {
            const EntityViewRoot* view = EntityViewUpdater::ViewOf(character.EntityRef());
            if (view && &view->Owner() != Player()) {
                const Vector3 position = view->Owner().Position();
                others.emplace_back(position.x - player.x, position.z - player.z);
            }
        }
    }
    for (const float turn : CLOSEUP_TURNS) {
        const Vector3 eye = CloseupOffset(CloseupRotation(turn) * Axis::FORWARD);
        const Vector2 camera(eye.x, eye.z);
        const bool hidden = std::ranges::any_of(others, [&](Vector2 other) {
            // Where the character's foot point falls on the line from the player, at 0, to the
            // camera, at 1. One standing 3 units straight towards the camera blocks turn 0, but at
            // turn 30 is 3 * sin 30 = 1.5 units off the line, more than the clearance of 1.2, so
            // 30 is taken.
            const float along = Dot(other, camera) / Dot(camera, camera);
            return along >= 0 && along <= 1 && Length(other - camera * along) < CLOSEUP_CLEARANCE;
        });
        if (!hidden) {
            return turn;
        }
    }
    // With each of the turns blocked, the straight view is as good as another.
    return 0;
}

Vector3 GameCamera::CalculateTargetPosition() const {
    const Vector3 lineOfSight = m_rotation * Axis::FORWARD * m_currentDistance;
    switch (m_state) {
    case HighCamera: return m_highViewPosition;
    // Uses the camera's present direction, not the final one, so the target swings round with the
    // camera as it turns during the glide.
    case PlayerCloseup: return Player()->Position() + CloseupOffset(Owner().Forward());
    // Ignores the zoom multiplier: at a distance of 16.5 it stands 21.45 units away.
    case DeathView: return m_deathPosition - lineOfSight * DEATH_VIEW_ZOOM;
    default: return Player()->Position() - lineOfSight * m_zoomMultiplier;
    }
}

Quaternion GameCamera::CalculateTargetRotation() const {
    return m_state == PlayerCloseup ? CloseupRotation(m_closeupTurn) : Tilt(Angle);
}

Quaternion GameCamera::CloseupRotation(float turn) const {
    return AngleAxis(turn, Axis::UP) * Tilt(CloseupAngle);
}

void GameCamera::Follow(Vector3 target) {
    // Scaled by the ticks that the frame lasted: one tick closes a tenth of the gap and two ticks
    // close a fifth, so the speed hardly depends on the frame rate.
    Owner().SetPosition(Lerp(Owner().Position(), target, Time::SmoothDelta() * FOLLOW_RATE * TicksPerSecond()));
    Owner().SetRotation(m_rotation * m_shakeRotation);
}

void GameCamera::Glide(Vector3 target) {
    const Ease ease = m_state == HighCamera ? Ease::Linear : Ease::CubicInOut;
    const float progress = Eased(ease, Clamp01(m_stateTimer / m_stateDuration));
    // The start stays fixed while the target is worked out anew for each update, so the glide ends
    // on a character that has moved meanwhile.
    Owner().SetPosition(Lerp(m_stateStartPosition, target, progress));
    Owner().SetRotation(Slerp(m_sourceRotation, CalculateTargetRotation(), progress));
}

void GameCamera::FilterJitter(Vector3 target) {
    const Vector3 offset = target - Owner().Position();
    // While the offset stays within 0.01 of the stored one, the camera is pinned to the stored
    // one. That is not updated here, so a slow drift adds up until it passes the limit and is let
    // through.
    if (Length(offset - m_previousOffset) < JITTER_DISTANCE) {
        Owner().SetPosition(target - m_previousOffset);
    } else {
        m_previousOffset = offset;
    }
}

void GameCamera::SetDistance(float distance) {
    m_currentDistance = distance;
    m_unitRatio = UnitAngle(distance) / Owner().Get<Camera>().FieldOfView;
}

void GameCamera::ApplyTuning() {
    const float fieldOfView = Owner().Get<Camera>().FieldOfView;
    const bool changed = Distance != m_currentDistance || Angle != m_previousAngle || fieldOfView != m_previousFov;
    m_rotation = Tilt(Angle);
    Owner().SetRotation(m_rotation);
    // A distance changed by hand sets a new ratio first; otherwise the last line would turn it
    // back into the old distance.
    if (Distance != m_currentDistance) {
        SetDistance(Distance);
    }
    m_previousAngle = Angle;
    m_previousFov = fieldOfView;
    if (changed && Player()) {
        Owner().SetPosition(CalculateTargetPosition());
    }
    // Finds the distance at which a unit keeps its share of the picture: halving the field of view
    // takes 16.5 to 33. It is stored without SetDistance, so that rounding to tenths does not
    // creep into the ratio.
    Distance = m_currentDistance = FindDistance(m_unitRatio * fieldOfView);
}

void ReplayCamera::OnStart() {
    Owner().SetPosition(Position);
    Owner().SetRotation(FromEuler(Rotation));
}

} // namespace tussel
