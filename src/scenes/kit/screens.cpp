/*
 * Assembles the larger wholes: page headers, popup windows, canvases with their cameras, and the
 * toast. Header and Popup combine simpler nouns and return handles to the parts that a caller
 * fills or wires. MakeToast builds on the MakeCanvas that creates its own camera, which in turn
 * calls the one that takes a camera.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/floating_text_manager.h"
#include "scenes/kit/ui.h"

namespace tussel::kit {
namespace {

// Well above the default canvas depth of 10, so the toast draws later.
constexpr float TOAST_DEPTH = 90;

} // namespace

PageHeader UiNode::Header(std::string title) const {
    Ui header = Group("Header").Dock(Top, HEADER_HEIGHT);
    // It reaches out under a notch.
    Ui band = header.Image({}, PANEL.WithAlpha(0.4f)).Fill({-10 * GRID, 0, -10 * GRID, -4 * GRID});
    band.Edge(Bottom, 5, INK.WithAlpha(0.7f));
    return {.Back = header.IconButton("arrow_left").Named("Back").Size(6 * GRID, TOUCH + LIP).At(Left, GRID).AsBack(),
            .Title = header.Heading(std::move(title)).At(Left, 8 * GRID + 8, 4),
            .Extras = header.Row(2 * GRID).At(Right, 2 * GRID, 2)};
}

PopupFrame UiNode::Popup(std::string title, float width, float height) const {
    // Tested here because the title is moved into the banner further down.
    const bool titled = !title.empty();
    Ui root = Blocker().Named("Popup").Hidden();
    Ui blur = root.With<Blur>();
    blur->UiImage = root.View();
    root.Image({}, SHADE);
    Ui window = root.Panel().Named("Window").Size(width, height);
    window.Image("glow", RAISED.WithAlpha(0.6f)).Fill(LIP);
    Ui body = window.Group("Body").Fill({2 * GRID, 2 * GRID + LIP, 2 * GRID, (titled ? 4 : 2) * GRID});
    // The default width of 1056 gives 816, exactly the cap of 34 * GRID; a window 800 wide gets a
    // banner of 560.
    Ui banner = window.Banner(std::move(title), PURPLE).Width(std::min(width - 10 * GRID, 34 * GRID)).At(Top, 0, -44);
    // The banner is built even without a title, so that the frame's Title refers to a real label.
    banner.Object().SetActive(titled);
    Ui close = window.IconButton("cross", RED).Named("Close").At(TopRight, -GRID, -GRID - 6);
    // Only the sound is set, not the back key as AsBack would do; DressPopup gives the popup this
    // button for that.
    close->Audio = BasicButton::AudioType::Back;
    return {root, blur, window, body, banner.Caption(), close};
}

Ui<Canvas> MakeCanvas(SceneObject& parent, std::string name, Camera& camera, int sortOrder) {
    auto& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
    canvas.ViewCamera = camera;
    canvas.SortOrder = sortOrder;
    return canvas;
}

Ui<Canvas> MakeCanvas(SceneObject& parent, std::string name, float depth) {
    // Adding to the name makes a copy, so it is still whole when it is moved below.
    auto& camera = parent.AddChild(name + "Camera").Add<Camera>();
    camera.Depth = depth;
    camera.Clear = CameraClear::DepthOnly;
    // The camera draws no scene layers, and clearing only depth keeps the picture of the cameras
    // before it.
    camera.CullingMask = 0;
    camera.Orthographic = true;
    return MakeCanvas(parent, std::move(name), camera);
}

FloatingTextManager& MakeToast(SceneObject& parent) {
    const auto build = [](SceneObject& root) -> FloatingTextManager& {
        auto& toast = root.Add<FloatingTextManager>();
        Ui canvas = MakeCanvas(root, "ToastCanvas", TOAST_DEPTH);
        Ui plate = canvas.Image("rounded", INK.WithAlpha(0.82f))
                       .Named("Plate")
                       .Size(60 * GRID, 6 * GRID)
                       .At(Center, 0, 8 * GRID);
        Ui text = plate.Heading("", 52).Size(60 * GRID, 6 * GRID).At(Center);
        // Comes after At, which sets the alignment only of a label that does not wrap yet.
        text->Format.Wrap = true;
        text->OutlineWidth = 0.15f;
        toast.ToastCamera = canvas->ViewCamera;
        toast.Screen = root;
        toast.Plate = plate;
        toast.TextComponent = text;
        toast.Group = canvas.With<CanvasGroup>();
        return toast;
    };
    return parent.Instantiate(build, "Toast");
}

} // namespace tussel::kit
