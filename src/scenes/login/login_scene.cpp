/*
 * Assembles the login scene. The kept objects come first, then the session and the login menu,
 * since the screen builders that follow write into their fields: the splash goes to LoginMenu, the
 * footer and the dead ends to the session's StartupDisplay. The message popup and the toast come
 * last. Which of these parts is shown at a given moment is not decided here.
 */
#include "scenes/login/login_scene.h"

#include "app/audio/audio_mw_wrapper.h"
#include "app/login/login_menu.h"
#include "app/login/start_objects.h"
#include "app/popups/ui_stack_manager.h"
#include "app/reminders/notification_manager.h"
#include "app/session/orvane_session.h"
#include "engine/ui/canvas.h"
#include "menus/widgets/floating_text_manager.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/kit/popups.h"

namespace tussel {
namespace {

using namespace kit;

constexpr Color SKY_TOP = Color::Hex(0x4338CA);
constexpr float FOOTER_HEIGHT = 4 * GRID;

// One sparkle of the sky: its offset, the size of its icon and its colour.
struct Twinkle {
    Vector2 Place;
    float Size;
    Color Tint;
};

/// From the middle of the screen.
constexpr Twinkle TWINKLES[] = {
    {{-820, 400}, 72, GOLD},        {{-660, 250}, 40, TEXT_MUTED}, {{-900, 60}, 48, BLUE},
    {{-770, -240}, 36, TEXT_MUTED}, {{800, 430}, 48, TEXT_MUTED},  {{670, 270}, 64, BLUE},
    {{890, 90}, 40, TEXT_MUTED},    {{800, -220}, 60, GOLD},
};

void BuildSky(Ui<> canvas) {
    canvas.Backdrop(SKY_TOP, NIGHT);
    canvas.Rays(100 * GRID, PURPLE.WithAlpha(0.75f)).Move(0, -GRID);
    for (const Twinkle& twinkle : TWINKLES) {
        canvas.Icon("sparkle", twinkle.Size).Tint(twinkle.Tint).Move(twinkle.Place.x, twinkle.Place.y);
    }
}

void BuildTitle(Ui<> canvas, LoginMenu& login) {
    // Filled before the next line, which takes the first entry as the starting picture, so the
    // list must not be empty.
    login.Splashes = {Sprite("splash_coins"), Sprite("splash_ball")};
    login.SplashImage = canvas.Icon(login.Splashes.front()).Named("Splash").Size(1400, 700).At(Center, 0, -84);
    canvas.Icon("logo").Size(1080, 290).At(Center, 0, 372);
}

void BuildFooter(Ui<> canvas, StartupDisplay& display) {
    // The dark band is docked to the canvas itself and reaches the screen's edges, while the texts
    // go into the safe area, clear of notches and rounded corners.
    canvas.Image({}, INK.WithAlpha(0.7f)).Dock(Bottom, FOOTER_HEIGHT);
    Ui footer = canvas.SafeArea().Group("Footer").Dock(Bottom, FOOTER_HEIGHT);
    footer.Text("", TEXT_SMALL).Tint(TEXT_MUTED).At(Left, 2 * GRID).With<BuildInfo>();
    Ui status = footer.Row().At(Right, 2 * GRID);
    // StartupDisplay keeps the label and the spinner, so the start-up can report its progress in
    // this row.
    display.DownloadingAssetsLabel = status.Label("", TEXT_BODY);
    display.Circle = status.Spinner(64);
}

/// A message that covers the screen and leads nowhere.
Ui<> BuildDeadEnd(Ui<> canvas, Art icon, Color tint, std::string title, std::string text) {
    // The title is copied for the group's name here and moved into the heading further down.
    // Swapping the two would leave the group with an emptied name.
    Ui screen = canvas.Group(title);
    screen.Backdrop();
    screen.Icon("logo").Size(540, 145).At(Top, 0, 2 * GRID);
    screen.Rays(26 * GRID, tint).Move(0, 4 * GRID);
    // Same offset as the rays, so they spread from behind the icon. The icon reaches down to 4 - 6
    // = -2 GRID, which keeps it clear of the heading at -7.
    screen.Icon(std::move(icon), 12 * GRID).Move(0, 4 * GRID);
    screen.Heading(std::move(title), 88).Move(0, -7 * GRID);
    screen.Paragraph(std::move(text), TEXT_LABEL).Tint(TEXT_MUTED).Size(52 * GRID, 6 * GRID).At(Center, 0, -13 * GRID);
    return screen;
}

// The display gets one screen for each way that signing in can end for good. They differ only in
// icon, colour and words.
void BuildDeadEnds(Ui<> canvas, StartupDisplay& display) {
    display.PleaseUpdateMessage =
        BuildDeadEnd(canvas, "download", GREEN, "PLEASE UPDATE",
                     "This version of Tussel is too old to play.\nGet the newest one, and jump back in!");
    display.BannedMessage = BuildDeadEnd(
        canvas, "lock", RED, "ACCOUNT BANNED",
        "This account can no longer enter the arenas.\nIf you think that is a mistake, please contact support.");
    display.UnknownErrorMessage =
        BuildDeadEnd(canvas, "warning", ORANGE, "SOMETHING WENT WRONG",
                     "Tussel could not sign you in.\nPlease close the game and start it again.");
}

/// Each of these goes away again on a later visit, since the first is still there.
void BuildKeptObjects(SceneObject& scene) {
    // The audio view is given as a builder function, not as a finished object.
    scene.AddChild("BaseSystems").Add<BaseSystems>().AudioManagerView = AudioMwWrapper::Build;
    scene.AddChild("NotificationManager").Add<NotificationManager>();
    scene.Instantiate(BuildPublisherDialogHost, "PublisherDialogHost");
    scene.Instantiate(BuildDeveloperMenu, "CheatMenuManager");
}

} // namespace

void BuildLoginScene(SceneObject& scene) {
    BuildKeptObjects(scene);
    // An empty builder: there is something to call, but it adds nothing to the object.
    scene.AddChild("PlatformChooser").Add<PlatformChooser>().AndroidObject = [](SceneObject&) {};
    scene.AddChild("UIStackManager").Add<UIStackManager>();
    auto& session = scene.AddChild("OrvaneSession").Add<OrvaneSession>();
    auto& login = scene.AddChild("LoginMenu").Add<LoginMenu>();

    Ui canvas = MakeCanvas(scene, "LoginCanvas");
    BuildSky(canvas);
    BuildTitle(canvas, login);
    BuildFooter(canvas, session.Display);
    BuildDeadEnds(canvas, session.Display);
    login.MessagePopup = canvas.Group("GeneralMessagePopup").With<GeneralMessagePopup>();
    // Dereferences the popup, so the field has to be set first.
    DressMessagePopup(*login.MessagePopup);
    // In the footer's band, beside the other news of the start-up, and clear of the splash picture.
    FloatingTextManager& toast = MakeToast(scene);
    // The toast comes with its own size and place. Its text is made as high as the footer and its
    // plate moved to the bottom edge, so a change of FOOTER_HEIGHT carries over to it.
    Ui<Label>(*toast.TextComponent).Size(60 * GRID, FOOTER_HEIGHT);
    Ui(*toast.Plate).At(Bottom);
}

} // namespace tussel
