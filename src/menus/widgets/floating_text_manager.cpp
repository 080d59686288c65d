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
/// Around the text, on the plate.
constexpr Vector2 PLATE_MARGIN{40, 20};

} // namespace

void FloatingTextManager::ShowNewMessage(std::string message, bool overrideCurrent) {
    SceneObject& plate = Plate->Owner();
    if (!overrideCurrent && plate.IsActive()) {
        return;
    }
    ClearTexts();
    TextComponent->Text = std::move(message);
    SetVisible(true);
    FitPlate();
    plate.SetLocalPosition(m_plateStartingPosition);
    Tweens::Fade(*Group, 1, FADE_IN_SECONDS);
    Tweens::Fade(*Group, 0, FADE_OUT_SECONDS)
        .Delayed(FADE_OUT_DELAY)
        .OnComplete([self = WeakHandle<FloatingTextManager>(this)] { self->SetVisible(false); });
    Tweens::MoveLocalY(plate, m_plateStartingPosition.y + RISE, RISE_SECONDS);
}

void FloatingTextManager::ClearTexts() {
    SetVisible(false);
    Group->Alpha = 0;
    Tweens::Cancel(Group->Owner());
    Tweens::Cancel(Plate->Owner());
}

void FloatingTextManager::OnWake() {
    if (Instance() && !Instance()->IsBeingDestroyed()) {
        return;
    }
    BecomeInstance();
    Screen->SetLocalPosition({});
    m_plateStartingPosition = Plate->Owner().LocalPosition();
    SetVisible(false);
}

void FloatingTextManager::SetVisible(bool visible) const {
    ToastCamera->SetEnabled(visible);
    Plate->Owner().SetActive(visible);
}

void FloatingTextManager::FitPlate() const {
    // The text keeps its box, so that long messages wrap as before; the plate takes the part that the text covers,
    // and the text moves to sit in its middle.
    const Rect covered = TextComponent->TextRect();
    Plate->SetSize(covered.Size + PLATE_MARGIN * 2.0f);
    TextComponent->Area().SetAnchoredPosition(-covered.Center());
}

} // namespace tussel
