/*
 * Turns the current world into the game and opens its first scene. SetUpGame stores the settings,
 * sets the pacing and the game configuration, and registers templates and scenes; StartGame then
 * loads the login scene, which must be registered by that time.
 */
#include "scenes/game.h"

#include "app/state/game_config.h"
#include "app/state/scene_names.h"
#include "engine/host/pacing.h"
#include "engine/scene/world.h"
#include "match/relay/relay_connection_helper.h"
#include "net/connect_settings.h"
#include "net/http/http_client.h"
#include "scenes/login/login_scene.h"
#include "scenes/match/map_scenes.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/templates/templates.h"

namespace tussel {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

void ApplyEngineSettings() {
    Pacing& pacing = Pacing::Current();
    pacing.TargetFrameRate = TARGET_FRAME_RATE;
    // Conditions given as functions, so that they can be asked again later: the first holds during
    // HTTP transfers, the next while the relay is connected or connecting.
    pacing.NeedsRealTime.emplace_back([] { return HttpClient::TransfersUnderWay() > 0; });
    pacing.NeedsRealTime.emplace_back(
        [] { return RelayNetwork::Client().IsConnected() || RelayNetwork::Client().IsConnecting(); });
    GameConfig::LoadGameConfig();
}

} // namespace

void SetUpGame(const ConnectSettings& settings) {
    // A copy kept with the world, stored first so that the steps after it can read it.
    WorldLocal<ConnectSettings>() = settings;
    ApplyEngineSettings();
    RegisterTemplates();
    // Placed under Kept() and not in a scene, as none has been loaded by this function.
    World::Current().Kept().Instantiate([](SceneObject& root) { root.Add<RelayConnectionHelper>(); }, "Relay");
    World::Current().RegisterScene(SceneNames::LOGIN, BuildLoginScene);
    World::Current().RegisterScene(SceneNames::MAIN_MENU, BuildMainMenuScene);
    World::Current().RegisterScene(SceneNames::SPLASH_SCREEN, BuildSplashScreen);
    World::Current().RegisterScene(SceneNames::CHARACTER_PREVIEW, BuildCharacterPreviewScene);
    RegisterMapScenes();
}

void StartGame(const ConnectSettings& settings) {
    SetUpGame(settings);
    World::Current().LoadScene(SceneNames::LOGIN);
}

} // namespace tussel
