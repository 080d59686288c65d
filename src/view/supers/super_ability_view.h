#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

class CharacterActions;
class CharacterVisuals;

/// The base of a hat's view: how a character looks while its super ability runs. Every character has one, made by its
/// CharacterVisuals, which calls InitAbility after it wakes and before it starts.
class SuperAbilityView : public Component {
public:
    /// Either may be empty.
    std::string SuperActivatedEffect;
    std::string SuperDisabledEffect;

    void InitAbility(CharacterVisuals& visuals, CharacterActions& actions);
    CharacterVisuals& Visuals() const { return *m_characterVisuals; }
    CharacterActions& Actions() const { return *m_characterActions; }

    /// These two come from verified ticks, so a rollback never undoes them.
    void ActivateSuper();
    void DisableSuper();

    virtual void SuperActivated() {}
    /// The results page calls it too, whether or not the ability runs.
    virtual void SuperDisabled() {}

protected:
    /// In the scene: where this view is, or at the position.
    void PlayEffect(std::string_view effect) const { PlayEffect(effect, Owner().Position()); }
    static void PlayEffect(std::string_view effect, Vector3 position);

private:
    WeakHandle<CharacterVisuals> m_characterVisuals;
    WeakHandle<CharacterActions> m_characterActions;
};

} // namespace tussel
