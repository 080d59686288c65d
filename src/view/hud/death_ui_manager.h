#pragma once

#include "base/subscription.h"
#include "engine/ui/label.h"
#include "sim/state/records/character.h"

namespace tussel {

/// While the player's character is dead, shows the countdown to its return in place of the controls. Not in replays.
class DeathUIManager final : public Component {
public:
    WeakHandle<SceneObject> DeathCanvas;
    WeakHandle<Label> DeathTimer;

    void SetDeathUIActive(bool enable) const { DeathCanvas->SetActive(enable); }

private:
    void OnEnable() override;
    void OnDisable() override { m_events.clear(); }
    void OnUpdate() override;

    Routine ShowAfterTheFall();
    void SetDead(bool dead) const;

    EntityRefCharacter m_characterRef;
    RoutineHandle m_delay;
    std::vector<Subscription> m_events;
};

} // namespace tussel
