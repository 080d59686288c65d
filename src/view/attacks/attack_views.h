#pragma once

/// The bases of a weapon's two views. CharacterVisuals makes them as children of the character, and calls Init after
/// they wake and before they start. They read the current frame, and change only what is seen.

#include "engine/scene/scene_object.h"
#include "sim/state/records/entity_handle.h"

namespace tussel {

class CharacterActions;
class CharacterVisuals;
class RangeIndicator;
struct Character;

/// What the two have in common: the character that wields the weapon.
class WeaponView : public Component {
public:
    EntityRefCharacter CharacterRef() const { return m_characterRef; }
    /// In the current frame; null when it or the frame is missing.
    Character* GetCharacter() const;
    CharacterVisuals& Visuals() const { return *m_characterVisuals; }

protected:
    void Init(EntityRefCharacter character, CharacterVisuals& visuals);

private:
    EntityRefCharacter m_characterRef;
    WeakHandle<CharacterVisuals> m_characterVisuals;
};

class BasicAttackView : public WeaponView {
public:
    using WeaponView::Init;
};

/// Shows the local player where a loading special attack will land.
class SpecialAttackView : public WeaponView {
public:
    /// May be empty.
    WeakHandle<RangeIndicator> Indicator;

    void Init(EntityRefCharacter character, CharacterVisuals& visuals, CharacterActions& actions);
    CharacterActions& Actions() const { return *m_characterActions; }

protected:
    /// An override calls this one first.
    void OnUpdate() override;

private:
    WeakHandle<CharacterActions> m_characterActions;
    bool m_isLocalPlayer = false;
    bool m_rangeIndicatorActive = false;
};

} // namespace tussel
