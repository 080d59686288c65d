/*
 * Times whole frames of a fixed scene, drawn into an offscreen window of 1280 by 720. The scene is
 * built once, and each timed pass then steps the world, begins a frame, renders the cameras and
 * presents. The same scene runs once for each of two smoothing modes, so the difference between
 * the two results is the cost of the mode.
 */
#include "engine/animation/animator.h"
#include "engine/animation/video_stage.h"
#include "engine/host/window.h"
#include "engine/input/screen.h"
#include "engine/render/particle_system.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace tussel {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int FIGURES = 5;

/// Five armed and crowned fighters run round the sample arena, each with its shadow and aura: a crowded match, put
/// together from the engine's parts alone.
void BuildCrowdedMatch(SceneObject& scene) {
    AddModel(scene.AddChild("Arena"), "sample_arena");
    for (int i = 0; i < FIGURES; ++i) {
        SceneObject& figure = scene.AddChild("Figure");
        // Places the figures evenly on a circle of radius 3 about the centre: five of them stand
        // 360 / 5 = 72 degrees apart, the first at (0, 0, 3).
        BuildActor(figure, {.ModelName = "mannequin",
                            .Animation = "sample_run",
                            .Held = {{"RightHandAttachment", "sample_sword"}, {"HeadAttachment", "sample_crown"}},
                            .Position = AngleAxis(360.0f * i / FIGURES, Axis::UP) * Vector3(0, 0, 3)});
        AddModel(figure.AddChild("Shadow"), "ground_shadow");
        AddEffect(figure.AddChild("Aura"), "sample_aura");
    }
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.Sky = Material::Load("sky");
    camera.FieldOfView = 36;
    camera.Owner().SetPosition({0, 14, -12});
    camera.Owner().LookAt({});
}

/// The yardstick is 33 ms: 30 frames a second on the software renderer.
void DrawACrowdedMatch(benchmark::State& state, Smoothing smoothing) {
    Window window({.Width = WIDTH, .Height = HEIGHT, .Offscreen = true});
    test::TestWorld world;
    Screen::SetSize({WIDTH, HEIGHT});
    Camera::SetSmoothing(smoothing);
    BuildCrowdedMatch(world.Scene());
    const auto drawFrame = [&] {
        world.Step();
        window.BeginFrame();
        Camera::RenderAll();
        window.Present();
    };
    // One frame is drawn before timing starts, so work done only for the first frame does not
    // weigh on the result.
    drawFrame();
    for (auto _ : state) {
        drawFrame();
    }
    state.counters["draw_calls"] = Gpu::Counters().DrawCalls;
    state.counters["triangles"] = Gpu::Counters().Triangles;
    state.counters["yardstick_ms"] = 33;
}
// Real time is what counts against the yardstick. The processor time is taken for the whole
// process, so it includes threads that a software renderer starts.
BENCHMARK_CAPTURE(DrawACrowdedMatch, Filtered, Smoothing::Filter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawACrowdedMatch, Multisampled, Smoothing::Multisample)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
} // namespace tussel
