/*
 * Registers one scene for each arena in a table and builds it when the scene is called for. An
 * entry names its scene, its game mode and its theme; the mode leads to the map, and the theme to
 * the art. The arena's model and the balloons are both worked out from the same map that the match
 * is given. The camera and the HUD are made before the parts that take them as arguments, such as
 * the mode's scenery and the end pages.
 */
#include "scenes/match/map_scenes.h"

#include "app/state/scene_names.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"
#include "lockstep/navigation/sim_map.h"
#include "match/runner/map_components.h"
#include "match/runner/match_stats.h"
#include "match/runner/player_informations.h"
#include "match/runner/tussel_sim_debug_runner.h"
#include "match/specs/spec_asset.h"
#include "menus/catalog/game_mode_collection.h"
#include "scenes/match/arena_model.h"
#include "scenes/match/end_game_pages.h"
#include "scenes/match/hud.h"
#include "scenes/match/mode_scenery.h"
#include "scenes/match/tutorial_hud.h"
#include "view/camera/game_camera.h"
#include "view/camera/post_camera.h"
#include "view/effects/decorations.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view_updater.h"

namespace tussel {
namespace {

constexpr float FIELD_OF_VIEW = 40;
constexpr float NEAR_CLIP = 1;
constexpr float FAR_CLIP = 300;
/// Of the balloons that bob beside the far corners of the rim: how far beyond the floor, and on what circle.
constexpr Vector2 BALLOON_OFFSET{2.5f, -1};
constexpr float BALLOON_BOB_RADIUS = 0.25f;
constexpr float BALLOON_BOB_SPEED = 1.5f;

// One row of the table. Its texts are plain pointers, so they must point to strings that live as
// long as the program.
struct Arena {
    const char* Scene;
    const char* ModeId;
    /// What the names of its models and materials start with.
    const char* Theme;
    /// The camera starts this far from the origin, looking at it.
    float OverviewDistance;
};

constexpr Arena ARENAS[]{
    {"ArenaGameMode", "TusselStadium", "stadium", 27}, {"ZoduvAdizGameMode", "ZoduvAdiz", "quarry", 28},
    {"ZezoveDoruGameMode", "ZezoveDoru", "pitch", 28}, {SceneNames::TRAINING_ROOM, "TrainingRoom", "dojo", 24},
    {SceneNames::TUTORIAL, "Tutorial", "lagoon", 26},
};

Camera& AddCamera(SceneObject& scene, const Arena& arena, bool hasReplays) {
    SceneObject& object = scene.AddChild("Main Camera");
    object.Tag = "MainCamera";
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = FIELD_OF_VIEW;
    camera.NearClip = NEAR_CLIP;
    camera.FarClip = FAR_CLIP;
    camera.Sky = Material::Load(std::string(arena.Theme) + "_sky");
    object.Add<PostCamera>();

    auto& gameCamera = object.Add<GameCamera>();
    // The tilt is taken from the game camera's own angle, so the view does not tip when play
    // begins.
    const Vector3 tilt(gameCamera.Angle, 0, 0);
    object.SetRotation(FromEuler(tilt));
    // The rotation has to be set first, as Forward depends on it. Stepping back along the line of
    // sight keeps the origin in the middle of the picture.
    object.SetPosition(-object.Forward() * arena.OverviewDistance);

    auto& setup = object.Add<CameraSetup>();
    setup.GameCamera = gameCamera;
    // Without replays, the setup's ReplayCamera is left unset.
    if (hasReplays) {
        auto& replayCamera = object.Add<ReplayCamera>();
        // Starts from the overview, so this must come after the camera has been placed and turned.
        replayCamera.Position = object.Position();
        replayCamera.Rotation = tilt;
        setup.ReplayCamera = replayCamera;
    }
    return camera;
}

/// Only a theme with a THEME_balloons model has them.
void AddBalloons(SceneObject& scene, const SimMap& map, const std::string& theme) {
    const std::string model = theme + "_balloons";
    if (!ArtCatalog::Has(ArtKind::Models, model)) {
        return;
    }
    // Takes the largest x and the largest y separately, so they may come from different corners:
    // (10, 4) and (8, 12) give (10, 12). The balloons then stand at x -12.5 and 12.5 and z 11.
    // Mirroring the side relies on a floor that is centred on the origin.
    Vector2 farCorner(0);
    for (const Vector2& corner : FloorOutline(map)) {
        farCorner = glm::max(farCorner, corner);
    }
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& balloons = scene.AddChild("Balloons");
        balloons.SetPosition(Vector3(side * (farCorner.x + BALLOON_OFFSET.x), 0, farCorner.y + BALLOON_OFFSET.y));
        AddModel(balloons, model);
        auto& bob = balloons.Add<CircularMovement>();
        bob.Radius = BALLOON_BOB_RADIUS;
        // The two bunches turn opposite ways, so that they do not sway in step.
        bob.Speed = side * BALLOON_BOB_SPEED;
    }
}

void AddMatch(SceneObject& scene, const GameModeData& mode) {
    SceneObject& match = scene.AddChild("Match");
    match.Add<SimMapData>().MapGuid = mode.MapData;
    // The address of the mode is passed on, so the mode must outlive the match.
    match.Add<TusselMapData>().GameMode = &mode;
    match.Add<PlayerInformations>();
    match.Add<MatchStats>();
    match.Add<TusselSimDebugRunner>();
    match.Add<EntityViewUpdater>();
    scene.AddChild("Effects").Add<EffectSpawner>();
}

void BuildMapScene(SceneObject& scene, const Arena& arena) {
    const GameModeData& mode = GameModeCollection::Current().GetGameMode(arena.ModeId);
    EngineDB::Init();
    // Comes after EngineDB::Init, as the link is resolved to a map here.
    const SimMap& map = *SimMapLink{mode.MapData};
    // The same test as in BuildMatchHud; the two must agree on which modes are competitive. Here
    // it decides on the replay camera.
    const bool competitive = mode.TeamSizes.size() > 1;

    Camera& camera = AddCamera(scene, arena, competitive);
    // ArenaModel returns a name, having added the model to the catalogue if needed, so it can be
    // loaded like any other.
    AddModel(scene.AddChild("Arena"), ArenaModel(map, arena.Theme));
    AddBalloons(scene, map, arena.Theme);
    AddMatch(scene, mode);
    const MatchHud hud = BuildMatchHud(scene, mode);
    AddModeScenery(scene, map, mode, hud);
    // The string_view makes this a comparison of the characters; two plain pointers would be
    // compared by address.
    if (arena.Scene == std::string_view(SceneNames::TUTORIAL)) {
        AddTutorial(scene, hud);
    }
    BuildEndGamePages(scene, camera);
}

} // namespace

void RegisterMapScenes() {
    for (const Arena& arena : ARENAS) {
        // The builder keeps a reference to its entry and may run much later. That holds because
        // the table is static and the loop variable refers to the entry itself, not to a copy.
        World::Current().RegisterScene(arena.Scene, [&arena](SceneObject& scene) { BuildMapScene(scene, arena); });
    }
}

} // namespace tussel
