#pragma once

/// What the two team modes show of their rules: the hatches that open and close, the goals and their cheers, the gems
/// that grow on the rocks and fall off when they are hit. The local player's team is always blue: for a player of team
/// 1 the two team colours are exchanged, once a match. They read the current frame and events, and change nothing in
/// the simulation.

#include "base/subscription.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "sim/state/events/events.h"

#include <array>
#include <deque>

namespace tussel {

class DeathUIManager;
class GameCamera;
class ParticleSystem;
class Renderer;
class TargetIndicator;

/// The two doors over a hatch or a goal.
struct HatchDoors {
    WeakHandle<SceneObject> Top;
    WeakHandle<SceneObject> Bottom;
};

/// What the two modes share. Index 0 of each pair is the west (left) side, which team 0 defends.
class TeamModeView : public Component {
public:
    std::array<WeakHandle<Image>, 2> TeamScoreImages;
    std::array<HatchDoors, 2> Hatches;
    float DoorOpeningTime = 0.3f;
    /// Shown in the colour of the team on that side.
    std::array<std::vector<WeakHandle<Renderer>>, 2> TeamBasedRenderers;

    /// Both sides' colours, and both score badges, change places.
    void SwitchMapColors();
    void SwitchScoreColors();

protected:
    void OnEnable() override;
    void OnDisable() override { m_events.clear(); }

    /// Once a match, for the first character of this device's player.
    virtual void LocalTeamFound(int teamId);
    virtual void OpenDoor(const EventOpenHatch& event);
    virtual void CloseDoor(const EventCloseHatch& event);
    /// Turns both doors of the hatch about that axis.
    void TurnDoors(int hatchId, int axis, float topDegrees, float bottomDegrees) const;

    std::vector<Subscription> m_events;
    int m_localCharacterTeamId = 0;

private:
    void CharacterCreated(const EventCharacterCreated& event);

    bool m_localCharacterFound = false;
};

/// The ball mode: a goal cheers, and the next round starts with everyone at rest.
class ZezoveDoruManager final : public TeamModeView {
public:
    WeakHandle<SceneObject> Goal;
    WeakHandle<SceneObject> OpponentsGoal;
    float EffectVisibleTime = 1.5f;
    /// At the west goal, and at the east one.
    std::array<WeakHandle<ParticleSystem>, 2> GoalParticleSystems;
    WeakHandle<ParticleSystem> ConfettiParticleSystem;
    WeakHandle<DeathUIManager> DeathUI;
    WeakHandle<TargetIndicator> GoalIndicator;

private:
    void OnWake() override;
    void OnEnable() override;
    void LocalTeamFound(int teamId) override;
    void OpenDoor(const EventOpenHatch& event) override;
    void CloseDoor(const EventCloseHatch& event) override;

    void AddScore(const EventAddScore& event);
    void OnRoundReset();
    void ShowGoalText(float duration, SceneObject& goalText) const;
    void PlayScoreSound(bool isOwnTeamGoal) const;
};

/// Where a rock's gems hang: its bones above the ground, lowest first.
class GemRock final : public Component {
public:
    std::vector<WeakHandle<SceneObject>> NonGroundBones;

    /// The highest bone that is no higher than that; the lowest when none is.
    SceneObject& GetBoneByHeight(float height) const;
    /// The rock shudders.
    void Hit();

private:
    void OnStart() override;
};

/// The gem mode: gems grow on the rocks and fall off when they are hit, the hatch buttons light up, and the camera
/// draws back over the zoom buttons.
class ZoduvAdizManager final : public TeamModeView {
public:
    /// With a renderer: west, east.
    std::array<WeakHandle<SceneObject>, 2> LargeButtons;
    Template RegularGemView;
    Template SpecialGemView;
    float GemScaleAnimationLength = 0.4f;
    std::string GemRockLeftName = "GemRockLeft";
    std::string GemRockRightName = "GemRockRight";

private:
    void OnEnable() override;
    void LocalTeamFound(int teamId) override;
    void OpenDoor(const EventOpenHatch& event) override;
    void CloseDoor(const EventCloseHatch& event) override;

    bool FindGemRocks();
    void HitRock(const EventHitSpawner& event);
    void CreateGem(const EventCreateItem& event);
    void CameraZoom(const EventCameraZoom& event) const;
    void SetButtonColor(int hatchId, Color color) const;

    std::array<WeakHandle<GemRock>, 2> m_gemRocks;
    std::array<std::deque<WeakHandle<SceneObject>>, 2> m_gemQueues;
    Color m_leftTeamColor;
    Color m_rightTeamColor;
};

} // namespace tussel
