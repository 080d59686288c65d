#pragma once

#include "base/subscription.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace tussel {

struct Character;

/// On a character's view: the effects for what happens to it without an action of its own. They never give away a
/// character that is invisible, and end with the match, so that none follows the character onto the podium.
class CharacterStatusEffects final : public Component {
public:
    std::string SpawnEffect;
    std::string HealEffect;
    /// A looping effect, on the head while the character is stunned or down.
    std::string DizzyEffect;

private:
    void OnEnable() override;
    void OnDisable() override {
        m_spawned.Reset();
        m_matchEnded.Reset();
    }
    void OnUpdate() override;

    void ShowHealing(const Character& character);
    void ShowDizziness(bool dizzy);

    Subscription m_spawned;
    Subscription m_matchEnded;
    bool m_matchOver = false;
    /// Empty while the character is dead, so that coming back to life is no healing.
    std::optional<int> m_lastHealth;
    float m_nextHealTime = 0;
    WeakHandle<SceneObject> m_dizziness;
};

} // namespace tussel
