#pragma once

/// What health bars, coin counters and ground plates share: each belongs to one character, and each kind has a manager
/// that keeps one for every character.

#include "base/subscription.h"
#include "engine/scene/template.h"
#include "match/runner/sim_callbacks.h"
#include "sim/state/records/character.h"

namespace tussel {

class CharacterWidget : public Component {
public:
    virtual void Init(EntityRefCharacter character) { m_character = character; }
    EntityRefCharacter CharacterRef() const { return m_character; }

protected:
    /// The character's view object, while it has one.
    SceneObject* View() const;
    /// Whether the character has just vanished or reappeared for this player, who always sees their own.
    bool InvisibilityChanged(const Character& character);

    /// Runs the action for each event of that type about this character, until the widget is disabled.
    template <class Event> void On(std::function<void()> action) {
        m_events.push_back(Event::OnRaised.Add([this, action = std::move(action)](const Event& event) {
            if (event.Character == m_character) {
                action();
            }
        }));
    }
    void OnDisable() override { m_events.clear(); }

private:
    EntityRefCharacter m_character;
    bool m_invisible = false;
    std::vector<Subscription> m_events;
};

/// One that floats on the HUD above its character. Its parent covers the canvas, with its origin at the bottom left.
class OverheadWidget : public CharacterWidget {
public:
    /// Canvas units above the character's feet, in play and in a replay.
    float PositionHeight = 0;
    float ReplayPositionHeight = 0;
    /// What is hidden while the character is invisible.
    WeakHandle<SceneObject> Visuals;

    void Init(EntityRefCharacter character) override;

protected:
    /// Once a frame, while the character exists.
    virtual void Show(const Character& character) = 0;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    /// After the camera has moved.
    int UpdateOrder() const override { return 100; }
    void UpdatePosition();
};

/// Makes a widget for each character that it is told of, and for those that are there when it starts.
/// A character never gets two.
class CharacterWidgetManager : public SimCallbacks {
public:
    TemplateOf<CharacterWidget> Model;

protected:
    virtual bool Wants(const Character& /*character*/) const { return true; }
    /// Told of a character that the current frame lacks, which gets no widget.
    virtual void OnCharacterMissing() const {}
    void Create(EntityRefCharacter character);

    template <class Event> void CreateOn() {
        m_event = Event::OnRaised.Add([this](const Event& event) { Create(event.Character); });
    }
    void CreateForAll();

private:
    void OnStart() override { CreateForAll(); }
    void OnDisable() override;

    std::vector<WeakHandle<CharacterWidget>> m_widgets;
    Subscription m_event;
};

} // namespace tussel
