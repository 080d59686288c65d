/*
 * Plays real online matches in one process between this device's game and a rival lockstep
 * session, joined by a test relay. The fixture hooks the relay's frame advance, so running the
 * relay also steps the game and, once Begin has created it, the rival's session. Both sides note
 * checksums of verified frames, and agreement of the two maps is the proof that the simulations
 * stayed in step. Tests disturb the line, the match or the reports, let relay time pass, then look
 * at checksums, recorded starts, the log and the views.
 */
#include "app/state/application_state.h"
#include "engine/animation/animator.h"
#include "lockstep/serialization/crc64.h"
#include "match/relay/relay_fixture.h"
#include "match/runner/loadout.h"
#include "match/runner/sim_callbacks.h"
#include "match/runner/sim_util.h"
#include "match/specs/spec_asset.h"
#include "menus/catalog/item_catalog.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/events/events.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/local_bot_runner.h"
#include "sim/systems/characters/character_system.h"
#include "view/characters/character_actions.h"
#include "view/entities/entity_view_updater.h"
#include "view/input/local_input.h"
#include "view/support/shown_match.h"

namespace tussel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Checksums = std::map<int, std::uint64_t>;

constexpr const char* DESYNC = "SERVER SIMULATION DESYNC DETECTED !!!";
const LockstepSessionConfig SESSION{.PlayerCount = 4, .ChecksumInterval = 30};

/// Differs from tick to tick, so that no prediction of it is right.
Input Wander(int step) {
    // The X value climbs from -100 to 99 and wraps, which fits an int8: step 130 gives 30, step
    // 199 gives 99 and step 200 gives -100 again. This needs steps that are not negative.
    return {.MovementX = static_cast<std::int8_t>(step % 200 - 100), .MovementY = 60};
}

void NoteChecksum(Checksums& checksums, const Frame& frame) {
    // Predicted frames can still be rolled back, so only verified ones count. A frame noted again
    // after a restart overwrites its own entry, which keeps one checksum per frame number.
    if (frame.IsVerified && frame.Number % 30 == 0) {
        checksums[frame.Number] = Crc64(0, frame.Serialize());
    }
}

struct Wanderer final : SimInputProvider {
    /// The first player's super, in the next tick.
    bool PressSuper = false;
    /// The first player taps in every tick that is a multiple of it; 0 for never.
    int TapEvery = 0;

    Input PollInput(int player) override {
        // The offset keeps players apart in the same frame: at frame 10, player 0 gets step 10 and
        // X -90, player 1 gets step 60 and X -40.
        Input input = Wander(Time::FrameCount() + 50 * player);
        // The check on the player comes first, so a poll for another player cannot use up the
        // press. The exchange clears the flag, which makes it last for a single poll.
        input.SuperAbilityAction = SimButton::FromState(player == 0 && std::exchange(PressSuper, false));
        if (player == 0) {
            // Counts polls of player 0, not tick numbers, and only while TapEvery is above 0. With
            // 20, the 20th, 40th and 60th such polls tap.
            input.TapAction = SimButton::FromState(TapEvery > 0 && ++m_firstPlayersTicks % TapEvery == 0);
        }
        return input;
    }

private:
    int m_firstPlayersTicks = 0;
};

struct Witness final : SimCallbacks {
    Checksums Seen;
    /// The frame that each start began with.
    std::vector<int> Starts;

    void OnGameStart(SimRunner&) override { Starts.push_back(0); }
    void OnGameStartFromSnapshot(SimRunner&, int frameNumber) override { Starts.push_back(frameNumber); }
    void OnSimulateFinished(SimRunner&, const Frame& frame) override { NoteChecksum(Seen, frame); }
};

/// The match of another device, which raises its events there: this device's views hear only its own match.
struct FarGame final : ILockstepGame {
    SimGame Game;

    void SetSessionMode(LockstepMode mode) override { Game.SetSessionMode(mode); }
    std::unique_ptr<LockstepFrame> CreateFrame(const LockstepSessionConfig& config, ByteView runtimeConfig) override {
        return Game.CreateFrame(config, runtimeConfig);
    }
    void InitializeFrame(LockstepFrame& frame) override { Game.InitializeFrame(frame); }
    void Simulate(LockstepFrame& frame) override { Game.Simulate(frame); }
    Bytes PollInput(int tick, int playerIndex) override { return Game.PollInput(tick, playerIndex); }
    void OnGameStart() override { Game.OnGameStart(); }
    void OnGameStartFromSnapshot() override { Game.OnGameStartFromSnapshot(); }
    void OnSimulateFinished(const LockstepFrame& frame) override { Game.OnSimulateFinished(frame); }
    // The one call that is not forwarded to the method of the same name: the event goes straight
    // to the listeners of this Game's callbacks.
    void OnEvent(const SimEventBase& event) override { Game.Callbacks.OnEvent.Invoke(event); }
    void OnEventCancelled(int tick, std::int32_t hashCode) override { Game.OnEventCancelled(tick, hashCode); }
    void OnInputConfirmed(const LockstepTickInputSet& inputs) override { Game.OnInputConfirmed(inputs); }
    void OnChecksumComputed(int tick, std::uint64_t checksum) override { Game.OnChecksumComputed(tick, checksum); }
    void OnDesync(int tick) override { Game.OnDesync(tick); }
};

/// The game is the master, with two bot slots, and plays the real match against one more client.
struct OnlineMatch : test::RelayFixture {
    Witness& Ours = Game->Kept().AddChild("witness").Add<Witness>();
    test::RelayGuest* Rival = nullptr;
    // Declared ahead of RivalGame, which refers into it, and of RivalSession, which is built on it
    // and so is destroyed first.
    FarGame Far;
    SimGame& RivalGame = Far.Game;
    std::optional<LockstepSession> RivalSession;
    Checksums Theirs;

    OnlineMatch() {
        EngineDB::Init();
        Ours.Owner().Add<Wanderer>();
        ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Online;
        RivalGame.InputSource = [](int tick, int) { return Wander(tick); };
        RivalGame.Callbacks.OnSimulateFinished.Listen([this](const Frame& frame) { NoteChecksum(Theirs, frame); });
        Relay.AdvanceFrame = [this] {
            Game.Step();
            // Empty until Begin, so up to then only this device's game moves on.
            if (RivalSession) {
                RivalSession->Update(test::TestRelay::FRAME);
            }
        };
        Game->LoadScene(MAP);
        // This device enters before the rival, which makes it actor 1 and the master; tests below
        // rely on these numbers.
        EnterRoom();
        Rival = &Relay.Enter(ROOM);
    }

    static RuntimeConfig Match() { return {.Map = {MAP}, .SimulationConfig = {SimulationConfig::DEFAULT_GUID}}; }

    static RuntimePlayer Record(int player, const Loadout& loadout = Loadout::Random()) {
        RuntimePlayer record = loadout.ToRecord();
        record.PlayerNumericId = player;
        // The player index doubles as the team, so the four players are all opponents.
        record.TeamId = player;
        return record;
    }

    static void StartOurs(std::string clientId) {
        SimUtil::StartGame({std::move(clientId), 4, {.RuntimeConfig = Match(), .DeterministicConfig = SESSION}}, 2);
    }

    /// Of this device's first player; else one at random.
    std::optional<Loadout> OwnLoadout;

    // Starts both sides and hands in the player records. OwnLoadout has to be set before this
    // call, as it is read here once.
    void Begin() {
        StartOurs("ours");
        Relay.Settle();
        RivalSession.emplace(Far, LockstepSessionArguments{.Mode = LockstepMode::Multiplayer,
                                                           .Config = SESSION,
                                                           .ClientId = "theirs",
                                                           .Transport = &Rival->Client.OpenTransport()});
        // Gives both sessions time to start, since the local players are asked for and records are
        // sent right after.
        Relay.Run(0.5s);
        for (const int player : SimRunner::Default()->LocalPlayers()) {
            SimRunner::Default()->SendPlayerData(
                player, Record(player, player == 0 && OwnLoadout ? *OwnLoadout : Loadout::Random()));
        }
        // Seat 3 is the one left after player 0 and the bot seats 1 and 2. The rival has a bare
        // session without a runner, so its record is sent as bytes.
        RivalSession->SendPlayerData(3, RuntimePlayer::ToByteArray(Record(3)));
        Relay.Run(0.5s);
    }

    /// Just past the intro.
    void PlayUntilTheCharactersAct() {
        Begin();
        // Waits at most 60 times 0.5 s, so 30 s. If the system is still off by then, the loop ends
        // without a failure of its own and the caller's assertions have to show it.
        for (int wait = 0; wait < 60 && !SimUtil::CurrentFrame()->SystemIsEnabled<CharacterSystem>(); ++wait) {
            Relay.Run(0.5s);
        }
    }

    void PlayIntoTheFight() {
        Begin();
        Relay.Run(25s);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(SimUtil::GetLocalCharacter(), nullptr);
    }

    /// Returns the last frame verified before the outage.
    int CutOff(Seconds outage, bool isNoticedAtOnce) {
        Client().Peer().LagSimulation = test::DEAD_LINE;
        // Lets what is still under way settle before the verified frame is read. Read earlier, the
        // number could be lower than the frame that a restart begins with.
        Relay.Settle();
        const int kept = SimRunner::Default()->VerifiedFrame()->Number;
        // Reports the lost connection by hand. Without this, the client has to notice the silence
        // by itself, or never does if the outage is short.
        if (isNoticedAtOnce) {
            Helper().Disconnect(false);
            Helper().OnConnectionFail(RelayDisconnectCause::DisconnectByServerTimeout);
        }
        const int rivalsTick = RivalSession->VerifiedFrame()->Number;
        Relay.Run(outage);
        // The rival's match runs at 30 ticks a second, so a 3 s outage should bring it 90 ticks
        // further, give or take 4.
        EXPECT_NEAR(RivalSession->VerifiedFrame()->Number - rivalsTick, outage.count() * 30, 4) << "it plays on";
        Client().Peer().LagSimulation = {};
        // Time to reconnect where needed and to catch up with the rival.
        Relay.Run(8s);
        return kept;
    }

    void ExpectBothUpToDateAndAgreed() {
        ASSERT_TRUE(SimUtil::Running());
        EXPECT_NEAR(SimRunner::Default()->VerifiedFrame()->Number, RivalSession->VerifiedFrame()->Number, 10);
        // One side may have noted a frame more than the other: with 600 here and 630 there, both
        // maps are compared up to and including 600. Frame numbers are compared too, so a frame
        // missing on one side fails as well. Neither map may be empty, which the callers ensure by
        // playing 25 s first.
        const int common = std::min(Ours.Seen.rbegin()->first, Theirs.rbegin()->first);
        EXPECT_EQ(Checksums(Ours.Seen.begin(), Ours.Seen.upper_bound(common)),
                  Checksums(Theirs.begin(), Theirs.upper_bound(common)));
        EXPECT_THAT(Log.Errors(), IsEmpty());
    }

    // Sends a checksum report to the relay in the rival's name, with any value the test likes.
    // Frame 60 and checksum 1 become {"Checksum":1,"FrameNumber":60}; the doubled braces are fmt's
    // escape for single ones. Settling afterwards lets the verdict reach the log before the caller
    // reads it.
    void RivalReports(int frame, std::uint64_t checksum) {
        Rival->Client.RaiseEvent(RelayEventCode::FrameChecksum,
                                 fmt::format(R"({{"Checksum":{},"FrameNumber":{}}})", checksum, frame),
                                 {.TargetActors = {RELAY_SERVER_ACTOR}});
        Relay.Settle();
    }
};

TEST_F(OnlineMatch, RidesOutLagLossAndAnOutageThatEndsNoConnection) {
    AI::ValidateServerSimulation = true;
    // The poor line is the rival's, and CutOff later silences and restores only this device's, so
    // the rival's trouble lasts through the whole test.
    Rival->Client.Peer().LagSimulation = {true, 60, 60, 30, 30, 10, 10};
    PlayIntoTheFight();
    CutOff(3s, false);
    // A single start shows that the session was never restarted and simply caught up.
    EXPECT_THAT(Ours.Starts, ElementsAre(0));
    ExpectBothUpToDateAndAgreed();
}

TEST_F(OnlineMatch, RestartsFromItsKeptFrameAfterCutOffsShorterAndLongerThanItsPlaceIsKept) {
    PlayIntoTheFight();
    const int afterShort = CutOff(0.5s, true);
    // The same number as before means that the relay still held the place.
    EXPECT_EQ(Client().LocalPlayer().ActorNumber, 1);
    // The master role passed to the rival during the cut-off and does not return with the old
    // master.
    EXPECT_TRUE(Rival->Client.IsMasterClient());
    ExpectBothUpToDateAndAgreed();

    const int afterLong = CutOff(10s, false);
    // The place was given up, so this is a new entry: 1 was the old number, 2 is the rival's, 3
    // comes next.
    EXPECT_EQ(Client().LocalPlayer().ActorNumber, 3);
    EXPECT_THAT(Ours.Starts, ElementsAre(0, afterShort, afterLong));
    EXPECT_THAT(SimRunner::Default()->LocalPlayers(), ElementsAre(0));
    ExpectBothUpToDateAndAgreed();
}

TEST_F(OnlineMatch, LeftWhileCutOffLeavesNothingForTheNextToRestartFrom) {
    Begin();
    Helper().Disconnect(false);
    Helper().OnConnectionFail(RelayDisconnectCause::DisconnectByServerTimeout);
    SimUtil::LeaveMatch(Note("left"));
    EXPECT_THAT(Outcomes, ElementsAre("left"));

    Relay.Start();
    EnterRoom();
    StartOurs("next");
    Relay.Run(3s);
    // The second start is from 0 as well; a frame kept from the abandoned match would show up here
    // as another number.
    EXPECT_THAT(Ours.Starts, ElementsAre(0, 0));
    EXPECT_EQ(Log.Count("Starting Game"), 2);
}

TEST_F(OnlineMatch, ReturnsToLoginWhenTheRelayHasNoSlotForIt) {
    // The rival takes the session's four slots, and settling makes sure that it has them before
    // this device asks.
    Rival->Play("greedy", 4);
    Relay.Settle();
    StartOurs("ours");
    Relay.Settle();
    EXPECT_EQ(Log.Count("Client has been kicked out by the server."), 1);
    EXPECT_TRUE(IsAtLogin());
    EXPECT_FALSE(Client().IsConnected());
}

TEST_F(OnlineMatch, LoadsTheLoginSceneOnceHoweverOftenItIsAskedToLeaveWhileLeaving) {
    Begin();
    int logins = 0;
    const Subscription counted =
        Game->SceneLoaded.Add([&logins](const std::string& scene) { logins += scene == "Login" ? 1 : 0; });
    SimUtil::LeaveMatchAndReturnToLogin();
    // One step puts the second request in the middle of the leaving that the first one began.
    Game.Step();
    SimUtil::LeaveMatchAndReturnToLogin();
    Relay.Settle();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(IsAtLogin());

    // Once there, the way out works again, for the next match.
    Game->LoadScene(MAP);
    Game.Step();
    SimUtil::LeaveMatchAndReturnToLogin();
    Relay.Settle();
    EXPECT_EQ(logins, 2);
}

TEST_F(OnlineMatch, ReportsEverySixtiethVerifiedFrameOnlyOnlineAndWhenAskedTo) {
    Rival->Client.Peer().LagSimulation = {.IsEnabled = true, .OutgoingLag = 30};
    Begin();
    Relay.Run(2s);
    // A checksum of 1 is as good as certainly wrong, so silence here means that nothing was
    // compared.
    RivalReports(60, 1);
    EXPECT_THAT(Log.Errors(), IsEmpty()) << "validation is off";

    AI::ValidateServerSimulation = true;
    Relay.Run(4s);
    RivalReports(120, Theirs.at(120));
    // 150 is not a multiple of 60, so even a wrong value goes unnoticed.
    RivalReports(150, 1);
    EXPECT_THAT(Log.Errors(), IsEmpty());
    // Adding 1 to the true checksum guarantees a mismatch, on a frame that is compared. Theirs.at
    // throws if the rival has not noted the frame, so the run before must be long enough: about 7
    // s at 30 ticks a second reaches 210.
    RivalReports(180, Theirs.at(180) + 1);
    EXPECT_THAT(Log.Errors(), ElementsAre(DESYNC));
    EXPECT_TRUE(SimUtil::Running());

    ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Practice;
    Relay.Run(2s);
    // The rival's report is wrong again, but outside an online match this device sends none to set
    // against it, so the count stays at 1.
    RivalReports(240, 1);
    EXPECT_EQ(Log.Count(DESYNC), 1);
}

TEST_F(OnlineMatch, ItsBotSeatsArePlayedByItsOwnBotsWhileThePeersStayInStep) {
    Ours.Owner().Add<LocalInput>();
    PlayIntoTheFight();
    Frame& frame = *SimUtil::CurrentFrame();
    for (const int seat : {1, 2}) {
        const Character* bot = LocalBotRunner::GetCharacterForPlayer(frame, seat);
        ASSERT_NE(bot, nullptr);
        // Standing further than 1 from its spawn point shows that the seat's character has been
        // moved.
        EXPECT_GT(FixedVector2::Distance(bot->Transform2D.Position, bot->Fields.SpawnPosition), 1) << seat;
    }
    ExpectBothUpToDateAndAgreed();
}

TEST_F(OnlineMatch, AnOpponentsAttackThatArrivesLateIsPlayedFasterToEndOnTimeAndAnOwnOneAtItsPace) {
    Game.Scene().AddChild("Views").Add<EntityViewUpdater>();
    Client().Peer().LagSimulation = {.IsEnabled = true, .IncomingLag = 80, .OutgoingLag = 80};
    // A tap every 20 ticks, which a prediction never guesses.
    RivalGame.InputSource = [](int tick, int) {
        Input input = Wander(tick);
        input.TapAction = SimButton::FromState(tick % 20 == 0);
        return input;
    };
    // This device's own player taps as often, and its predicted attacks come on time.
    Ours.Owner().Get<Wanderer>().TapEvery = 20;
    PlayUntilTheCharactersAct();
    std::map<int, std::vector<float>> speeds;
    const Subscription played =
        EventCharacterAction::OnRaisedFromGame.Add([&](const EventCharacterAction& event, ILockstepGame&) {
            using enum CharacterActionType;
            const Character* character = SimUtil::GetCharacter(event.Character);
            const EntityViewRoot* view = EntityViewUpdater::ViewOf(event.Character);
            // A character that is already gone gives -1, which the filter below drops together
            // with the bot seats.
            const int player = character ? character->Fields.Player.Index() : -1;
            if (view && (player == 0 || player == 3) &&
                (event.Type == BasicAttack || event.Type == ComboAttack1 || event.Type == ComboAttack2)) {
                speeds[player].push_back(
                    view->Owner().Get<CharacterActions>().GetAnimator()->GetFloat("ActionAnimationSpeed"));
            }
        });
    Relay.Run(10s);
    // 10 s at 30 ticks a second hold 15 taps, so 10 attacks leave some room for taps that start
    // none. The size is checked first because Each also passes on an empty list.
    ASSERT_GE(speeds[3].size(), 10u);
    // Each arrives some ticks after this device has shown the tick that it belongs to, and catches up.
    EXPECT_THAT(speeds[3], testing::Each(testing::Gt(1.0f)));
    ASSERT_GE(speeds[0].size(), 10u);
    EXPECT_THAT(speeds[0], testing::Each(1.0f));
}

TEST_F(OnlineMatch, TheShadowLeavesWithItsEffectAfterThePredictionHasTakenItsViewAway) {
    constexpr const char* DISAPPEAR = "special_effect_teleport";
    Game.Scene().AddChild("Views").Add<EntityViewUpdater>();
    // Far enough behind for the prediction to end the super some ticks before the verified frame does.
    Client().Peer().LagSimulation = {.IsEnabled = true, .IncomingLag = 80, .OutgoingLag = 80};
    const ItemCatalog& catalog = ItemCatalog::Current();
    // Set before the match begins, because Begin sends the record.
    OwnLoadout = {&catalog.GetCharacter("DevuRavov"), &catalog.GetCharacterWeapon("DevuRavov", ""),
                  &catalog.GetCharacterHat("DevuRavov", "Hat2_DevuRavov")};
    PlayUntilTheCharactersAct();
    // Looks the character up anew at each call, as the verified frame moves on whenever the relay
    // runs.
    const auto own = [] { return LocalBotRunner::GetCharacterForPlayer(*SimRunner::Default()->VerifiedFrame(), 0); };
    // Only this device's match changes: the rival's goes on without the super.
    Character& wearer = *own();
    // A full charge, so that the press that follows can set off the super.
    wearer.ActionInfo.SuperChargeDamage = wearer.GetMaxSuperAbilityCharge();
    Ours.Owner().Get<Wanderer>().PressSuper = true;
    Relay.Run(2s);
    const EntityHandle shadow = own()->SuperAbility.CreatedItem;
    ASSERT_NE(EntityViewUpdater::ViewOf(shadow), nullptr);
    ASSERT_EQ(test::Stage::CountObjects(DISAPPEAR), 0);

    // Has three states: empty if the super's end was never raised, otherwise whether the view was
    // still there. Comparing with false below therefore fails both for a missing event and for a
    // view that stayed.
    std::optional<bool> viewAtTheEnd;
    const Subscription ended = EventSyncedCharacterAction::OnRaised.Add([&](const EventSyncedCharacterAction& event) {
        if (event.Type == CharacterActionType::DisableSuper) {
            viewAtTheEnd = EntityViewUpdater::ViewOf(shadow) != nullptr;
        }
    });
    // Shortens the rest of the super so that it runs out well within the next second, first in the
    // prediction and then in the verified frame.
    own()->SuperAbility.SuperTimer = 0.1_fx;
    Relay.Run(1s);
    ASSERT_EQ(viewAtTheEnd, false);
    EXPECT_EQ(test::Stage::CountObjects(DISAPPEAR), 1);
}

} // namespace
} // namespace tussel
