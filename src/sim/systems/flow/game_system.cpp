/*
 * Moves the match state from item selection, through an intro if the mode has one, into play, and
 * from the outro to finished. The state and its timers live in the frame's globals, where OnInit
 * fills them and Update counts down the timer of the current state. Characters are created when
 * item selection ends, but the systems that act on them stay off until StartMatch. Joining players
 * are seated as their data arrives, whatever the state.
 */
#include "sim/systems/flow/game_system.h"

#include "lockstep/sim_log.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/runtime_player.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"
#include "sim/systems/bots/bot_system.h"
#include "sim/systems/characters/character_system.h"
#include "sim/systems/characters/movement_system.h"
#include "sim/systems/combat/combat_systems.h"
#include "sim/systems/modes/game_mode_system.h"
#include "sim/systems/projectiles/projectile_system.h"

namespace tussel {
namespace {

template <class... Systems> void Switch(Frame& frame, bool enable) {
    ((enable ? frame.SystemEnable<Systems>() : frame.SystemDisable<Systems>()), ...);
}

/// True once the timer has run out.
bool CountDown(const Frame& frame, Fixed& timer) {
    // Takes one tick off the stored timer with each call, so a timer must be asked no more than
    // once per tick.
    timer -= frame.DeltaTime();
    return timer <= 0;
}

} // namespace

void GameSystem::OnInit(Frame& frame) {
    const GameConstants& constants = GameData::Constants();
    FrameGlobals& globals = frame.Global();
    globals.ItemSelectionTimer = constants.ItemSelectionDuration;
    globals.MatchIntroTimer = constants.MatchIntroDuration;
    globals.MatchOutroTimer = constants.MatchOutroDuration;
    globals.MatchState = MatchState::ItemSelection;
    SetMatchRunning(frame, false);
}

void GameSystem::Update(Frame& frame) {
    FrameGlobals& globals = frame.Global();
    // The state is tested before CountDown in each condition, so the intro and outro timers stand
    // still until their own state begins.
    if (globals.MatchState == MatchState::ItemSelection) {
        UpdateItemSelection(frame);
    } else if (globals.MatchState == MatchState::MatchIntro && CountDown(frame, globals.MatchIntroTimer)) {
        StartMatch(frame);
    } else if (globals.MatchState == MatchState::MatchOutro && CountDown(frame, globals.MatchOutroTimer)) {
        globals.MatchState = MatchState::Finished;
        frame.SystemDisableAll();
    }
}

void GameSystem::UpdateItemSelection(Frame& frame) {
    FrameGlobals& globals = frame.Global();
    const bool timeIsUp = CountDown(frame, globals.ItemSelectionTimer);
    // With 2 of 4 players joined the wait lasts until the timer reaches 0; with 4 of 4 it ends in
    // this very update.
    if (!timeIsUp && globals.PlayersJoined < frame.PlayerCount()) {
        return;
    }
    CreateCharacters(frame);
    if (frame.Mode() && frame.Mode()->HasIntro) {
        globals.MatchState = MatchState::MatchIntro;
    } else {
        StartMatch(frame);
    }
    // Raised on both paths. Without an intro, MatchStarted has already gone out by now.
    frame.Events().ItemSelectionTimerDone();
}

void GameSystem::CreateCharacters(Frame& frame) {
    for (const PlayerSlot player : frame.Global().Players) {
        if (player.IsValid()) {
            CharacterCreationUtil::CreateCharacterForPlayer(frame, player);
        }
    }
}

void GameSystem::StartMatch(Frame& frame) {
    frame.Global().MatchState = MatchState::Play;
    SetMatchRunning(frame, true);
    frame.Events().MatchStarted();
    frame.Signals().OnBaseMatchIntroComplete();
}

void GameSystem::SetMatchRunning(Frame& frame, bool running) {
    // Bots and the game mode follow only the running match, while the other five systems also
    // follow the input signal. That signal can therefore halt the characters and leave the mode
    // running.
    OnEnableCharacterInput(frame, running);
    Switch<BotSystem, GameModeSystem>(frame, running);
}

void GameSystem::OnEnableCharacterInput(Frame& frame, bool enable) {
    Switch<CharacterSystem, MovementSystem, BasicAttackSystem, SpecialAttackSystem, ProjectileSystem>(frame, enable);
}

void GameSystem::OnPlayerDataSet(Frame& frame, PlayerSlot player) {
    SimLog::Info("OnPlayerDataSet: {}", player.Index());
    FrameGlobals& globals = frame.Global();
    // A record sent again is the same player, not a new join that would take a second seat and character.
    if (std::ranges::count(globals.Players, player) > 0) {
        return;
    }
    ++globals.PlayersJoined;
    if (PlayerSlot* entry = std::ranges::find(globals.Players, PlayerSlot::NONE); entry != globals.Players.end()) {
        *entry = player;
        // The id goes to the same index as the seat, which keeps JoinedPlayerIds parallel to
        // Players.
        globals.JoinedPlayerIds[static_cast<int>(entry - globals.Players.begin())] =
            frame.GetPlayerData(player)->PlayerNumericId;
    }
    // During item selection the seat is enough, as CreateCharacters later makes one character per
    // seat, and making one here would give the player two. After it, a late joiner needs one at
    // once.
    if (globals.MatchState != MatchState::ItemSelection) {
        CharacterCreationUtil::CreateCharacterForPlayer(frame, player);
    }
}

void GameSystem::OnEntityCreated(Frame& frame, Entity& entity) {
    if (entity.GetViewRef()) {
        frame.Events().ViewEntityCreated(entity.EntityRef());
    }
}

} // namespace tussel
