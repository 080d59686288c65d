/*
 * Drives one match tick by tick. Until the frames exist, an update only tries to start the game.
 * After that, offline time is turned into calls of Step, while online the link's clock decides:
 * local inputs are polled and sent, confirmed ticks advance the verified frame, and guessed inputs
 * carry a predicted frame on from there. Both ways lead through Simulate and then Announce, which
 * delivers the tick's events and empties the frame's list for the next tick. Offline polling and
 * guessing share the buffer `m_nextInputs`.
 */
#include "lockstep/session/lockstep_session.h"

#include "base/clock.h"
#include "lockstep/network/authority_link.h"
#include "lockstep/sim_log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tussel {
namespace {

/// Two frames of 1/60 s must make a tick of 1/30 s, however their sum rounds.
constexpr double ROUNDING_SLACK = 1e-6;

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::invalid_argument(problem);
    }
}

// Leaves out the inputs and the events, since CopyFrom covers only the game's own state. Whoever
// needs the inputs copies them separately, as Predict does.
void CopyFrame(const LockstepFrame& from, LockstepFrame& to) {
    to.CopyFrom(from);
    to.Number = from.Number;
    to.IsVerified = from.IsVerified;
}

} // namespace

LockstepSession::LockstepSession(ILockstepGame& game, LockstepSessionArguments arguments)
    : m_game(game), m_arguments(std::move(arguments)) {
    // A negative number counts as 0, a fresh match, so the checks below need only tell 0 from
    // more.
    m_arguments.InitialFrame = std::max(m_arguments.InitialFrame, 0);
    Require(Config().IsValid(), "the session's settings are out of range");
    Require(m_arguments.InitialFrame == 0 || !m_arguments.FrameData.empty(), "a starting frame needs its data");
    Require(Mode() != LockstepMode::Replay || m_arguments.ReplayProvider, "a replay session needs recorded inputs");
    if (Mode() == LockstepMode::Multiplayer) {
        Require(m_arguments.Transport && !m_arguments.ClientId.empty() && m_arguments.LocalPlayerCount > 0,
                "a multiplayer session needs a transport, a client id and a local player");
        const LockstepWire::Join join{m_arguments.ClientId, m_arguments.LocalPlayerCount, m_arguments.InitialFrame,
                                      Config(), m_arguments.RuntimeConfig};
        m_link = std::make_unique<AuthorityLink>(*m_arguments.Transport, join);
    }
}

// Defined here because the header only declares AuthorityLink, and unique_ptr needs the complete
// type to delete it.
LockstepSession::~LockstepSession() = default;

void LockstepSession::Update(Seconds elapsed) {
    // Comes before the pause check, so the link is updated even while no ticks run.
    if (m_link) {
        m_link->Update(elapsed);
    }
    if (m_paused) {
        return;
    }
    if (!HasStarted()) {
        TryStart();
        return;
    }
    const Seconds began = SystemClock().Monotonic();
    const std::int64_t simulatedBefore = m_simulationCount;
    if (m_link) {
        UpdateOnline();
    } else {
        UpdateOffline(elapsed);
    }
    // An update that simulated nothing leaves the last measured time in place.
    if (m_simulationCount != simulatedBefore) {
        m_stats.UpdateTime = SystemClock().Monotonic() - began;
    }
    RefreshStats();
}

bool LockstepSession::Step() {
    if (m_link) {
        throw std::logic_error("a multiplayer session keeps its own time");
    }
    if (!HasStarted() && !m_paused) {
        TryStart();
    }
    // Checked after TryStart, because the game's start callbacks may have paused the session.
    if (m_paused || IsReplayFinished()) {
        return false;
    }
    const int tick = m_verified->Number + 1;
    if (Mode() == LockstepMode::Replay) {
        // The result can be dereferenced because IsReplayFinished has just looked up the same tick
        // and found it.
        SimulateVerified(*m_arguments.ReplayProvider->Find(tick, Config().PlayerCount));
    } else {
        PollOfflineInputs(tick);
        SimulateVerified(m_nextInputs);
    }
    RefreshStats();
    return true;
}

void LockstepSession::SendPlayerData(int playerIndex, Bytes record) {
    // Online the list is empty until the game starts, so every index is refused before then.
    // Offline the configured player count decides, even before the start.
    const bool isLocal = m_link ? std::ranges::count(m_localPlayers, playerIndex) > 0
                                : playerIndex >= 0 && playerIndex < Config().PlayerCount;
    Require(isLocal, "player data can only be sent for a local player");
    Require(record.size() <= LockstepTickInput::MAX_PLAYER_DATA_BYTES, "the player data is too long");
    if (m_link) {
        m_link->Send(LockstepWire::PlayerData{playerIndex, std::move(record)}, Delivery::Reliable);
    } else if (Mode() == LockstepMode::Local) {
        // Equal keys in a multimap keep their order of insertion, so a player's records leave in
        // the order they were sent.
        m_waitingPlayerData.emplace(playerIndex, std::move(record));
    }
}

bool LockstepSession::WasRefused() const {
    return m_link && m_link->WasRefused();
}

bool LockstepSession::IsReplayFinished() const {
    return Mode() == LockstepMode::Replay && HasStarted() &&
           !m_arguments.ReplayProvider->Find(m_verified->Number + 1, Config().PlayerCount);
}

void LockstepSession::TryStart() {
    if (!m_link) {
        m_localPlayers.resize(static_cast<std::size_t>(Config().PlayerCount));
        std::iota(m_localPlayers.begin(), m_localPlayers.end(), 0);
    } else if (const auto& start = m_link->Start()) {
        // The agreed settings must be in place before CreateFrames, which hands them to the game
        // and sizes the inputs by them.
        m_arguments.Config = start->Config;
        m_arguments.RuntimeConfig = start->RuntimeConfig;
        m_localPlayers = start->LocalPlayers;
    } else {
        return;
    }
    CreateFrames();
    if (m_arguments.InitialFrame > 0) {
        m_game.OnGameStartFromSnapshot();
    } else {
        m_game.OnGameStart();
    }
    // Frame 0 never passes through Announce, so events raised while it was set up are delivered
    // and released here.
    m_events.Dispatch(*m_verified, m_game);
    m_verified->Reset();
}

void LockstepSession::CreateFrames() {
    m_game.SetSessionMode(Mode());
    m_nextInputs = LockstepTickInputSet::Blank(m_arguments.InitialFrame, Config().PlayerCount);
    auto first = CreateFrame();
    first->Number = m_arguments.InitialFrame;
    first->Inputs = m_nextInputs.Inputs;
    if (first->Number > 0) {
        first->Deserialize(m_arguments.FrameData);
    } else {
        m_game.InitializeFrame(*first);
    }
    m_previous = CreateFrame();
    CopyFrame(*first, *m_previous);
    if (m_link) {
        m_predicted = CreateFrame();
    }
    // Comes last because HasStarted tests this pointer: while the first frame is being filled, the
    // session still counts as not started.
    m_verified = std::move(first);
}

std::unique_ptr<LockstepFrame> LockstepSession::CreateFrame() const {
    return m_game.CreateFrame(Config(), RuntimeConfig());
}

void LockstepSession::UpdateOffline(Seconds elapsed) {
    // Fractions carry over: at 30 ticks a second, updates of 1/60 s add 0.5 each, so every second
    // one runs a tick.
    m_unspentTicks += elapsed.count() * Config().UpdateFPS;
    const double dueTicks = std::floor(m_unspentTicks + ROUNDING_SLACK);
    // May leave a tiny negative rest when the slack rounded up, which the next update makes good.
    // All due ticks are subtracted, so with 25 due, 10 run and 15 are dropped.
    m_unspentTicks -= dueTicks;
    int ticksLeft = static_cast<int>(std::min<double>(dueTicks, MAX_OFFLINE_TICKS));
    while (ticksLeft > 0 && Step()) {
        --ticksLeft;
    }
}

void LockstepSession::PollOfflineInputs(int tick) {
    m_nextInputs.Tick = tick;
    for (LockstepTickInput& input : m_nextInputs.Inputs) {
        input.Tick = tick;
        input.Sent = true;
        input.Flags = LockstepInputFlags::Repeatable;
        input.Data = m_game.PollInput(tick, input.PlayerIndex);
        // The buffer is reused, so a record from the tick before would otherwise be carried again.
        input.Rpc.clear();
        const auto [oldest, end] = m_waitingPlayerData.equal_range(input.PlayerIndex);
        // Takes one record per player and tick; further ones wait for later ticks. Offline the
        // actor number is 0.
        if (oldest != end) {
            input.SetPlayerData(m_waitingPlayerData.extract(oldest).mapped(), 0);
        }
    }
}

void LockstepSession::UpdateOnline() {
    // Inputs are polled ahead of what is shown: with 103 due and a delay of 3, tick 100 is shown.
    const int dueTick = static_cast<int>(m_link->InputClock());
    const int shownTick = dueTick - Config().InputDelay;
    // Polling comes first, while the game can still look at the newest prediction.
    SendLocalInputs(dueTick);
    AdvanceVerifiedFrame(shownTick);

    const int windowEnd = m_verified->Number + Config().RollbackWindow;
    // With tick 90 verified and a window of 8, prediction ends at 98, so showing 100 means
    // stalling.
    m_stalling = shownTick > windowEnd;
    // There is no point in guessing a tick that has already arrived.
    if (!m_link->HasNextTick()) {
        // Going at least to the newest predicted tick keeps the game from jumping back after a
        // rollback.
        Predict(std::min(std::max(shownTick, m_newestPredictedTick), windowEnd));
    }
    for (const int tick : m_link->TakeDesyncs()) {
        m_game.OnDesync(tick);
    }
}

void LockstepSession::SendLocalInputs(int dueTick) {
    const int firstNew = std::max(m_newestPolledTick, m_link->NewestTick()) + 1;
    // The last bound leaves room for the repeated ticks: up to REDUNDANCY - 1 old ones and the new
    // ones together make at most MAX_TICKS_PER_MESSAGE.
    const int last = std::min({dueTick, m_verified->Number + Config().RollbackWindow + Config().InputDelay,
                               firstNew + LockstepWire::MAX_TICKS_PER_MESSAGE - LockstepWire::REDUNDANCY});
    if (firstNew > last) {
        return;
    }
    for (int tick = firstNew; tick <= last; ++tick) {
        for (const int player : m_localPlayers) {
            m_polled[tick].push_back(m_game.PollInput(tick, player));
        }
    }
    m_newestPolledTick = last;

    int first = firstNew;
    // Goes back over ticks already sent, because an unreliable message may be lost. If REDUNDANCY
    // were 3 and the first new tick 50, the message would start at 48. It stops sooner at a tick
    // that is no longer kept because it was verified.
    while (first > firstNew - LockstepWire::REDUNDANCY + 1 && m_polled.contains(first - 1)) {
        --first;
    }
    LockstepWire::Inputs message;
    for (std::size_t local = 0; local < m_localPlayers.size(); ++local) {
        auto& run = message.Runs.emplace_back(LockstepWire::InputRun{m_localPlayers[local], first});
        for (int tick = first; tick <= last; ++tick) {
            run.Data.push_back(m_polled[tick][local]);
        }
    }
    m_link->Send(message, Delivery::Unreliable);
}

void LockstepSession::AdvanceVerifiedFrame(int lastTick) {
    lastTick = std::min(lastTick, m_verified->Number + MAX_CATCH_UP_TICKS);
    while (m_verified->Number < lastTick && m_link->HasNextTick() && !m_paused) {
        // Drops the prediction, which is the rollback itself: PredictedFrame now gives the
        // verified frame, and Predict must start again from there.
        m_predicting = false;
        SimulateVerified(m_link->TakeNextTick());
        m_polled.erase(m_verified->Number);
    }
}

void LockstepSession::Predict(int lastTick) {
    // If no tick was verified since the last update, the prediction is still valid and is merely
    // extended.
    if (!m_predicting && lastTick > m_verified->Number && !m_paused) {
        CopyFrame(*m_verified, *m_predicted);
        m_predicted->IsVerified = false;
        m_predicted->Inputs = m_verified->Inputs;
        m_predicting = true;
        // With 105 predicted before and 101 now verified, ticks 102 to 105 are due again, which
        // makes 4.
        m_stats.ResimulatedFrames = std::max(0, m_newestPredictedTick - m_verified->Number);
        m_stats.Rollbacks += m_stats.ResimulatedFrames > 0 ? 1 : 0;
    }
    m_predictionGoal = lastTick;
    while (m_predicting && m_predicted->Number < lastTick && !m_paused) {
        GuessInputs(m_predicted->Number + 1);
        CopyFrame(*m_predicted, *m_previous);
        Simulate(*m_predicted, m_nextInputs);
        m_newestPredictedTick = std::max(m_newestPredictedTick, m_predicted->Number);
        Announce(*m_predicted);
    }
    m_predictionGoal = 0;
}

int LockstepSession::NewestPredictedTick() const {
    if (!m_verified) {
        return 0;
    }
    return std::max({m_verified->Number, m_newestPredictedTick, m_predictionGoal});
}

/// Local players do what was polled, and everybody else goes on as in the tick before.
void LockstepSession::GuessInputs(int tick) {
    m_nextInputs.Tick = tick;
    // Each guess builds on the one before, so a remote player's last confirmed data and flags
    // persist through the whole prediction.
    m_nextInputs.Inputs = m_predicted->Inputs;
    for (LockstepTickInput& input : m_nextInputs.Inputs) {
        input.Tick = tick;
        input.Sent = false;
        // A record belongs to a single tick, so repeating it would apply it again in each guessed
        // one.
        input.Rpc.clear();
    }
    if (const auto polled = m_polled.find(tick); polled != m_polled.end()) {
        for (std::size_t local = 0; local < m_localPlayers.size(); ++local) {
            LockstepTickInput& input = m_nextInputs.Inputs[m_localPlayers[local]];
            input.Data = polled->second[local];
            input.Flags = LockstepInputFlags::Repeatable;
        }
    }
}

void LockstepSession::SimulateVerified(const LockstepTickInputSet& inputs) {
    m_game.OnInputConfirmed(inputs);
    // Must precede the simulation, which changes the verified frame in place;
    // CheckAgainstResimulation starts from this copy.
    CopyFrame(*m_verified, *m_previous);
    Simulate(*m_verified, inputs);
    if (m_arguments.ResimulateEveryTick) {
        CheckAgainstResimulation(inputs);
    }
    // Taken before the events go out, so the checksum describes the state just as the simulation
    // left it.
    ReportChecksum();
    Announce(*m_verified);
}

void LockstepSession::Simulate(LockstepFrame& frame, const LockstepTickInputSet& inputs) {
    frame.Number = inputs.Tick;
    frame.Inputs = inputs.Inputs;
    SimLog::Guarded("simulating a tick", [&] { m_game.Simulate(frame); });
    ++m_simulationCount;
}

void LockstepSession::Announce(LockstepFrame& frame) {
    m_events.Dispatch(frame, m_game);
    SimLog::Guarded("after a tick", [&] { m_game.OnSimulateFinished(frame); });
    // The frame is used again for the next tick, and events left in it would be delivered twice.
    frame.Reset();
}

void LockstepSession::CheckAgainstResimulation(const LockstepTickInputSet& inputs) {
    // The twin's events are never delivered; its destructor releases them. A mismatch is only
    // counted and logged, and the verified frame stays as it is.
    const auto twin = CreateFrame();
    CopyFrame(*m_previous, *twin);
    Simulate(*twin, inputs);
    if (twin->CalculateChecksum() != m_verified->CalculateChecksum()) {
        ++m_stats.ResimulationMismatches;
        SimLog::Error("Tick {} came out differently when simulated again: some state is kept outside the frame",
                      inputs.Tick);
    }
}

void LockstepSession::ReportChecksum() {
    const int tick = m_verified->Number;
    // Zero turns checksums off and must be tested first, since the remainder by zero is undefined.
    // An interval of 60 reports ticks 60, 120 and so on.
    if (Config().ChecksumInterval == 0 || tick % Config().ChecksumInterval != 0) {
        return;
    }
    const std::uint64_t checksum = m_verified->CalculateChecksum();
    if (m_link) {
        m_link->Send(LockstepWire::Checksum{tick, checksum}, Delivery::Reliable);
    }
    m_game.OnChecksumComputed(tick, checksum);
}

void LockstepSession::RefreshStats() {
    m_stats.Frame = PredictedFrame()->Number;
    // Is 0 when nothing is predicted, since PredictedFrame is then the verified frame.
    m_stats.PredictedFrames = m_stats.Frame - m_verified->Number;
    if (m_link) {
        m_stats.Ping = static_cast<int>(LockstepWire::ToMilliseconds(m_link->RoundTrip()));
        m_stats.InputOffset = Config().InputDelay;
    }
}

} // namespace tussel
