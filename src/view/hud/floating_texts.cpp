/*
 * Damage events become short-lived labels that rise out of a pool. AddFloatingText takes a free
 * item, stamps it with time and place, and OnUpdate then moves and fades it by its age until it
 * expires. Whether the item's object is active is the only record of its being in use.
 */
#include "view/hud/floating_texts.h"

#include "engine/tween/ease.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/entities/sim_space.h"
#include "view/hud/hud_helpers.h"

namespace tussel {
namespace {

constexpr float TEXT_DURATION = 0.65f;
constexpr float FADE_IN = 0.3f;
constexpr float FADE_OUT = 0.1f;
constexpr float START_HEIGHT = 50;
constexpr float END_HEIGHT = 20;
constexpr Color TAKEN{1, 0, 0};

/// What a shadow deals counts as its owner's.
bool IsDealtByLocalPlayer(EntityRefCharacter dealerRef) {
    const Character* dealer = SimUtil::GetCharacter(dealerRef);
    // Only one step up is taken; if the owner can't be found, the result is false.
    if (dealer && dealer->HasOwner()) {
        dealer = SimUtil::GetCharacter(dealer->Fields.Owner);
    }
    return dealer && SimUtil::IsFirstLocalPlayer(dealer->Fields.Player);
}

} // namespace

void FloatingTexts::AddFloatingText(std::string text, Vector3 worldPosition, Color color) {
    PoolItem& item = FreeItem();
    item.Group->Owner().SetActive(true);
    item.StartTime = Time::Now();
    item.WorldStartPosition = worldPosition;
    item.TopText->Text = std::move(text);
    item.TopText->Tint = color;
    // Needs the start time and position set above. At age 0 it sets alpha to 0, so a reused item
    // does not flash at its old opacity.
    UpdateTextPosition(item);
}

void FloatingTexts::OnStart() {
    m_damage = EventCharacterDamaged::OnRaised.Add([this](const auto& event) { OnCharacterDamaged(event); });
}

void FloatingTexts::OnUpdate() {
    for (const PoolItem& item : m_floatingTextPool) {
        if (Time::Now() - item.StartTime > TEXT_DURATION) {
            // This also returns the item to the pool, since FreeItem looks for inactive objects.
            item.Group->Owner().SetActive(false);
        } else {
            UpdateTextPosition(item);
        }
    }
}

void FloatingTexts::OnCharacterDamaged(const EventCharacterDamaged& event) {
    const Character* victim = SimUtil::GetCharacter(event.Character);
    if (!victim || event.Damage < 1) {
        return;
    }
    const bool taken = SimUtil::IsFirstLocalPlayer(victim->Fields.Player);
    // Being hit takes precedence, so damage the player does to itself shows once, in red.
    if (taken || IsDealtByLocalPlayer(event.DamageDealer)) {
        AddFloatingText(std::to_string(event.Damage), CharacterExtensions::Get3DPosition(*victim),
                        taken ? TAKEN : Color::WHITE);
    }
}

FloatingTexts::PoolItem& FloatingTexts::FreeItem() {
    const auto free = std::ranges::find(m_floatingTextPool, false, &PoolItem::IsActive);
    if (free != m_floatingTextPool.end()) {
        return *free;
    }
    const SceneObject& text = Owner().Instantiate(FloatingTextModel, "FloatingText");
    // The pool only grows, and growing may move its items, so the returned reference holds only
    // until the next call.
    return m_floatingTextPool.emplace_back(
        PoolItem{text.Get<CanvasGroup>(), text.FindChild("FloatingTextTop")->Get<Label>()});
}

void FloatingTexts::UpdateTextPosition(const PoolItem& item) {
    const float age = Time::Now() - item.StartTime;
    if (age <= FADE_IN) {
        item.Group->Alpha = age / FADE_IN;
    } else if (TEXT_DURATION - age <= FADE_OUT) {
        // At age 0.6, 0.05 seconds remain, which gives an alpha of 0.5.
        item.Group->Alpha = (TEXT_DURATION - age) / FADE_OUT;
    }
    // Projected anew at each update, so the text stays over its place in the world when the camera
    // moves.
    SceneObject& text = item.Group->Owner();
    const float height = Lerp(START_HEIGHT, END_HEIGHT, Eased(Ease::CubicOut, age / FADE_IN));
    text.SetLocalPosition({WorldToCanvas(text, item.WorldStartPosition) + Vector2(0, height), 0});
}

} // namespace tussel
