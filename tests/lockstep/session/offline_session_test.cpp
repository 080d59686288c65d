/*
 * Drives sessions without a network, by frame time through updates or tick by tick through single
 * steps, and checks what the toy game recorded. Local sessions ask the game for inputs; replay
 * sessions take them from a provider and stop when it runs out. The tests cover timing, player
 * records, event delivery, repeated simulation and starting from a snapshot. Two frames make one
 * tick.
 */
#include "support/log_capture.h"
#include "support/toy_game.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Seconds FRAME = ToyRoom::FRAME;

LockstepSessionArguments TwoPlayers() {
    // The short interval puts checksums on tens, so that tick 50 has one to compare.
    return {.Config = {.PlayerCount = 2, .ChecksumInterval = 10}};
}

void Step(ToyGame& game, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        // A failed assertion leaves this helper but not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(game.Session->Step());
    }
}

TEST(LocalSession, StartsOnAnUpdateAndThenSimulatesEachTickOnce) {
    ToyGame game(TwoPlayers());
    EXPECT_EQ(game.Session->PredictedFrame(), nullptr);
    game.Session->Update(FRAME);
    EXPECT_EQ(game.Started, "initialized fresh");
    EXPECT_THAT(game.Session->LocalPlayers(), ElementsAre(0, 1));

    for (int frame = 0; frame < 600; ++frame) {
        game.Session->Update(FRAME);
    }
    EXPECT_EQ(game.VerifiedTick(), 300);
    EXPECT_EQ(game.Session->PreviousFrame()->Number, 299);
    // The first update just starts the session, then 600 frames give 300 ticks. Each is simulated
    // once and polled for two players, hence 600 polls.
    EXPECT_EQ(game.SimulationCount, 300);
    EXPECT_EQ(game.Polls.size(), 600U);
}

TEST(LocalSession, NeverCatchesUpOnAPauseOrALongHitch) {
    ToyGame game(TwoPlayers());
    // Pauses from inside tick 2. An update of 0.2 seconds has room for six ticks, so the pause
    // must take hold within the update.
    game.ExtraRule = [&](ToyFrame& frame) { game.Session->SetPaused(frame.Number == 2); };
    for (int update = 0; update < 5; ++update) {
        game.Session->Update(Seconds(0.2));
    }
    EXPECT_EQ(game.VerifiedTick(), 2);
    game.Session->SetPaused(false);
    game.Session->Update(2 * FRAME);
    // Two frames are one tick, so none of the paused time was saved up.
    EXPECT_EQ(game.VerifiedTick(), 3);

    game.Session->Update(Seconds(60));
    game.Session->Update(FRAME);
    // The long update is cut to the maximum and the rest is dropped, since another frame adds no
    // tick.
    EXPECT_EQ(game.VerifiedTick(), 3 + LockstepSession::MAX_OFFLINE_TICKS);
}

TEST(LocalSession, CarriesEachPlayerRecordInOneTick) {
    ToyGame game(TwoPlayers());
    game.Session->SendPlayerData(1, {5});
    game.Session->SendPlayerData(1, {6});
    Step(game, 5);
    // Two records of one player wait for separate ticks, so the second does not replace the first.
    EXPECT_THAT(game.Joined, ElementsAre(Pair(1, Bytes{5, 0, 0, 0, 0}), Pair(1, Bytes{6, 0, 0, 0, 0})));
    EXPECT_THROW(game.Session->SendPlayerData(2, {}), std::invalid_argument);
}

TEST(LocalSession, DeliversEventsInTheOrderRaisedToEverySubscriberPastAFailingOne) {
    const LogCapture log;
    ToyGame game(TwoPlayers());
    // Empty controls keep the toy's own input from adding shots to those raised below.
    game.Controls = [](int, int) { return Bytes(); };
    game.ExtraRule = [](ToyFrame& frame) {
        for (const int player : {7, 8, 7, 9}) {
            frame.RaiseEvent<EventToyShot>(player);
        }
        frame.RaiseEvent<EventToyJoined>(1, Bytes());
        frame.RaiseEvent<EventToyJoined>(1, Bytes());
    };
    std::vector<int> heard;
    const Subscription subscription = EventToyShot::OnRaised.Add([&](const EventToyShot& shot) {
        heard.push_back(shot.Player);
        if (shot.Player == 8) {
            throw std::runtime_error("a broken view");
        }
    });
    std::vector<int> heardLater;
    const Subscription later =
        EventToyShot::OnRaised.Add([&](const EventToyShot& shot) { heardLater.push_back(shot.Player); });
    Step(game, 2);
    // The second 7 of a tick equals the first and is delivered once, while the two equal joins
    // below both arrive, making 4 in two ticks. The exception at 8 stops neither the 9 nor the
    // later subscriber.
    EXPECT_THAT(heard, ElementsAre(7, 8, 9, 7, 8, 9));
    EXPECT_EQ(heardLater, heard);
    EXPECT_EQ(game.Joined.size(), 4U);
    EXPECT_EQ(log.Count("a broken view"), 2);
}

TEST(LocalSession, ResimulationFindsStateKeptOutsideTheFrame) {
    const LogCapture log;
    LockstepSessionArguments arguments = TwoPlayers();
    arguments.ResimulateEveryTick = true;
    ToyGame game(arguments);
    int outside = 0;
    // The counter is not part of the frame, so the first run of tick 17 adds 1 and its repetition
    // adds 2, and the two results differ.
    game.ExtraRule = [&](ToyFrame& frame) { frame.State.Digest += frame.Number == 17 ? ++outside : 0; };
    game.Session->SendPlayerData(0, {1});
    Step(game, 30);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Tick 17 ")));
    // Repeating a tick must not deliver its events again.
    EXPECT_EQ(game.Joined.size(), 1U);
}

TEST(ReplaySession, RepeatsAMatchFromItsStartOrFromASnapshot) {
    ToyGame original(TwoPlayers());
    original.Session->SendPlayerData(0, {1, 2});
    Step(original, 25);
    const Bytes snapshot = original.Session->VerifiedFrame()->Serialize();
    Step(original, 25);

    for (const int initialFrame : {0, 25}) {
        LockstepSessionArguments arguments = TwoPlayers();
        arguments.Mode = LockstepMode::Replay;
        arguments.ReplayProvider = std::make_shared<ReplayInputProvider>(original.Confirmed);
        arguments.InitialFrame = initialFrame;
        // Passed in both rounds, but a replay from frame 0 starts fresh and does not use it.
        arguments.FrameData = snapshot;
        ToyGame replay(arguments);
        Step(replay, 50 - initialFrame);
        // The provider holds 50 ticks, so the step after the last one reports the end.
        EXPECT_FALSE(replay.Session->Step());
        EXPECT_EQ(replay.Started, initialFrame == 0 ? "initialized fresh" : "snapshot");
        EXPECT_EQ(replay.Checksums.at(50), original.Checksums.at(50));
        EXPECT_TRUE(replay.Polls.empty());
    }
}

} // namespace
} // namespace tussel::test
