/*
 * Edits a text with the keyboard while the field holds its world's one keyboard focus. OnUpdate
 * applies the frame's typing and then looks for a reason to end the edit. Typing goes through
 * SetText, as changes from code do, so the labels and Changed follow in both cases. Settle places
 * the caret and makes it blink.
 */
#include "engine/ui/controls/text_field.h"

#include "base/text.h"
#include "engine/input/device_input.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr float BLINK_PERIOD = 1;
constexpr float CARET_GAP = 6;

struct KeyboardFocus {
    WeakHandle<TextField> Field;
};

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7f';
}

} // namespace

void TextField::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        m_blinkStart = Time::UnscaledNow();
        ShowText();
        // Passes a copy: a listener that calls SetText would otherwise change the string for the
        // listeners after it.
        Changed.Invoke(std::string(m_text));
    }
}

bool TextField::HasFocus() const {
    return WorldLocal<KeyboardFocus>().Field.Get() == this;
}

void TextField::Focus() {
    if (HasFocus() || !IsActiveAndEnabled()) {
        return;
    }
    WeakHandle<TextField>& focus = WorldLocal<KeyboardFocus>().Field;
    if (focus) {
        focus->EndEdit();
    }
    focus = this;
    m_focusFrame = Time::FrameCount();
    m_blinkStart = Time::UnscaledNow();
    Focused.Invoke();
}

void TextField::EndEdit() {
    if (HasFocus()) {
        // Cleared before the listeners run, so that EndEdit called from one of them does nothing.
        WorldLocal<KeyboardFocus>().Field = nullptr;
        EditEnded.Invoke(std::string(m_text));
    }
}

void TextField::Settle() {
    if (!Caret || !Display) {
        return;
    }
    const bool lit = std::fmod(Time::UnscaledNow() - m_blinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2;
    Caret->Owner().SetActive(HasFocus() && lit);
    if (HasFocus()) {
        const Rect text = Display->TextRect();
        Caret->Owner().SetPosition(Display->Owner().ToWorld({text.Max().x + CARET_GAP, text.Center().y, 0}));
    }
}

void TextField::OnUpdate() {
    if (!HasFocus()) {
        return;
    }
    // Comes first, so that characters typed in the same frame as Enter are in the text that
    // EditEnded gets.
    ApplyTyping();
    const DeviceInput& input = DeviceInput::Current();
    // A press in the very frame that gave the focus does not take it away again.
    const bool touchedElsewhere = input.Pointer().Down && Time::FrameCount() != m_focusFrame &&
                                  !Area().ContainsScreenPoint(input.Pointer().Position);
    if (touchedElsewhere || input.WasPressed(Key::Enter) || input.WasPressed(Key::Back)) {
        EndEdit();
    }
}

void TextField::ApplyTyping() {
    const DeviceInput& input = DeviceInput::Current();
    if (input.TypedText().empty() && !input.WasPressed(Key::Backspace)) {
        return;
    }
    // Works on whole code points, as removing a single byte of UTF-8 could cut one apart.
    std::u32string characters = DecodeUtf8(m_text);
    if (input.WasPressed(Key::Backspace) && !characters.empty()) {
        characters.pop_back();
    }
    for (const char32_t typed : DecodeUtf8(input.TypedText())) {
        // A text that code made longer than the limit is kept, but takes no more characters.
        if (IsControl(typed) || (CharacterLimit > 0 && std::ssize(characters) >= CharacterLimit)) {
            continue;
        }
        if (const std::optional<char32_t> accepted = Filter ? Filter(typed) : typed) {
            characters += *accepted;
        }
    }
    SetText(EncodeUtf8(characters));
}

void TextField::ShowText() const {
    if (Display) {
        Display->Text = m_text;
        Display->Format.Tags = false;
    }
    if (Placeholder) {
        Placeholder->Owner().SetActive(m_text.empty());
    }
}

} // namespace tussel
