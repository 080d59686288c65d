/*
 * Loads art definitions from the catalog and checks them in three ways: shipped content loads
 * without an error, faulty JSON is reported with its file and field, and generated meshes have the
 * right volume. A last test follows a particle effect and its child through pausing, stopping and
 * restarting. Definitions added by a test go under names of their own, since the catalog is
 * shared.
 */
#include "engine/animation/animator.h"
#include "engine/animation/model_icon.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/particle_system.h"
#include "support/test_world.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tussel {
namespace {

// The loaded object is dropped, since loading alone brings out the errors. A kind without a case
// loads nothing and so counts as faultless in ErrorOf.
void Load(ArtKind kind, const std::string& name) {
    switch (kind) {
    case ArtKind::Materials: Material::Load(name); break;
    case ArtKind::Models: Model::Load(name); break;
    case ArtKind::Clips: AnimationClip::Load(name); break;
    case ArtKind::Controllers: AnimatorController::Load(name); break;
    case ArtKind::Effects: ParticleEffect::Load(name); break;
    case ArtKind::Videos: VideoClip::Load(name); break;
    case ArtKind::Pictures: ModelPicture::Load(name); break;
    default: break;
    }
}

// Returns the message of a JsonError, or an empty string after a successful load. Other exceptions
// pass through and fail the test.
std::string ErrorOf(ArtKind kind, const std::string& name) {
    try {
        Load(kind, name);
    } catch (const JsonError& error) {
        return error.what();
    }
    return {};
}

TEST(Art, AllContentLoads) {
    using enum ArtKind;
    for (const ArtKind kind : {Materials, Models, Clips, Controllers, Effects, Videos, Pictures}) {
        for (const std::string& name : ArtCatalog::Names(kind)) {
            // The faulty definitions of the next test may already be in the catalog, depending on
            // the order of the tests.
            if (!name.starts_with("broken")) {
                EXPECT_EQ(ErrorOf(kind, name), "");
            }
        }
    }
}

TEST(Art, AMistakeNamesTheFileAndTheField) {
    struct Case {
        ArtKind Kind;
        std::string_view Definition;
        std::string_view Place;
    };
    using enum ArtKind;
    // The position in this list decides the name, from broken0 on. The first two cases refer to
    // their own names and so form a cycle, which means they must stay at positions 0 and 1.
    const Case cases[] = {
        {Models, R"({"Parts": [{"Model": "broken0"}]})", "Parts[0].Model"},
        {Models, R"({"Base": "broken1"})", "Base"},
        {Models, R"({"Parts": [{"Ball": 1}, {"Bal": 1}]})", "Parts[1].Bal"},
        {Models, R"({"Parts": [{"Ball": 1, "Color": "gold+x"}]})", "Parts[0].Color"},
        {Models, R"({"Parts": [{"Ball": 1, "Bone": "Tail"}]})", "Parts[0].Bone"},
        {Clips, R"({"Keys": [{"T": 0}, {"T": 0}]})", "Keys[1].T"},
        {Controllers, R"({"States": {"Idle": {"On": "Jump"}}})", "States.Idle.On"},
        {Effects, R"({"Emitters": {"a": {"Shape": "blob"}}})", "Emitters.a.Shape"},
    };
    int number = 0;
    for (const Case& each : cases) {
        const std::string name = fmt::format("broken{}", number++);
        ArtCatalog::Add(each.Kind, "bad.json", fmt::format(R"({{"{}": {}}})", name, each.Definition));
        // The text after the place is left open, so wording can change without breaking the test.
        EXPECT_THAT(ErrorOf(each.Kind, name), testing::StartsWith(fmt::format("bad.json: {}: {}:", name, each.Place)));
    }
}

TEST(Art, EveryShapeFacesOutwardAndHasItsVolume) {
    // The expected values follow from geometry: the ball is 4/3 * pi * 1 * 2 * 0.5 = 4.19, and the
    // L-shaped extrusion is 4 - 1 = 3. Both lathe profiles end in a rim away from the axis, and At
    // moves that rim to height 0, where a missing lid would add nothing to the sum below.
    const std::pair<std::string_view, float> cases[] = {
        {R"("Ball": [1, 2, 0.5])", 4.19f},
        {R"("Dome": 1)", 2.09f},
        {R"("Box": [1, 2, 3], "Round": 0)", 6},
        {R"("Box": [1, 2, 3], "Scale": [-1, 1, 1])", 5.85f},
        {R"("Capsule": [1, 3])", 7.33f},
        {R"("Cylinder": [1, 2])", 6.2f},
        {R"("Cone": [1, 3], "Round": 0)", 3.14f},
        {R"("Torus": [2, 0.5])", 9.6f},
        {R"("Lathe": [[1, 2], [1, 0], [0, 0]], "At": [0, -2, 0], "Round": 0)", 6.28f},
        {R"("Lathe": [[0, 0], [1, 0], [0.5, 1]], "At": [0, -1, 0], "Round": 0)", 1.83f},
        {R"("Tube": [[0, 0, 0, 0.5], [4, 0, 0]])", 3.6f},
        {R"("Extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "Depth": 1, "Round": 0)", 3},
        {R"("Star": [4, 2, 1], "Depth": 0.2)", 1.13f},
    };
    int number = 0;
    // The negative scale mirrors a box. Its volume must still be positive, so its triangles have
    // to be turned round again.
    for (const auto& [shape, expected] : cases) {
        const std::string name = fmt::format("test_shape{}", number++);
        ArtCatalog::Add(ArtKind::Models, "shapes.json", fmt::format(R"({{"{}": {{"Parts": {{{}}}}}}})", name, shape));
        const Mesh& mesh = *Model::Load(name).Geometry;
        float volume = 0;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
            // Each triangle spans a tetrahedron with the origin, whose signed volume is added.
            // Triangles facing outward sum to the enclosed volume, while a shape turned inside out
            // would come out negative.
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.04f) << shape;
    }
}

TEST(Particles, PauseHoldsThemAndStopLetsThemFinishChildrenIncluded) {
    ArtCatalog::Add(ArtKind::Effects, "life.json", R"({
        "test_stream": {"Loop": true, "Emitters": {"a": {"Shape": "disc", "Rate": 30, "Life": 1}}},
        "test_burst": {"Emitters": {"a": {"Shape": "disc", "Count": 5, "Life": 0.4}}}})");
    test::TestWorld world;
    ParticleSystem& burst = AddEffect(world.Scene().AddChild("Burst"), "test_burst");
    ParticleSystem& stream = AddEffect(burst.Owner().AddChild("Stream"), "test_stream");
    // The speed concerns the burst alone. Its particles reach age 0.6 after 0.3 s of running,
    // beyond their life of 0.4, while the stream has made 0.3 * 30 = 9.
    burst.SimulationSpeed = 2;
    world.Run(0.1f);
    burst.Pause();
    world.Run(2);
    EXPECT_EQ(burst.ParticleCount(), 5);
    EXPECT_TRUE(stream.IsPaused());

    burst.Play();
    world.Run(0.2f);
    EXPECT_TRUE(burst.IsStopped());
    EXPECT_FALSE(burst.IsAlive(Reach::Alone));
    EXPECT_NEAR(stream.ParticleCount(), 9, 1);

    burst.Stop();
    // Stop ends the emission, but stream particles live for up to 1 s: some are left after 0.5 s
    // and none after 1.1 s.
    world.Run(0.5f);
    EXPECT_TRUE(burst.IsAlive());
    world.Run(0.6f);
    EXPECT_FALSE(burst.IsAlive());

    // Switching the object off and on plays the effect from its beginning, with a new burst of 5.
    burst.Owner().SetActive(false);
    burst.Owner().SetActive(true);
    world.Step();
    EXPECT_EQ(burst.ParticleCount(), 5);
    burst.Clear();
    EXPECT_EQ(burst.ParticleCount(), 0);
}

} // namespace
} // namespace tussel
