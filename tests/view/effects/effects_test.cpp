/*
 * Tests effects, small decorations, match sounds and the views of projectiles and carried items.
 * The simpler components run in a bare TestWorld, where time passes only by the frames the test
 * asks for, so expected values can be worked out by hand. The others need a stage or a shown
 * match, in which the test raises the events that a tick would raise. Pooled effects are switched
 * off and used again when spent, while those spawned directly are destroyed.
 */
#include "engine/render/particle_system.h"
#include "sim/state/events/events.h"
#include "support/test_world.h"
#include "view/effects/blob_shadow.h"
#include "view/effects/decorations.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view_updater.h"
#include "view/entities/item_views.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

// Invokes the event's handlers directly, so a spawner can be tested without a match or a
// simulation.
void AskForEffect(std::string_view name, FixedVector3 position) {
    EventSpawnEffect event;
    event.EffectName = name;
    event.Position = position;
    EventSpawnEffect::OnRaised.Invoke(event);
}

TEST(EffectSpawner, ReusesSpentEffectsAndReportsUnknownOnes) {
    test::TestWorld world;
    const test::LogCapture log;
    SceneObject& spawner = world.Scene().AddChild("Effects").Add<EffectSpawner>().Owner();
    AskForEffect("character_hit", {});
    AskForEffect("character_hit", {});
    AskForEffect("no_such_effect", {});
    // Two effects playing at the same time need an object each. The unknown name adds no child,
    // just the one error.
    ASSERT_EQ(spawner.ChildCount(), 2);
    EXPECT_EQ(log.Errors().size(), 1);

    // Longer than the effect lasts, so both objects are spent and free to be used again.
    world.Run(1.1f);
    EXPECT_FALSE(spawner.Child(0).IsActive());
    AskForEffect("character_hit", {1, 2, Fixed::HALF});
    world.Step();
    EXPECT_EQ(spawner.ChildCount(), 2);
    // The simulation keeps height in the third component and the scene in the second, so (1, 2,
    // 0.5) becomes (1, 0.5, 2).
    EXPECT_EQ(spawner.Child(0).Position(), Vector3(1, 0.5f, 2));
    EXPECT_GT(spawner.Child(0).Get<ParticleSystem>().ParticleCount(), 0);
    EXPECT_FALSE(spawner.Child(1).IsActive());
}

TEST(Effects, AOneShotGoesWhenItIsSpentButNotWhileItIsFrozen) {
    test::TestWorld world;
    // Weak handles, since the point is whether the objects still exist after the run.
    const WeakHandle<SceneObject> spent = Effects::Spawn("character_hit", {});
    const WeakHandle<ParticleSystem> frozen = Effects::Play(Effects::Spawn("character_hit", {}));
    frozen->Pause();
    world.Run(1.1f);
    EXPECT_FALSE(spent);
    EXPECT_TRUE(frozen);
}

TEST(BlobShadow, StaysOnTheGroundAndShrinksWithHeight) {
    test::TestWorld world;
    SceneObject& object = world.Scene().AddChild("Thing");
    const auto& blob = object.Add<SimpleBlobShadow>();
    // Each pair is a height and the scale expected there. A straight line through the first two
    // would fall below zero at height 9, so the last pair checks the lower limit of 0.2.
    for (const Vector2& heightAndScale : {Vector2(0, 1), Vector2(2.5f, 0.6f), Vector2(9, 0.2f)}) {
        object.SetPosition({1, heightAndScale.x, 2});
        world.Step();
        EXPECT_EQ(blob.Shadow()->Position(), Vector3(1, 0, 2));
        EXPECT_NEAR(blob.Shadow()->LocalScale().x, heightAndScale.y, 1e-5);
    }
    // Just below the ground the shadow is switched off, not merely shrunk.
    object.SetPosition({0, -0.1f, 0});
    world.Step();
    EXPECT_FALSE(blob.Shadow()->IsActive());
}

TEST(ConditionalDecal, ShowsOnlyOnTheFloor) {
    test::TestWorld world;
    SceneObject& effect = world.Scene().AddChild("Effect");
    SceneObject& decals = effect.AddChild("Decals");
    effect.Add<ConditionalDecal>().DecalsRoot = decals;
    for (const float height : {0.1f, 0.09f}) {
        // Switching the effect off and on imitates its reuse. The position is set only afterwards,
        // so the choice must go by where the effect is at the step, not when it was activated. A
        // height of 0.1 is already too high.
        effect.SetActive(false);
        effect.SetActive(true);
        effect.SetPosition({0, height, 0});
        world.Step();
        EXPECT_EQ(decals.IsActive(), height < 0.1f);
    }
}

TEST(CircularMovement, CirclesWhereItStartedClockwiseByDegreesAFrame) {
    test::TestWorld world;
    SceneObject& balloon = world.Scene().AddChild("Balloon");
    balloon.SetPosition({1, 2, 3});
    auto& circle = balloon.Add<CircularMovement>();
    circle.Speed = 3;
    circle.Radius = 2;
    // At 3 degrees a frame, 30 frames are a quarter turn. From the right of (1, 2, 3) with radius
    // 2 it goes to the bottom at (1, 0, 3), then to the left at (-1, 2, 3). Another 180 frames are
    // one and a half turns, which end on the right at (3, 2, 3).
    for (const auto& [frames, position] :
         {std::pair(30, Vector3(1, 0, 3)), std::pair(30, Vector3(-1, 2, 3)), std::pair(180, Vector3(3, 2, 3))}) {
        world.Step(frames);
        EXPECT_NEAR(glm::distance(balloon.Position(), position), 0, 1e-4) << frames;
    }
}

TEST(Glare, SweepsTheMeshAfterEachPause) {
    test::TestWorld world;
    MeshRenderer& mesh = AddModel(world.Scene().AddChild("Gem"), "sample_crown");
    SceneObject& glint = mesh.Owner().AddChild("Glint");
    const ParticleSystem& sparkle = AddEffect(glint, "character_hit");
    auto& glare = glint.Add<Glare>();
    glare.Target = mesh;
    // Takes chance out of the pause, so the fixed times below fit both rounds.
    glare.IntervalRandom = 0;
    for (int round = 0; round < 2; ++round) {
        world.Run(0.8f);
        // The reflection rests at -1 during the pause. A round takes 0.8 + 0.35 + 0.2 = 1.35
        // seconds, and the second has to find the glare at rest again.
        EXPECT_EQ(mesh.Properties.GetFloat("_ReflectionPosition"), -1);
        world.Run(0.35f);
        EXPECT_TRUE(sparkle.IsPlaying());
        EXPECT_GT(mesh.Properties.GetFloat("_ReflectionPosition"), 0);
        world.Run(0.2f);
    }
}

TEST(EffectSpawner, MarksTheFloorOnlyUnderAnExplosionThatWentOffThere) {
    test::Stage stage;
    auto& spawner = World::Current().Scene().AddChild("Effects").Add<EffectSpawner>();
    for (const float height : {0.0f, 1.2f, 0.05f}) {
        SceneObject* explosion = spawner.GetObjectFromPool("explosion_large", {0, height, 0});
        ASSERT_TRUE(explosion);
        stage.Step();
        EXPECT_EQ(explosion->FindDescendant("Decals")->IsActive(), height < 0.1f) << height;
        // Lets the explosion end, so that its object is back in the pool for the next height.
        stage.Run(1.5);
    }
    // A single child means that one object served all three heights, so it chose anew each time
    // whether to mark the floor.
    EXPECT_EQ(spawner.Owner().ChildCount(), 1);
}

// Each row raises what a tick would, and the match should be heard once for it.
TEST(MatchSounds, EachMomentIsHeardOnce) {
    test::ShownMatch match({{"DevuRavov", "Weapon2_DevuRavov"}, {"Dadi"}}, "ZoduvAdizGameMode");
    // Keeps the ticks from raising events whose sounds would mix with those under test.
    SimUtil::PauseSim();
    const auto effect = [&](std::string_view name) {
        // The name is captured by value, because the returned function is called long after the
        // parameter is gone.
        return [&match, name] {
            EventSpawnEffect event;
            event.EffectName = name;
            match.Raise(event);
        };
    };
    const auto teleport = [&match]<class Event>(Event event) {
        // Mutable because the captured event is completed with its character when it is raised.
        // Both teleport events have that field, so one template serves them.
        return [&match, event]() mutable {
            event.Character = match.Player(0).Handle;
            match.Raise(event);
        };
    };
    const std::function<void()> rockHit = [&match] {
        EventHitSpawner hit;
        hit.SpawnerId = 1;
        match.Raise(hit);
    };
    const std::function<void()> flames = [&match] {
        // The sound comes from the projectile's view, so an entity must exist in the frame before
        // the creation of its view is announced.
        Projectile& flame = *match.Frame().CreateProjectile();
        flame.ViewRef = EntityViewRef::FromGuid("flame");
        EventViewEntityCreated created;
        created.Entity = flame.Handle;
        match.Raise(created);
    };
    const std::vector<std::pair<std::function<void()>, std::string_view>> moments = {
        {effect("CoinCollect"), "gameplay/coin"},
        {effect("explosion_huge"), "gameplay/explosion"},
        {effect("character_hit"), ""},
        {rockHit, "gameplay/rock_hit"},
        {teleport(EventDevuRavovTeleportLeave{}), "gameplay/teleport"},
        {teleport(EventDevuRavovTeleportArrive{}), "gameplay/teleport"},
        {flames, "gameplay/fire"},
    };
    for (const auto& [raise, sound] : moments) {
        // The whole list is compared for each moment, so a sound played twice, or an extra one,
        // fails as well. An empty name stands for silence.
        match.Sounds().Played.clear();
        raise();
        match.Step();
        EXPECT_EQ(match.Sounds().Played, sound.empty() ? std::vector<std::string>() : std::vector{std::string(sound)})
            << sound;
    }
}

TEST(ItemViews, FollowTheirEntitiesAndOutliveThemQuietly) {
    test::ShownMatch match({{"Vevaz"}, {"Dadi"}}, "ZoduvAdizGameMode");
    ViewTemplates::Register("Dart", [](SceneObject& root) {
        root.Add<ProjectileRotation>();
        auto& hit = root.Add<ProjectileHit>();
        hit.HitEffect = "sample_hit";
        // Two units ahead of the dart in its own space, so the place of the effect turns with the
        // flight.
        hit.EffectPosition = {0, 0, 2};
    });
    ViewTemplates::Register("Parcel", [](SceneObject& root) {
        root.Add<CarryableObject>();
        root.Add<SimpleBlobShadow>();
    });
    SimUtil::PauseSim();
    Frame& frame = match.Frame();
    Projectile& dart = *frame.CreateProjectile();
    dart.ViewRef = EntityViewRef::FromGuid("Dart");
    // With 3 along the ground and 4 upwards the speed is 5, so the dart points along (0.6, 0.8).
    // The forward Y is therefore 0.8, and the hit effect, two units ahead, lies at X = 2 * 0.6 =
    // 1.2.
    dart.DynamicBody.Velocity = {3, 0};
    dart.ZAxis.VelocityZ = 4;
    CarryableItem& parcel = *frame.CreateCarryableItem();
    parcel.ViewRef = EntityViewRef::FromGuid("Parcel");
    for (const EntityHandle entity : {dart.Handle, parcel.Handle}) {
        EventViewEntityCreated created;
        created.Entity = entity;
        match.Raise(created);
    }
    match.Step();
    EXPECT_NEAR(EntityViewUpdater::ViewOf(dart.Handle)->Owner().Forward().y, 0.8, 1e-4);

    EventProjectileHit hit;
    // This hit names no projectile yet and must produce nothing, so the count of one below belongs
    // to the second.
    match.Raise(hit);
    hit.Projectile = dart.Handle;
    match.Raise(hit);
    ASSERT_EQ(match.CountObjects("sample_hit"), 1);
    EXPECT_NEAR(World::Current().FindObject("sample_hit")->Position().x, 1.2, 1e-4);

    const auto& shadow = EntityViewUpdater::ViewOf(parcel.Handle)->Owner().Get<SimpleBlobShadow>();
    // The shadow goes while somebody carries the parcel and returns when it is put down.
    for (const EntityHandle carrier : {match.Player(0).Handle, EntityHandle::None}) {
        parcel.Fields.Carrier = carrier;
        match.Step();
        EXPECT_EQ(shadow.Shadow()->IsActive(), !carrier);
    }

    // Without the events and signals of a proper removal.
    dart.Flags = 0;
    parcel.Flags = 0;
    // The views get two more frames in which their entities no longer exist, and must come through
    // them without failing.
    match.Step(2);
}

} // namespace
} // namespace tussel
