#include "scenes/game.h"

#include "app/state/game_config.h"
#include "app/state/scene_names.h"
#include "engine/host/pacing.h"
#include "engine/scene/world.h"
#include "net/connect_settings.h"
#include "net/http/http_client.h"
#include "scenes/menus/main_menu_scene.h"

namespace tussel {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

void ApplyEngineSettings() {
    Pacing& pacing = Pacing::Current();
    pacing.TargetFrameRate = TARGET_FRAME_RATE;
    pacing.NeedsRealTime.emplace_back([] { return HttpClient::TransfersUnderWay() > 0; });
    GameConfig::LoadGameConfig();
}

} // namespace

void SetUpGame(const ConnectSettings& settings) {
    WorldLocal<ConnectSettings>() = settings;
    ApplyEngineSettings();
    World::Current().RegisterScene(SceneNames::MAIN_MENU, BuildMainMenuScene);
}

void StartGame(const ConnectSettings& settings) {
    SetUpGame(settings);
    World::Current().LoadScene(SceneNames::LOGIN);
}

} // namespace tussel
