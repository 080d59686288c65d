#pragma once

#include "base/callback_list.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/label.h"

namespace tussel {

/// One line of typed text. A tap gives it the focus; Enter, the back key or a touch elsewhere ends the edit.
class TextField final : public PointerHandler {
public:
    WeakHandle<Label> Display;
    /// Optional; active while the field is empty.
    WeakHandle<Label> Placeholder;
    /// Optional; blinks after the text while the field has the focus.
    WeakHandle<RectTransform> Caret;
    /// In characters; 0 for none. The limit and the filter apply to typing, not to SetText.
    int CharacterLimit = 0;
    /// Replaces a typed character, or drops it.
    std::function<std::optional<char32_t>(char32_t)> Filter;

    CallbackList<> Focused;
    /// Also when code changes it.
    CallbackList<const std::string&> Changed;
    CallbackList<const std::string&> EditEnded;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

    bool HasFocus() const;
    /// Ends the edit of any other field.
    void Focus();
    void EndEdit();

    void Settle() override;
    void OnPointerClick(const PointerEvent&) override { Focus(); }

private:
    void OnWake() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override { EndEdit(); }

    void ApplyTyping();
    void ShowText() const;

    std::string m_text;
    int m_focusFrame = 0;
    float m_blinkStart = 0;
};

} // namespace tussel
