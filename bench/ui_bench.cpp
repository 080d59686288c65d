#include "engine/host/offscreen_host.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/draw/ui_batch.h"
#include "engine/ui/label.h"
#include "engine/ui/row_layout.h"
#include "support/test_canvas.h"

#include <benchmark/benchmark.h>

namespace tussel::test {
namespace {

constexpr int OBJECTS = 1000;
/// Each is a panel, an icon and an outlined caption.
constexpr int CARDS = 100;

class Drifter final : public Component {
public:
    void Drift() const { Owner().SetLocalPosition(Owner().LocalPosition() + Vector3(0.01f, 0, 0)); }

private:
    void OnUpdate() override { Drift(); }
};

Canvas& BuildBusyScene(SceneObject& scene) {
    for (int i = 0; i < OBJECTS; ++i) {
        scene.AddChild("Drifter").Add<Drifter>();
    }
    Canvas& canvas = AddCanvas(scene);
    auto& grid = AddAt<RowLayout>(canvas, {{0, 0}, {1920, 1080}});
    grid.Flow = {.Spacing = 8, .PerLine = 10};
    for (int i = 0; i < CARDS; ++i) {
        auto& card = AddOnImage<Button>(grid, {{0, 0}, {180, 96}});
        card.Owner().Get<Image>().Source = Sprite("panel");
        AddAt<Image>(card, {{8, 24}, {56, 56}}).Source = Sprite("coin");
        auto& caption = AddAt<Label>(card, {{64, 24}, {108, 56}});
        caption.Text = "Item " + std::to_string(i);
        caption.Format.Size = 28;
        caption.OutlineWidth = caption.ShadowDrop = 0.1f;
    }
    return canvas;
}

/// The aim is 1 ms for 1,000 updating objects and 300 elements, with no layouts and at most 30 draw calls. The
/// vertices are built in every frame, but not handed to the GL driver.
void EngineFrame(benchmark::State& state) {
    const TempDir data;
    OffscreenHost host({data.Root(), {.Width = 1920, .Height = 1080}});
    const Canvas& canvas = BuildBusyScene(host.GetWorld().Scene());
    host.Screenshot();
    state.counters["draw_calls"] = Gpu::Counters().DrawCalls;

    UiBatch& batch = WorldLocal<UiBatch>();
    std::vector<ShownGraphic> graphics;
    const UiCounters before = UiCounters::Total();
    for (auto _ : state) {
        host.Step();
        graphics.clear();
        canvas.Collect(graphics);
        batch.Begin(canvas.ScaleFactor());
        for (const ShownGraphic& shown : graphics) {
            batch.SetContext(shown.Context);
            shown.Source->Draw(batch);
        }
    }
    const UiCounters& after = UiCounters::Total();
    state.counters["layouts"] = after.RectLayouts - before.RectLayouts + after.TextLayouts - before.TextLayouts +
                                after.RowLayouts - before.RowLayouts;
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

/// The yardstick: the same objects moved from a plain loop, with no engine around them.
void EngineFrameYardstick(benchmark::State& state) {
    TestWorld world;
    BuildBusyScene(world.Scene());
    const std::vector<Drifter*> drifters = world->FindAll<Drifter>();
    for (auto _ : state) {
        for (const Drifter* drifter : drifters) {
            drifter->Drift();
        }
    }
}
BENCHMARK(EngineFrameYardstick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tussel::test
