/*
 * Matches the set of view objects to the entities of the verified and predicted frames, then moves
 * each view towards its entity's predicted pose. Synchronize clears the Kept marks, lets one pass
 * per frame mark or create views, destroys what stayed unmarked and places the rest. The creation
 * event takes the same path as the predicted pass, only earlier. All of this works on
 * m_activeViews, which holds weak handles, so a view object that was destroyed elsewhere is
 * noticed and built again.
 */
#include "view/entities/entity_view_updater.h"

#include "base/log.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/entities/sim_space.h"

namespace tussel {
namespace {

constexpr std::size_t EXPECTED_VIEWS = 256;

Vector3 PositionOf(Entity& entity) {
    const ZAxis* height = entity.GetZAxis();
    return TusselFPUtils::SimToEngineVector3(entity.GetTransform2D()->Position, height ? height->PositionZ : Fixed());
}

Quaternion HeadingOf(Entity& entity) {
    return TusselFPUtils::HeadingToRotation(entity.GetTransform2D()->Rotation);
}

bool IsOwnCharacter(Entity& entity) {
    const Character* character = Entity::CastToCharacter(&entity);
    return character && SimUtil::IsFirstLocalPlayer(character->Fields.Player);
}

} // namespace

std::size_t EntityViewUpdater::HandleHash::operator()(EntityHandle handle) const {
    // More than any store holds, so that entities which exist together never collide.
    constexpr std::size_t SLOTS_OF_A_TYPE = 64;
    // Type 2 with index 5 gives 2 * 64 + 5 = 133. Indices below 64 never run into the next type's
    // range.
    return static_cast<std::size_t>(handle.Type) * SLOTS_OF_A_TYPE + static_cast<std::size_t>(handle.Index);
}

EntityViewRoot* EntityViewUpdater::GetObject(EntityHandle entity) const {
    const auto found = m_activeViews.find(entity);
    return found == m_activeViews.end() ? nullptr : found->second.Root.Get();
}

void EntityViewUpdater::SetTeleportOnce() {
    if (Interpolation == InterpolationBehaviour::Interpolate) {
        Interpolation = InterpolationBehaviour::TeleportOnce;
    }
}

void EntityViewUpdater::OnAttach() {
    BecomeInstance();
    m_activeViews.reserve(EXPECTED_VIEWS);
}

void EntityViewUpdater::OnEnable() {
    SimCallbacks::OnEnable();
    m_entityCreated = EventViewEntityCreated::OnRaised.Add([this](const EventViewEntityCreated& event) {
        Frame* frame = SimUtil::CurrentFrame();
        Entity* entity = frame ? frame->GetEntity(event.Entity) : nullptr;
        // Runs as a NonVerified pass, so an entity whose template is Verified gets nothing here
        // and waits for Synchronize to meet it in the verified frame.
        if (entity && entity->GetViewRef()) {
            CreateEntityIfNeeded(*entity, *entity->GetViewRef(), EntityViewCreateMode::NonVerified);
        }
    });
}

void EntityViewUpdater::OnDisable() {
    m_entityCreated.Reset();
    SimCallbacks::OnDisable();
}

template <class Predicate> void EntityViewUpdater::DestroyViews(Predicate isGone) {
    std::erase_if(m_activeViews, [&](const auto& entry) {
        const ActiveView& view = entry.second;
        const bool gone = isGone(view);
        // The entry goes even when its object is already gone; only the Destroy call needs a live
        // root.
        if (gone && view.Root) {
            view.Root->Owner().Destroy();
        }
        return gone;
    });
}

void EntityViewUpdater::DestroyAllViews() {
    DestroyViews([](const ActiveView&) { return true; });
}

void EntityViewUpdater::OnUpdateView(SimRunner& runner) {
    // A listener ahead of this one may have ended the match.
    if (SimRunner::Default() == &runner) {
        Synchronize(runner.VerifiedFrame(), runner.CurrentFrame());
    }
}

void EntityViewUpdater::Synchronize(Frame* verified, Frame* predicted) {
    if (verified && predicted) {
        for (auto& [handle, view] : m_activeViews) {
            view.Kept = false;
        }
        KeepOrCreateViews(*verified, EntityViewCreateMode::Verified);
        KeepOrCreateViews(*predicted, EntityViewCreateMode::NonVerified);
        // Has to follow both passes, since a view is marked only in the pass of its own mode.
        // Views made during the passes start with Kept set and survive this.
        DestroyViews([](const ActiveView& view) { return !view.Kept; });
        for (auto& [handle, view] : m_activeViews) {
            // A verified view may have no entity in the predicted frame. It then stays where it
            // is.
            if (Entity* entity = predicted->GetEntity(handle)) {
                Place(view, *entity);
            }
        }
    }
    if (Interpolation == InterpolationBehaviour::TeleportOnce) {
        Interpolation = InterpolationBehaviour::Interpolate;
    }
}

void EntityViewUpdater::KeepOrCreateViews(Frame& frame, EntityViewCreateMode pass) {
    for (const auto& shown : frame.GetAllViewRefs()) {
        CreateEntityIfNeeded(*shown.Entity, *shown.Value, pass);
    }
}

void EntityViewUpdater::CreateEntityIfNeeded(Entity& entity, EntityViewRef asset, EntityViewCreateMode pass) {
    if (const auto found = m_activeViews.find(entity.Handle); found != m_activeViews.end()) {
        ActiveView& view = found->second;
        // The other pass decides about this view. Marking it here would keep a Verified view alive
        // on the strength of the predicted frame alone.
        if (view.Root && view.Root->CreateMode != pass) {
            return;
        }
        if (view.Root && view.Asset == asset) {
            view.Kept = true;
            return;
        }
        // Reached when the object is gone or the entity now names another template. This erases
        // the entry, so neither `view` nor `found` may be used afterwards.
        DestroyViews([&view](const ActiveView& other) { return &other == &view; });
    }
    CreateView(entity, asset, pass);
}

void EntityViewUpdater::CreateView(Entity& entity, EntityViewRef asset, EntityViewCreateMode pass) {
    const ViewTemplate* source = ViewTemplates::Find(asset);
    if (!source || source->CreateMode != pass) {
        return;
    }
    World::Current().Scene().Instantiate([&](SceneObject& object) {
        // Faulty art costs one entity its looks, and is reported once.
        Log::Guarded(source->Name, [&] { source->Build(object); });
        object.SetPosition(PositionOf(entity));
        object.SetRotation(HeadingOf(entity));

        // Present even if the build failed halfway, because a registered template adds the root
        // component before it runs the art's own build.
        auto& root = object.Get<EntityViewRoot>();
        root.EntityRef = entity.Handle;
        // The local player's character skips smoothing and stands exactly on its predicted pose,
        // without trailing the input.
        if (IsOwnCharacter(entity)) {
            root.InterpolatePositionSpeed = 0;
            root.InterpolateRotationSpeed = 0;
        }
        m_activeViews[entity.Handle] = {.Root = root, .Asset = asset, .Offset = object.Find<RotationOffset>()};
    });
}

void EntityViewUpdater::Place(ActiveView& view, Entity& entity) const {
    const EntityViewRoot& root = *view.Root;
    SceneObject& object = root.Owner();
    const bool smooth = Interpolation == InterpolationBehaviour::Interpolate;

    Vector3 position = PositionOf(entity);
    // The first placement has no previous position, so the move counts as zero and never as a
    // jump.
    const Vector3 move = position - view.PreviousPosition.value_or(position);
    if (smooth && root.InterpolatePositionSpeed > 0 && Dot(move, move) <= MAX_INTERPOLATED_MOVE_SQR) {
        // A frame of 0.02 s at a speed of 0.1 covers 0.2 of the remaining distance. A move of
        // exactly 2 units (4 squared) is still smoothed, while 2.1 units (4.41) jumps.
        position = Lerp(object.Position(), position, Time::Delta() / root.InterpolatePositionSpeed);
    }
    object.SetPosition(position);
    // This is the position as shown, after smoothing, so the next move is measured from where the
    // view stands and includes any distance it still trails.
    view.PreviousPosition = position;

    Quaternion rotation = HeadingOf(entity) * (view.Offset ? view.Offset->GetOffset() : Quaternion());
    if (smooth && root.InterpolateRotationSpeed > 0) {
        rotation = Nlerp(object.Rotation(), rotation, Time::Delta() / root.InterpolateRotationSpeed);
    }
    object.SetRotation(rotation);
}

} // namespace tussel
