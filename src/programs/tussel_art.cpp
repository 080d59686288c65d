/// Draws a model, an animation, a picture, an effect or a video clip from content/ as a sheet of pictures.

#include "base/clock.h"
#include "base/command_line.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/model_icon.h"
#include "engine/host/window.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr int COLUMNS = 4;
constexpr int MOMENTS = 8;
// The longest frame that Run gives the world, in seconds.
constexpr float STEP = 1.0f / 60;
constexpr Color BACKDROP = Color::Hex(0x8FA6D9);
// The downward tilt, in degrees, for effects and for a model's view from behind.
constexpr int GAME_PITCH = 50;

// One object serves all four commands: the command line fills it, and Studio reads it once a
// command's action runs. The defaults stand for whatever is not given.
struct Options {
    std::string Names;
    std::string Output = "art.png";
    // Empty makes ShootModels take stills.
    std::string Animation;
    // Empty keeps the state that the animator is in once the figure is built.
    std::string State;
    std::string Hold;
    int Cell = 400;
    int Yaw = -30;
    int Pitch = 15;
    // ShootEffects halves this for the camera's orthographic size, so 6 becomes 3.
    int Span = 6;
};

/// A world and a window to draw in, and the pictures taken so far.
class Studio {
public:
    // Keeps a reference to the options, which must outlive the studio.
    explicit Studio(const Options& options) : m_options(options) {}

    // A single model without an animation gives four stills, which fill one row of the sheet;
    // several give one still each. With an animation, each model gives MOMENTS pictures instead,
    // and the stills are skipped.
    void ShootModels() {
        const auto names = Split(m_options.Names, ',');
        for (const std::string_view name : names) {
            const VideoClip::Actor actor = ActorFor(name);
            const Model& model = Model::Load(name);
            fmt::print("{}: {} triangles, {} materials\n", name, model.Geometry->Indices.size() / 3,
                       model.Materials.size());
            if (!actor.Animation.empty()) {
                ShootAnimation(actor);
                continue;
            }
            ShootStill(actor, ChosenView());
            if (names.size() == 1) {
                ShootStill(actor, {.Yaw = 0, .Pitch = 0, .Background = BACKDROP});
                ShootStill(actor, {.Yaw = 90, .Pitch = 0, .Background = BACKDROP});
                ShootStill(actor, {.Yaw = 180, .Pitch = GAME_PITCH, .Background = BACKDROP});
            }
        }
    }

    void ShootPictures() {
        for (const std::string_view name : Split(m_options.Names, ',')) {
            ModelPicture picture = ModelPicture::Load(name);
            picture.View.Background = BACKDROP;
            ShootStill(picture.Subject, picture.View);
        }
    }

    // Every effect gets its own set and is played forward in the shared world, with a picture
    // taken at four shares of its duration. Sets made earlier stay in the world while later ones
    // run.
    void ShootEffects() {
        for (const std::string_view name : Split(m_options.Names, ',')) {
            Camera& camera = NewSet();
            camera.Background = Color::Hex(0x6FAE6A);
            camera.Orthographic = true;
            camera.OrthographicSize = static_cast<float>(m_options.Span) / 2;
            camera.Owner().SetRotation(FromEuler({GAME_PITCH, 0, 0}));
            // The rotation has to be set before this, because Forward() depends on it. The camera
            // backs off 50 units from a point half a unit above the origin; as it is orthographic,
            // that distance does not change the size of what it shows.
            camera.Owner().SetPosition(Axis::UP * 0.5f - camera.Owner().Forward() * 50.0f);
            const float duration = AddEffect(camera.Subject->AddChild("Effect"), name).Duration();
            // Most of an effect happens early.
            float shown = 0;
            for (const float share : {0.08f, 0.22f, 0.45f, 0.75f}) {
                // The shares count from the effect's start, but Run only adds time, so each pass
                // runs the difference from the last share. An effect of 2 seconds runs for 0.16,
                // 0.28, 0.46 and 0.60 seconds, 1.5 in all.
                Run(duration * (share - std::exchange(shown, share)));
                Shoot(camera);
            }
        }
    }

    // Takes the names as one clip, without splitting at commas.
    void ShootVideo() {
        VideoStage& stage = VideoStage::Create(m_options.Names);
        stage.Play();
        for (int moment = 0; moment < MOMENTS; ++moment) {
            // Dividing by one more than MOMENTS leaves out both ends of the clip: a clip of 9
            // seconds is caught at 1, 2 and so on up to 8 seconds.
            Run(VideoClip::Load(m_options.Names).Length / (MOMENTS + 1));
            Camera::RenderAll();
            m_pictures.push_back(stage.Output()->ReadPixels());
        }
    }

    // Needs at least one picture, as the first sets the size of every cell. The rows are rounded
    // up: 9 pictures in 4 columns make (9 + 3) / 4 = 3 rows.
    void Save() const {
        const int count = static_cast<int>(m_pictures.size());
        const int rows = (count + COLUMNS - 1) / COLUMNS;
        const Picture& cell = m_pictures.front();
        Picture sheet(cell.Width * std::min(count, COLUMNS), cell.Height * rows, ToPixel(BACKDROP));
        for (int i = 0; i < count; ++i) {
            // The first row gets the greatest y. Of 8 pictures in 2 rows, picture 0 goes to y =
            // one cell's height and picture 4 to y = 0.
            sheet.Paste(m_pictures[i], i % COLUMNS * cell.Width, (rows - 1 - i / COLUMNS) * cell.Height);
        }
        sheet.SavePng(std::filesystem::absolute(m_options.Output));
    }

private:
    IconView ChosenView() const {
        return {.Yaw = static_cast<float>(m_options.Yaw),
                .Pitch = static_cast<float>(m_options.Pitch),
                .Background = BACKDROP};
    }

    VideoClip::Actor ActorFor(std::string_view model) const {
        VideoClip::Actor actor{.ModelName = std::string(model), .Animation = m_options.Animation};
        for (const std::string_view held : Split(m_options.Hold, ',')) {
            // "Hand=sword" becomes the pair Hand and sword. Empty pieces are passed over, so an
            // empty Hold attaches nothing.
            if (const auto sides = Split(held, '='); !held.empty()) {
                actor.Held.emplace_back(sides.front(), sides.back());
            }
        }
        return actor;
    }

    void ShootStill(const VideoClip::Actor& actor, const IconView& view) {
        m_pictures.push_back(PaintModelIcon(actor, m_options.Cell, m_options.Cell, view));
    }

    // Poses one figure at set points of a state instead of letting the world run, so the pictures
    // do not depend on frame steps.
    void ShootAnimation(const VideoClip::Actor& actor) {
        Camera& camera = NewSet();
        SceneObject& figure = camera.Subject->AddChild("Figure");
        BuildActor(figure, actor);
        IconView view = ChosenView();
        view.Zoom = 0.7f;
        // Framed once, before any posing, so that all the moments share one view and can be
        // compared.
        FrameSubject(camera, figure, view);

        auto& animator = figure.Get<Animator>();
        // Copied before the loop, so every pass plays the same state whatever Play does to the
        // current one.
        const std::string state(m_options.State.empty() ? animator.CurrentState().Name : m_options.State);
        for (int moment = 0; moment < MOMENTS; ++moment) {
            animator.Speed = 0;
            // Dividing by MOMENTS - 1 includes both ends: the positions are 0, 1/7, 2/7 and so on
            // up to 1.
            animator.Play(state, 0, static_cast<float>(moment) / (MOMENTS - 1));
            // With Speed at 0 and an advance of 0 seconds, the position given to Play alone
            // decides the pose.
            animator.Advance(0);
            ShowPosedFace(figure);
            Shoot(camera);
        }
    }

    // Each set has its own camera, subject and square texture of Cell pixels a side. The set
    // belongs to the world's scene, so the returned reference outlives this call.
    Camera& NewSet() {
        SceneObject& set = m_world.Scene().AddChild("Set");
        auto& camera = set.AddChild("Camera").Add<Camera>();
        camera.Subject = set;
        camera.FieldOfView = 20;
        camera.Background = BACKDROP;
        camera.TargetTexture = std::make_shared<RenderTexture>(m_options.Cell, m_options.Cell);
        return camera;
    }

    // Splits the time into frames of at most STEP, the last one shorter: 0.04 seconds become two
    // frames of 1/60 and one of about 0.0067. Zero or less runs no frame.
    void Run(float seconds) {
        for (; seconds > 0; seconds -= STEP) {
            m_world.RunFrame(std::min(seconds, STEP));
        }
    }

    void Shoot(Camera& camera) {
        camera.Render();
        // Read back at once, because the camera's next shot draws into the same texture.
        m_pictures.push_back(camera.TargetTexture->ReadPixels());
    }

    const Options& m_options;
    // Declared before the world, so it is made first and destroyed last. Its size does not limit
    // the pictures, which are read from textures of their own.
    Window m_window{{.Width = 16, .Height = 16, .Offscreen = true}};
    ManualClock m_clock;
    // The fixed seed starts the world's randomness the same way in each run.
    World m_world{m_clock, "", Random(1)};
    std::vector<Picture> m_pictures;
};

// Adds the options that all the commands share and ties the command to one Studio method. It
// returns the command so that the caller can add options of its own. The action keeps a reference
// to the options, which must live until the program has run.
CommandLine AddSheetCommand(CommandLine& program, const char* name, const char* help, Options& options,
                            void (Studio::*shoot)()) {
    CommandLine command = program.Subcommand(name, help);
    command.Option("names", options.Names, "What to draw; several with commas between").Required();
    command.Option("-o,--output", options.Output, "The PNG file to write");
    command.Option("--cell", options.Cell, "The side of one picture, in pixels").Between(16, 2048);
    command.Action([&options, shoot] {
        // Made inside the action, so a window and a world exist only once a command really runs.
        Studio studio(options);
        (studio.*shoot)();
        studio.Save();
        // The sheet is saved even after logged errors; only the exit code tells of them.
        return Log::ErrorCount() == 0 ? 0 : 1;
    });
    return command;
}

} // namespace
} // namespace tussel

int main(int argc, char** argv) {
    using namespace tussel;
    Options options;
    CommandLine program("tussel-art", "Draws art from content/ into a PNG file.");

    CommandLine model = AddSheetCommand(program, "model", "One model from four sides, or several side by side", options,
                                        &Studio::ShootModels);
    model.Option("--play", options.Animation, "A clip or controller to show at eight moments");
    model.Option("--state", options.State, "The controller's state to show");
    model.Option("--hold", options.Hold, "Models to attach, as Bone=model,Bone=model");
    model.Option("--yaw", options.Yaw, "Degrees round from the front");
    model.Option("--pitch", options.Pitch, "Degrees above the level");
    AddSheetCommand(program, "effect", "Effects, each at four moments", options, &Studio::ShootEffects)
        .Option("--span", options.Span, "World units across one picture")
        .Between(1, 100);
    AddSheetCommand(program, "picture", "Posed and framed pictures", options, &Studio::ShootPictures);
    AddSheetCommand(program, "video", "A video clip at eight moments", options, &Studio::ShootVideo);
    return program.Run(argc, argv);
}
