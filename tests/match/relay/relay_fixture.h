/*
 * Starts a game whose frames also drive a test relay, and gives tests shorthands that note each
 * callback as a word in one shared list. EnterRoom settles the relay after each request, then
 * empties the list.
 */
#pragma once

#include "app/state/game_config.h"
#include "match/relay/relay_connection_helper.h"
#include "menus/catalog/game_mode_collection.h"
#include "scenes/game.h"
#include "support/log_capture.h"
#include "support/test_relay.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {

/// The game with empty scenes, and a relay that moves with its frames.
struct RelayFixture : testing::Test {
    using Target = RelayConnectionHelper::TargetState;

    /// Of a client that has never queued.
    static constexpr const char* ROOM = "Battle_Dev_0";
    static constexpr const char* MAP = "ArenaGameMode";

    LogCapture Log;
    TestWorld Game;
    // Takes the game's clock, so Game must be declared above it.
    TestRelay Relay{Game.GetClock()};
    std::vector<std::string> Outcomes;

    RelayFixture() {
        // Reads the relay's port, so this has to happen in the body, after the members exist.
        SetUpGame({.Relay = {LOOPBACK, Relay.Port(), TEST_APP_IDS}});
        for (const char* scene : {"Login", MAP}) {
            Game->RegisterScene(scene, [](SceneObject&) {});
        }
        Relay.Version = GameConfig::Commit();
        Relay.AdvanceFrame = [this] { Game.Step(); };
    }

    static RelayConnectionHelper& Helper() { return *RelayConnectionHelper::Instance(); }
    static RelayClient& Client() { return RelayNetwork::Client(); }

    RelayConnectionHelper::Callback Note(const std::string& outcome) {
        // Copies the word: the reference may be to a temporary built from a literal, gone by the
        // time the callback runs.
        return [this, outcome] { Outcomes.push_back(outcome); };
    }
    void Connect() { Helper().Connect(Note("connected"), Note("not connected")); }
    void JoinMatch() { Helper().JoinMatch(Note("joined"), Note("not joined")); }
    void EnterRoom() {
        Connect();
        Relay.Settle();
        JoinMatch();
        Relay.Settle();
        Outcomes.clear();
    }
    bool IsAtLogin() { return Game->SceneName() == "Login"; }
};

} // namespace tussel::test
