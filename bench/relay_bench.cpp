/*
 * Measures a relay and its clients on a clock moved by hand, so game time passes only as the
 * benchmarks advance it. The first benchmark fills one room of four, divides one client's byte
 * totals by the match length, then times that client's way back after its game is dropped. The
 * second fills rooms over loopback sockets and steps guests and relay on one thread, reading that
 * thread's processor clock around the relay's updates. Results leave as benchmark counters beside
 * fixed limits or aims, which are there for comparison and stop nothing.
 */
#include "support/test_relay.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace tussel {
namespace {

using namespace std::chrono_literals;
using test::RelayGuest;
using test::TestRelay;

/// A minute in which every input changes in every tick, counted on the wire; then a client that must fetch it all
/// again. The time is virtual, so ENet's own pings, about 70 B/s each way, are missing from the count.
void RelayTrafficAndRejoin(benchmark::State& state) {
    constexpr Seconds MATCH = 60s;
    const auto slots = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ManualClock clock;
        TestRelay relay(clock);
        RelayGuest& guest = relay.Enter();
        guest.Play("measured", slots);
        // The measured guest takes the first slots and a guest of its own fills each one left, so
        // the room holds four players: with 3 slots one other enters, with 1 slot three do.
        for (int others = slots; others < 4; ++others) {
            relay.Enter().Play(std::to_string(others));
        }
        relay.Run(MATCH);
        // Read before the rejoin, so the bytes of fetching the match again stay out of the rates.
        // A total of 245,760 bytes over the 60 s would be exactly the limit of 4096 B/s.
        const IPacketHost::Traffic traffic = guest.Client.Peer().TotalTraffic();
        state.counters["up_B/s"] = static_cast<double>(traffic.BytesSent) / MATCH.count();
        state.counters["down_B/s"] = static_cast<double>(traffic.BytesReceived) / MATCH.count();

        guest.Game.reset();
        guest.Client.Peer().LagSimulation = {.IsEnabled = true, .IncomingLag = 35, .OutgoingLag = 35};
        relay.Connect(guest);
        relay.Settle();
        // Taken after the new connection has settled, so rejoin_s covers entering the room and
        // catching up, but not connecting.
        const Seconds reconnectedAt = clock.Monotonic();
        guest.Client.RejoinRoom("arena");
        // Both waits share one limit of 60 s counted from reconnectedAt. A rejoin that does not
        // finish therefore ends the loop and shows up as a rejoin_s of about 60.
        const auto runUntil = [&](auto isDone) {
            while (!isDone() && clock.Monotonic() - reconnectedAt < MATCH) {
                relay.Run(TestRelay::FRAME);
            }
        };
        runUntil([&] { return guest.Client.IsInRoom(); });
        const test::ToyGame& returned = guest.Play("measured");
        // Caught up means started and at most 3 verified ticks behind: against a guest at tick
        // 1000, tick 997 is enough. The other game moves on during the wait, so the target moves
        // too.
        runUntil([&] {
            return returned.Session->HasStarted() &&
                   returned.VerifiedTick() + 3 >= relay.Guests.back().Game->VerifiedTick();
        });
        state.counters["rejoin_s"] = (clock.Monotonic() - reconnectedAt).count();
    }
    state.counters["limit_B/s"] = 4096;
    state.counters["limit_s"] = 1;
}
BENCHMARK(RelayTrafficAndRejoin)->ArgName("slots")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

// Counts only the calling thread's time on a processor, not time spent asleep or in other threads.
// 2 s and 500,000,000 ns give 2.5 s.
Seconds ThreadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Full rooms over real sockets. The relay is updated as often as its thread does it, and only its own processor time
/// counts: a share below 1 means that one core keeps the ticks on time.
class CrowdedRelay {
public:
    // Players enter one by one, and player / 4 names the room: 0 to 3 share room "0", 4 to 7 room
    // "1". Games start in a second pass, once all the joins have been attempted.
    explicit CrowdedRelay(int rooms) {
        for (int player = 0; player < rooms * 4; ++player) {
            RelayGuest& guest = m_guests.emplace_back(m_clock);
            guest.Client.Connect(test::LOOPBACK, m_relay.Port(), test::TEST_APP_IDS.Development, "1");
            Exchange(guest, [&] { return guest.Client.IsConnecting(); });
            guest.Client.JoinOrCreateRoom(std::to_string(player / 4), test::MATCH_ROOM_OPTIONS);
            Exchange(guest, [&] { return !guest.Client.IsConnectedAndReady(); });
        }
        for (std::size_t player = 0; player < m_guests.size(); ++player) {
            m_guests[player].Play(std::to_string(player));
            m_relay.Update();
        }
    }

    /// Returns the relay's processor time.
    Seconds Run(Seconds duration) {
        Seconds spent{};
        for (int step = 0; step * STEP < duration; ++step) {
            m_clock.Advance(STEP);
            // Spreads the guests over the steps of a frame: step 0 updates players 0, 8, 16 and
            // step 1 players 1, 9, 17. After 8 steps each has had one update of a whole frame,
            // just as far as the clock has moved.
            for (std::size_t player = step % STEPS_PER_FRAME; player < m_guests.size(); player += STEPS_PER_FRAME) {
                m_guests[player].Client.Dispatch();
                m_guests[player].Game->Session->Update(TestRelay::FRAME);
            }
            const Seconds before = ThreadCpuTime();
            m_relay.Update();
            spent += ThreadCpuTime() - before;
        }
        return spent;
    }

    int SlowestVerifiedTick() const {
        const auto tickOf = [](const RelayGuest& guest) { return guest.Game->VerifiedTick(); };
        // The minimum is dereferenced at once, so there must be at least one guest.
        return tickOf(*std::ranges::min_element(m_guests, {}, tickOf));
    }

private:
    static constexpr int STEPS_PER_FRAME = 8;
    static constexpr Seconds STEP = TestRelay::FRAME / STEPS_PER_FRAME;

    /// The clock stands still meanwhile, so the attempts are counted.
    void Exchange(RelayGuest& guest, const std::function<bool()>& isWaiting) {
        for (int attempt = 0; attempt < 1000 && isWaiting(); ++attempt) {
            m_relay.Update();
            guest.Client.Dispatch();
        }
    }

    ManualClock m_clock;
    /// Every player comes from one address.
    RelayService m_relay{
        ListenForPackets(test::LOOPBACK, 0, RelayService::MAX_CONNECTIONS, RelayService::MAX_CONNECTIONS),
        m_clock,
        {.AppIds = test::TEST_APP_IDS,
         .MaxConnectionsPerAddress = RelayService::MAX_CONNECTIONS,
         .MaxRoomsPerAddress = static_cast<int>(RelayService::MAX_ROOMS)}};
    // A deque does not move its elements as it grows at the end. Declared last, the guests are
    // destroyed before the relay and the clock.
    std::deque<RelayGuest> m_guests;
};

void RelayRoomsOnOneCore(benchmark::State& state) {
    constexpr Seconds MEASURED = 3s;
    const auto rooms = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CrowdedRelay relay(rooms);
        // A first second outside the measurement keeps the start of the games out of the share.
        relay.Run(1s);
        const int firstTick = relay.SlowestVerifiedTick();
        // With 0.6 s of processor time in 3 s the share is 0.2, and 200 rooms extrapolate to 200 /
        // 0.2 = 1000, taking the cost to grow evenly with the rooms.
        const double share = relay.Run(MEASURED) / MEASURED;
        state.counters["core_share"] = share;
        state.counters["ticks/s"] = (relay.SlowestVerifiedTick() - firstTick) / MEASURED.count();
        state.counters["rooms_extrapolated"] = rooms / share;
    }
    state.counters["aim_rooms"] = 200;
}
BENCHMARK(RelayRoomsOnOneCore)->ArgName("rooms")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tussel
