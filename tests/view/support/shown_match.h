#pragma once

#include "engine/host/offscreen_host.h"
#include "match/runner/sim_util.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "view/support/heard_sounds.h"

namespace tussel::test {

/// The game off screen with its scenes and templates, no server and no scene loaded. Fails the test if an error is
/// left in its Log.
class Stage {
public:
    LogCapture Log;

    Stage();
    ~Stage();

    OffscreenHost& Host() { return m_host; }
    HeardSounds& Sounds() { return *m_sounds; }
    void Step(int frames = 1);
    void Run(double seconds) { m_host.Run(Seconds(seconds)); }
    /// Throws if the condition has not come true after that much game time.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Saves build/shots/NAME.png, when $TUSSEL_SHOTS is set. Either way it runs one frame.
    void Shot(const std::string& name);
    /// Of the active objects.
    static int CountObjects(std::string_view name);

private:
    TempDir m_data;
    OffscreenHost m_host;
    HeardSounds* m_sounds;
};

/// One player of a ShownMatch, by the catalog's ids. An empty id gives the default.
struct Seat {
    std::string Character;
    std::string Weapon;
    std::string Hat;
    /// Below 0: by the order of the seats.
    int Team = -1;
};

/// What a player does. Tap, Dodge and Super last one tick; the others stay until they are changed.
struct Controls {
    FixedVector2 Stick;
    bool Hold = false;
    bool Tap = false;
    bool Dodge = false;
    bool Super = false;
};

/// A local match in its real scene, run up to where the characters can act. The test plays every seat, and the first
/// is the local player's. Teams go round in the order of the seats.
class ShownMatch : public Stage {
public:
    /// `prepare` runs in the new world, before the match starts.
    explicit ShownMatch(const std::vector<Seat>& seats = {{"Vevaz"}, {"Dadi"}},
                        const std::string& scene = "ArenaGameMode", const std::function<void()>& prepare = {});

    Controls& Pad(int player) { return m_pads.at(player); }
    /// A local match predicts nothing, so what a test changes in it stays.
    static tussel::Frame& Frame() { return *SimUtil::CurrentFrame(); }
    /// Both throw when there is none.
    static Character& Player(int index);
    static SceneObject& View(int player);
    /// Moves a character, facing up the screen; its view jumps there at the next frame.
    static void Move(int player, FixedVector2 position);
    /// Moves a character, facing up the screen, and runs until its view has followed.
    void Place(int player, FixedVector2 position);
    /// Delivers an event to its subscribers, as if a tick had raised it.
    static void Raise(const SimEventBase& event) { event.Raise(SimRunner::Default()->Game()); }

private:
    std::vector<Controls> m_pads;
};

} // namespace tussel::test
