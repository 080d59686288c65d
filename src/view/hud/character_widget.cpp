/*
 * Holds what the per-character widgets share: finding the view, noticing invisibility, following
 * the view across the canvas, and making widgets without duplicates. Managers call Create from an
 * event or for the whole frame, and Init then binds the new widget to its character.
 */
#include "view/hud/character_widget.h"

#include "app/state/application_state.h"
#include "match/runner/sim_util.h"
#include "view/entities/entity_view_updater.h"
#include "view/hud/hud_helpers.h"

namespace tussel {

SceneObject* CharacterWidget::View() const {
    const EntityViewRoot* view = EntityViewUpdater::ViewOf(m_character);
    return view ? &view->Owner() : nullptr;
}

bool CharacterWidget::InvisibilityChanged(const Character& character) {
    // The exchange stores the new state and yields the old one. Going from false to true reports a
    // change once, and a second call in the same frame reports none, so call this once per update.
    const bool changed = std::exchange(m_invisible, character.Fields.Invisible) != character.Fields.Invisible;
    return changed && !SimUtil::IsFirstLocalPlayer(character.Fields.Player);
}

void OverheadWidget::Init(EntityRefCharacter character) {
    CharacterWidget::Init(character);
    UpdatePosition();
}

void OverheadWidget::OnWake() {
    if (ApplicationState::Instance().CurrentMatchType == ApplicationState::MatchType::Replay) {
        PositionHeight = ReplayPositionHeight;
        Owner().SetLocalScale(0.9f);
    }
}

void OverheadWidget::OnLateUpdate() {
    const Character* character = SimUtil::GetCharacter(CharacterRef());
    if (!character) {
        return;
    }
    if (InvisibilityChanged(*character)) {
        // Hides only the visuals; this component has to keep updating to notice the character's
        // return.
        Visuals->SetActive(!character->Fields.Invisible);
    }
    Show(*character);
    UpdatePosition();
}

void OverheadWidget::UpdatePosition() {
    if (const SceneObject* view = View()) {
        // The height is added after the projection, so the gap stays the same in canvas units at
        // any camera distance. Without a view the widget keeps its last place.
        Owner().SetLocalPosition({WorldToCanvas(Owner(), view->Position()) + Vector2(0, PositionHeight), 0});
    }
}

void CharacterWidgetManager::Create(EntityRefCharacter character) {
    const Character* found = SimUtil::GetCharacter(character);
    if (!found) {
        OnCharacterMissing();
        return;
    }
    // Must come before the search. A widget that is being destroyed still carries its character
    // and would block the replacement, as when a coin counter goes at death and a new one is due
    // at the spawn.
    std::erase_if(m_widgets, [](const auto& widget) { return !widget || widget->IsBeingDestroyed(); });
    const bool hasOne =
        std::ranges::any_of(m_widgets, [&](const auto& widget) { return widget->CharacterRef() == character; });
    if (!hasOne && Wants(*found)) {
        m_widgets.emplace_back(Owner().Instantiate(Model))->Init(character);
    }
}

void CharacterWidgetManager::CreateForAll() {
    if (Frame* frame = SimUtil::CurrentFrame()) {
        for (const Character& character : frame->GetAllCharacters()) {
            Create(character.EntityRef());
        }
    }
}

void CharacterWidgetManager::OnDisable() {
    SimCallbacks::OnDisable();
    m_event.Reset();
}

} // namespace tussel
