/*
 * Drives the views of projectiles and carryable items from the simulation. Hits arrive as events
 * and are matched to the view by entity handle, while flight direction and carrying are read from
 * the current frame in every update.
 */
#include "view/entities/item_views.h"

#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/effects/blob_shadow.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view.h"
#include "view/entities/sim_space.h"

namespace tussel {
namespace {

template <class Record> const Record* RecordShownBy(const SceneObject& view) {
    // Null without a current frame, so callers must check the result each time and not keep it.
    Frame* frame = SimUtil::CurrentFrame();
    return frame ? Entity::CastTo<Record>(frame->GetEntity(EntityViewRoot::EntityOf(view))) : nullptr;
}

} // namespace

void ProjectileHit::OnEnable() {
    m_hit = EventProjectileHit::OnRaised.Add([this](const EventProjectileHit& event) {
        // The event is raised for every projectile, so each view picks out its own.
        if (event.Projectile == EntityViewRoot::EntityOf(Owner())) {
            Effects::Spawn(HitEffect, Owner().Position() + Owner().Rotation() * EffectPosition);
        }
    });
}

void ProjectileRotation::OnUpdate() {
    if (const auto* projectile = RecordShownBy<Projectile>(Owner())) {
        // A velocity of (3, 4) with VelocityZ 2 becomes the scene direction (3, 2, 4).
        Owner().LookAlong(
            TusselFPUtils::SimToEngineVector3(projectile->DynamicBody.Velocity, projectile->ZAxis.VelocityZ));
    }
}

void CarryableObject::OnUpdate() {
    const auto* item = RecordShownBy<CarryableItem>(Owner());
    // Acts only when the carrier appears or disappears. An item that is missing from the frame
    // keeps its last state.
    if (!item || static_cast<bool>(item->Fields.Carrier) == m_beingCarried) {
        return;
    }
    m_beingCarried = !m_beingCarried;
    if (auto* shadow = Owner().Find<SimpleBlobShadow>()) {
        shadow->SetShadowVisible(!m_beingCarried);
    }
}

} // namespace tussel
