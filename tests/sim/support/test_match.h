#pragma once

#include "sim/state/config/runtime_player.h"
#include "sim/state/content/sim_content.h"
#include "sim/state/events/events.h"
#include "sim/systems/host/sim_game.h"
#include "support/log_capture.h"

#include <iosfwd>

namespace tussel {

// For GoogleTest's messages.
void PrintTo(Fixed value, std::ostream* out);
void PrintTo(FixedVector2 value, std::ostream* out);

namespace test {

/// A map without a mode: a floor of 40 by 40 about the origin, inside walls.
inline constexpr const char* TEST_FLOOR = "TestFloor";
/// Attack 100, health 1000, speed 4, radius 0.5, height 1.5, and every multiplier 1. It may use any weapon and hat of
/// the content; its own weapon and hat do nothing.
inline constexpr const char* TEST_DUMMY = "TestDummy";

struct Fighter {
    std::string Character = TEST_DUMMY;
    std::string Weapon;
    std::string Hat;
    /// By default, the player's index.
    std::optional<int> Team;
    /// By default, the spawn point.
    std::optional<FixedVector2> Position;
    /// Where it faces.
    std::optional<FixedVector2> Facing;
};

/// What a player does. Tap, Dodge and Super last one tick; the others stay until they are changed.
struct Pad {
    FixedVector2 Stick;
    std::optional<FixedVector2> Aim;
    bool Hold = false;
    bool Tap = false;
    bool Dodge = false;
    bool Super = false;
    /// Sent in place of the above, for one tick.
    std::optional<Bytes> RawBytes;
};

/// A match on the real content, run tick by tick without a session. Fails the test if an error is left in its Log.
class TestMatch {
public:
    LogCapture Log;
    /// May be changed until the match starts.
    LockstepSessionConfig SessionConfig;
    int Seed = 0;

    explicit TestMatch(std::string map = TEST_FLOOR, SimGame::SystemFactory systems = SystemSetup::CreateSystems);
    ~TestMatch();

    /// The match's own copy of the content, to add to or change before it starts.
    AssetDatabase& Assets() { return m_content.Assets(); }
    template <class Asset> Asset& Edit(std::string_view guid) { return *Assets().Find<Asset>(guid); }

    /// Sets up frame 0.
    void Start(int playerCount);
    /// The record arrives with the next tick.
    void Join(int player, const Fighter& fighter = {});
    void SendRecord(int player, ByteView record);
    static RuntimePlayer RecordOf(int player, const Fighter& fighter = {});
    /// Starts, joins everyone, runs through the intros until the characters can act, and places them.
    void Play(const std::vector<Fighter>& fighters);

    void Tick(int count = 1);
    /// How many ticks it took. Throws when the limit is reached first.
    int TickUntil(const std::function<bool()>& done, int limit = 600);

    tussel::Frame& Frame() { return *m_frame; }
    SimGame& Game() { return m_game; }
    /// A blank frame of the same match.
    std::unique_ptr<tussel::Frame> NewFrame();
    /// Throws when the player has no character.
    Character& Player(int index);
    test::Pad& Pad(int player) { return m_pads[player]; }

    /// Copies of the events of one type raised so far, oldest first.
    template <class Event> std::vector<Event> Events() const {
        std::vector<Event> found;
        for (const auto& event : m_events) {
            if (event->Id() == Event::ID) {
                found.push_back(static_cast<const Event&>(*event));
            }
        }
        return found;
    }
    std::vector<int> EventIds() const;
    void ClearEvents() { m_events.clear(); }

private:
    void KeepEvents();

    std::string m_map;
    SimContent m_content;
    SimGame m_game;
    std::unique_ptr<tussel::Frame> m_frame;
    CheckedArray<test::Pad, MAX_INPUT_SLOTS> m_pads;
    CheckedArray<std::optional<Bytes>, MAX_INPUT_SLOTS> m_records;
    std::vector<std::unique_ptr<SimEventBase>> m_events;
};

} // namespace test
} // namespace tussel
