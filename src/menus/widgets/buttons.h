#pragma once

#include "engine/ui/controls/button.h"

#include <optional>

namespace tussel {

/// The game's button: it sounds and shrinks when pressed, and may answer to the back key.
class BasicButton final : public Button {
public:
    enum class AudioType { None, Select, Back };

    /// Plays even when the button is not interactable.
    AudioType Audio = AudioType::Select;
    bool AllowScalingWhilePressing = true;
    /// The back key clicks it, interactable or not, unless a popup takes the key.
    bool ActivateWithReturnButton = false;

    bool IsBeingPressed() const { return IsPressed(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// The key press that brings a page up must not also click that page's back button.
    int m_enabledFrame = -1;
    /// Taken at the first press.
    std::optional<Vector3> m_normalScale;
};

/// A tap target over something that can also be dragged: a press that travels too far is no click.
/// Its object needs a graphic that blocks touches.
class MovementSensitiveButton final : public Component {
public:
    /// In pixels.
    float MovementThreshold = 20;

    void Setup(std::function<void()> onClickFunction) { m_onClickFunction = std::move(onClickFunction); }
    void OnClick() const;

private:
    void OnUpdate() override;

    std::function<void()> m_onClickFunction;
    Vector2 m_pressPosition;
    bool m_buttonPressingActive = false;
    bool m_dragging = false;
};

} // namespace tussel
