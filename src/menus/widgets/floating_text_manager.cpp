#include "menus/widgets/floating_text_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"

namespace tussel {
namespace {

constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float FADE_OUT_DELAY = 1.8f;
constexpr float FADE_OUT_SECONDS = 0.5f;
constexpr float RISE = 50;
constexpr float RISE_SECONDS = 2.5f;

} // namespace

void FloatingTextManager::ShowNewMessage(std::string message, bool overrideCurrent) {
    SceneObject& text = TextComponent->Owner();
    if (!overrideCurrent && text.IsActive()) {
        return;
    }
    ClearTexts();
    TextComponent->Text = std::move(message);
    SetVisible(true);
    text.SetLocalPosition(m_textStartingPosition);
    Tweens::Fade(*Group, 1, FADE_IN_SECONDS);
    Tweens::Fade(*Group, 0, FADE_OUT_SECONDS)
        .Delayed(FADE_OUT_DELAY)
        .OnComplete([self = WeakHandle<FloatingTextManager>(this)] { self->SetVisible(false); });
    Tweens::MoveLocalY(text, m_textStartingPosition.y + RISE, RISE_SECONDS);
}

void FloatingTextManager::ClearTexts() {
    SetVisible(false);
    Group->Alpha = 0;
    Tweens::Cancel(Group->Owner());
    Tweens::Cancel(TextComponent->Owner());
}

void FloatingTextManager::OnWake() {
    if (Instance() && !Instance()->IsBeingDestroyed()) {
        return;
    }
    BecomeInstance();
    Screen->SetLocalPosition({});
    m_textStartingPosition = TextComponent->Owner().LocalPosition();
    SetVisible(false);
}

void FloatingTextManager::SetVisible(bool visible) const {
    ToastCamera->SetEnabled(visible);
    TextComponent->Owner().SetActive(visible);
}

} // namespace tussel
