#pragma once

#include "base/subscription.h"
#include "match/runner/sim_callbacks.h"
#include "view/entities/entity_view.h"

#include <optional>
#include <unordered_map>

namespace tussel {

struct Entity;

/// Keeps one view object for each entity that names a template, and moves it to the entity's pose in every frame.
/// A predicted view exists from the event that announces its entity, so later events of the same tick find it.
class EntityViewUpdater final : public Singleton<EntityViewUpdater, SimCallbacks> {
public:
    enum class InterpolationBehaviour { Interpolate, TeleportOnce, TeleportAlways };

    /// A view that would move farther than this (squared) jumps.
    static constexpr float MAX_INTERPOLATED_MOVE_SQR = 4;

    InterpolationBehaviour Interpolation = InterpolationBehaviour::Interpolate;

    /// Null for an entity without a view.
    EntityViewRoot* GetObject(EntityHandle entity) const;
    /// The same, and null too in a scene without an updater.
    static EntityViewRoot* ViewOf(EntityHandle entity) { return Instance() ? Instance()->GetObject(entity) : nullptr; }
    /// The next update puts every view exactly on its entity.
    void SetTeleportOnce();

    /// What each view update does. Either frame is null before the game has started.
    void Synchronize(Frame* verified, Frame* predicted);

    void OnUpdateView(SimRunner& runner) override;
    void OnGameDestroyed(SimRunner& /*runner*/) override { DestroyAllViews(); }

private:
    struct ActiveView {
        WeakHandle<EntityViewRoot> Root;
        EntityViewRef Asset;
        WeakHandle<RotationOffset> Offset;
        std::optional<Vector3> PreviousPosition;
        /// Its entity was met in this update.
        bool Kept = true;
    };

    struct HandleHash {
        std::size_t operator()(EntityHandle handle) const;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DestroyAllViews(); }

    void KeepOrCreateViews(Frame& frame, EntityViewCreateMode pass);
    void CreateEntityIfNeeded(Entity& entity, EntityViewRef asset, EntityViewCreateMode pass);
    void CreateView(Entity& entity, EntityViewRef asset, EntityViewCreateMode pass);
    void Place(ActiveView& view, Entity& entity) const;
    template <class Predicate> void DestroyViews(Predicate isGone);
    void DestroyAllViews();

    std::unordered_map<EntityHandle, ActiveView, HandleHash> m_activeViews;
    Subscription m_entityCreated;
};

} // namespace tussel
