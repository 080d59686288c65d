#pragma once

#include "base/subscription.h"
#include "engine/scene/singleton.h"
#include "sim/state/records/entity_handle.h"

namespace tussel {

/// Drives the match camera, on whose object it sits: from the overview, where the scene placed it, to a close-up of
/// the player's character, and on to the play view, which follows that character from a fixed tilt.
class GameCamera final : public Singleton<GameCamera> {
public:
    enum class CameraState { HighCamera, PlayerCloseup, MoveToMatchView, MatchView, DeathView };

    static constexpr float MIN_STATE_DURATION = 0.01f;

    /// From the followed character, along the line of sight.
    float Distance = 16.5f;
    /// Degrees below the horizon.
    float Angle = 50;
    float CloseupAngle = 14;
    /// For tuning: changes to the fields above show at once, and a new field of view keeps things the same size.
    bool EditMode = false;

    /// Set when play is near. Whoever waits for it clears it.
    static bool& MatchIsAboutToStart();

    /// The view of the followed character; null when there is none, or it has been destroyed.
    SceneObject* Player() const;
    /// Plays the intro, the first time and if the mode has one.
    void SetPlayer(SceneObject& player);
    bool IsFollowing(EntityHandle entity) const;

    CameraState State() const { return m_state; }
    void SetCameraState(CameraState state, float duration);
    /// For good: later states are ignored.
    void LockCameraState() { m_stateIsLocked = true; }
    /// `zoom` multiplies the distance.
    void SetZoom(float zoom, float duration);
    /// Up to `shakeFactor` degrees, dying away. Only the play view shows it.
    void DoCameraShake(float duration, float shakeFactor) { StartRoutine(ShakeRoutine(duration, shakeFactor)); }

private:
    void OnAttach() override { BecomeInstance(); }
    void OnEnable() override;
    void OnDisable() override { m_events.clear(); }
    void OnStart() override;
    void OnLateUpdate() override;

    Routine ShowPlayerCloseup();
    Routine ShakeRoutine(float duration, float shakeFactor);

    float ClearCloseupTurn() const;
    Vector3 CalculateTargetPosition() const;
    Quaternion CalculateTargetRotation() const;
    /// `turn` in degrees about the up axis.
    Quaternion CloseupRotation(float turn) const;
    void Follow(Vector3 target);
    void Glide(Vector3 target);
    void FilterJitter(Vector3 target);

    void SetDistance(float distance);
    void ApplyTuning();

    CameraState m_state = CameraState::HighCamera;
    float m_stateTimer = 0;
    float m_stateDuration = MIN_STATE_DURATION;
    Vector3 m_stateStartPosition;
    Quaternion m_sourceRotation;
    bool m_stateIsLocked = false;
    bool m_closeupStarted = false;
    /// Degrees about the up axis.
    float m_closeupTurn = 0;

    WeakHandle<SceneObject> m_player;
    Quaternion m_rotation;
    Quaternion m_shakeRotation;
    Vector3 m_highViewPosition;
    Vector3 m_deathPosition;
    Vector3 m_previousOffset;
    float m_currentDistance = 0;
    float m_zoomMultiplier = 1;

    /// How much of the picture's height one unit takes up at the character.
    float m_unitRatio = 0;
    float m_previousAngle = 0;
    float m_previousFov = 0;

    std::vector<Subscription> m_events;
};

/// Takes the GameCamera's place in a replay: one fixed view of the whole arena.
class ReplayCamera final : public Component {
public:
    Vector3 Position;
    /// Euler angles.
    Vector3 Rotation;

private:
    void OnStart() override;
};

} // namespace tussel
