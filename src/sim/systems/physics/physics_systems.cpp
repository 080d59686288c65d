/*
 * Steps the flat physics and keeps heights beside it. During a step the listener turns each
 * contact into one of four signals, by static or dynamic and by trigger or solid. ZAxisSystem
 * answers three of them by marking contacts as ignored where the heights do not meet, and moves
 * the heights themselves in its own Update.
 */
#include "lockstep/navigation/sim_map.h"
#include "lockstep/physics/physics_world.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/systems/physics/core_systems.h"
#include "sim/systems/physics/z_axis_system.h"

namespace tussel {
namespace {

class ContactSignaller final : public ContactListener {
public:
    explicit ContactSignaller(const FrameSignals& signals) : m_signals(signals) {}

    void OnContact(ContactManifold& contact) override {
        if (contact.StaticData && contact.IsTrigger) {
            m_signals.OnTriggerStatic(StaticCollisionInfo(contact));
        } else if (contact.StaticData) {
            m_signals.OnCollisionStatic(StaticCollisionInfo(contact));
        } else if (contact.IsTrigger) {
            m_signals.OnTriggerDynamic(DynamicCollisionInfo(contact));
        } else {
            m_signals.OnCollisionDynamic(DynamicCollisionInfo(contact));
        }
    }

private:
    const FrameSignals& m_signals;
};

} // namespace

void SimCorePhysicsSystemPre::Update(Frame& frame) {
    ContactSignaller signaller(frame.Signals());
    frame.Scene().Step(frame.DeltaTime(), &signaller, frame.EntityManifoldFilter());
}

void ZAxisSystem::Update(Frame& frame) {
    for (const auto [entity, height] : frame.GetAllZAxes()) {
        // Landing leaves the speed alone: items bounce by it.
        height->VelocityZ += height->Gravity * frame.DeltaTime();
        // Without FreeFall the ground lies at 0; with it, a thing sinks on until the death
        // barrier.
        const Fixed floor = height->FreeFall ? GameData::Constants().DeathBarrierZPosition : Fixed::ZERO;
        height->PositionZ = FixedMath::Max(floor, height->PositionZ + height->VelocityZ * frame.DeltaTime());
    }
}

void ZAxisSystem::OnCollisionDynamic(Frame&, DynamicCollisionInfo info) {
    // Writes the flag both ways, so a pair that does meet in height also loses an ignore mark set
    // earlier.
    info.SetIgnoreCollision(!FPUtil::DoesCollideZ(*info.EntityA, *info.EntityB));
}

void ZAxisSystem::OnCollisionStatic(Frame& frame, StaticCollisionInfo info) {
    const ZAxis* height = info.Entity->GetZAxis();
    // Collider ids count from 1, so id 1 lies at index 0.
    const Fixed obstacleHeight = frame.GetMap().StaticColliders.at(info.StaticData.ColliderId - 1).Height;
    // An obstacle of height 0 or less blocks at every height, and a body exactly level with the
    // top still collides.
    if (height && obstacleHeight > 0 && height->PositionZ > obstacleHeight) {
        info.SetIgnoreCollision(true);
    }
}

} // namespace tussel
