/*
 * Starts the music of the scene's game mode, and picks the camera controller by whether the match
 * is a replay.
 */
#include "match/runner/map_components.h"

#include "app/audio/tussel_audio.h"
#include "app/state/application_state.h"
#include "menus/catalog/game_mode_collection.h"

namespace tussel {

void TusselMapData::OnStart() {
    if (GameMode) {
        TusselAudio::PlayMusic(GameMode->BackgroundMusic);
    }
}

void CameraSetup::OnWake() {
    const bool replay = ApplicationState::Instance().CurrentMatchType == ApplicationState::MatchType::Replay;
    // Used unchecked, unlike ReplayCamera, so a scene must set it.
    GameCamera->SetEnabled(!replay);
    if (ReplayCamera) {
        ReplayCamera->SetEnabled(replay);
    }
}

} // namespace tussel
