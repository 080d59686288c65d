#pragma once

#include "base/subscription.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace tussel {

struct EventCharacterDamaged;

/// Damage numbers: red for what the player takes, white for what the player deals. Its object covers the canvas,
/// with its origin at the bottom left.
class FloatingTexts final : public Component {
public:
    /// Has a CanvasGroup, and a label on the child "FloatingTextTop".
    Template FloatingTextModel;

    void AddFloatingText(std::string text, Vector3 worldPosition, Color color);

private:
    struct PoolItem {
        WeakHandle<CanvasGroup> Group;
        WeakHandle<Label> TopText;
        float StartTime = 0;
        Vector3 WorldStartPosition;

        bool IsActive() const { return Group->Owner().IsActive(); }
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnCharacterDamaged(const EventCharacterDamaged& event);
    PoolItem& FreeItem();
    static void UpdateTextPosition(const PoolItem& item);

    std::vector<PoolItem> m_floatingTextPool;
    Subscription m_damage;
};

} // namespace tussel
