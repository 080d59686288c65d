/*
 * Checks the order in which a world runs its objects' hooks, loads scenes, resumes routines and
 * places objects. Diarist components append each hook to one shared string, and a test steps the
 * world and compares that string with the expected sequence. An action can be planted in a hook to
 * destroy, create or throw in the middle of a frame. Routine tests count laps or collect words
 * instead, and the pose tests compare positions and angles.
 */
#include "engine/scene/singleton.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

/// Writes its hooks into a shared diary, and does something of the test's choice in one of them.
class Diarist : public Component {
public:
    Diarist(std::string& diary, int order = 0) : m_diary(diary), m_order(order) {}

    std::string ActsIn;
    std::function<void()> Act;

private:
    void Note(const std::string& hook) {
        m_diary += Owner().Name + "." + hook + " ";
        if (hook == ActsIn) {
            // The action is taken out before it is called, so it runs once, even if the hook comes
            // again or the action triggers it anew.
            std::exchange(Act, [] {})();
        }
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    // Lower numbers run earlier. Components with equal numbers keep the order in which they were
    // added.
    int UpdateOrder() const override { return m_order; }

    std::string& m_diary;
    int m_order;
};

class Lifecycle : public testing::Test {
protected:
    Diarist& Add(SceneObject& parent, std::string name, int order = 0) {
        return parent.AddChild(std::move(name)).Add<Diarist>(m_diary, order);
    }
    static void In(std::string hook, Diarist& actor, std::function<void()> act) {
        actor.ActsIn = std::move(hook);
        actor.Act = std::move(act);
    }
    // Empties the diary as it returns it, so a comparison sees just what happened since the last
    // call.
    std::string Read() { return std::exchange(m_diary, {}); }

private:
    // Declared before the world and therefore destroyed after it, because diarists hold a
    // reference to it and still write their last notes while the world ends.
    std::string m_diary;

protected:
    test::TestWorld Game;
};

TEST_F(Lifecycle, ASceneWakesWholeBeforeAnythingStarts) {
    Game->RegisterScene("Level", [&](SceneObject& scene) {
        Add(scene, "a");
        Add(scene, "first", -1);
        Add(scene, "hidden").Owner().SetActive(false);
    });
    const SceneLoad load = Game->LoadScene("Level");
    EXPECT_FALSE(load.IsDone());
    Game.Step();
    EXPECT_TRUE(load.IsDone());
    // Waking and enabling follow the order of creation, while starting and updating follow the
    // update order, so "first" with -1 overtakes "a". The hidden object has no entry, since it
    // wakes on its first activation.
    EXPECT_EQ(Read(), "a.wake first.wake a.enable first.enable first.start a.start "
                      "first.update a.update first.late a.late ");

    Game.Scene().FindChild("hidden")->SetActive(true);
    Game->SetPaused(true);
    EXPECT_EQ(Read(), "hidden.wake hidden.enable first.pause a.pause hidden.pause ");
}

TEST_F(Lifecycle, ChangesDuringAnUpdateKeepTheOrder) {
    Diarist& a = Add(Game.Scene(), "a");
    const WeakHandle<Diarist> child = Add(a.Owner(), "child");
    In("update", a, [&] {
        a.Owner().Destroy();
        Add(Game.Scene(), "new");
    });
    // Discards the wake and enable notes written when the two objects were added.
    Read();
    Game.Step();
    // Destroy waits for the end of the frame, so the doomed objects still get their update and
    // late update. The new object wakes at once and starts within this frame, but its first update
    // has to wait for the next.
    EXPECT_EQ(Read(), "a.start child.start a.update new.wake new.enable child.update new.start "
                      "a.late child.late new.late a.disable child.disable a.destroy child.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(Lifecycle, ScenesLoadInTheOrderAskedAndLoadingTheCurrentOneRebuildsIt) {
    Game->RegisterScene("Level", [&](SceneObject& scene) { Add(scene, "level"); });
    Game->RegisterScene("Other", [&](SceneObject& scene) { Add(scene, "other"); });
    Game->LoadScene("Level");
    Game.Step();
    const WeakHandle<SceneObject> first = Game->FindObject("level");
    Read();

    // Neither request replaces the other. Both loads run in the next step, so "other" wakes and is
    // destroyed again before it could start.
    Game->LoadScene("Other");
    Game->LoadScene("Level");
    Game.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Game->SceneName(), "Level");
    EXPECT_EQ(Read(), "level.disable level.destroy other.wake other.enable other.disable other.destroy "
                      "level.wake level.enable level.start level.update level.late ");
}

TEST_F(Lifecycle, WhatDestroysItselfAtCreationNeverRuns) {
    Game.Scene().Instantiate([&](SceneObject& root) {
        Diarist& a = Add(root, "a");
        // Here the destruction does not wait for the end of the frame: "a" was never enabled and
        // so gets no disable, and "b" does not even wake.
        In("wake", a, [&root] { root.Destroy(); });
        Add(root, "b");
    });
    Game.Step();
    EXPECT_EQ(Read(), "a.wake a.destroy ");
}

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    const test::LogCapture log;
    In("update", Add(Game.Scene(), "a"), [] { throw std::runtime_error("broken"); });
    Add(Game.Scene(), "b");
    Game.Step();
    // The exception costs "a" the rest of that hook alone: "b" still updates, and "a" still gets
    // its late update.
    EXPECT_THAT(Read(), testing::EndsWith("a.update b.update a.late b.late "));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("broken"));
}

// Claims its place as the kept instance on waking. Reloading the scene builds a second keeper,
// which has to give way to the first.
class Keeper : public Singleton<Keeper> {
    void OnWake() override { ClaimKeptInstance(); }
};

class Routines : public Lifecycle {
protected:
    // Counts before it waits, and a routine runs up to its first wait as soon as it is started, so
    // two starts give two laps before a frame passes.
    Routine Count(float interval) {
        for (;;) {
            ++Laps;
            co_await Wait::Seconds(interval);
        }
    }

    int Laps = 0;
};

TEST_F(Routines, SurviveASceneLoadOnlyOnAKeptObject) {
    Game->RegisterScene("Level", [](SceneObject& scene) { scene.AddChild("Keeper").Add<Keeper>(); });
    Game->LoadScene("Level");
    Game.Step();
    Keeper* first = Keeper::Instance();
    const RoutineHandle kept = first->StartRoutine(Count(1));
    const RoutineHandle lost = Add(Game.Scene(), "a").StartRoutine(Count(1));
    EXPECT_EQ(Laps, 2);

    Game->LoadScene("Level");
    // A step is 1/60 s, so the wait of one second ends with the 60th. Only the kept routine adds a
    // lap then, because the other ended with its scene.
    Game.Step(59);
    EXPECT_EQ(Laps, 2);
    Game.Step();
    EXPECT_EQ(Laps, 3);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FALSE(lost.IsRunning());
    EXPECT_THAT(Game->FindAll<Keeper>(), testing::ElementsAre(first));
}

TEST_F(Routines, OutlastDisablingButNotDeactivationEvenTheirOwn) {
    Diarist& owner = Add(Game.Scene(), "a");
    std::string steps;
    owner.StartRoutine([&]() -> Routine {
        owner.SetEnabled(false);
        co_await Wait::EndOfFrame();
        steps += "ran ";
        // Deactivation ends the routine, but the step being run goes on to its next wait.
        // Reactivating the object does not bring the routine back, so the last word is never
        // added.
        owner.Owner().SetActive(false);
        owner.Owner().SetActive(true);
        steps += "finished its step ";
        co_await Wait::NextFrame();
        steps += "went on ";
    });
    Game.Step(3);
    EXPECT_EQ(steps, "ran finished its step ");
}

TEST_F(Routines, WaitOnTheClockTheyNameAndStopByTheirHandle) {
    const test::LogCapture log;
    Diarist& owner = Add(Game.Scene(), "a");
    std::string woken;
    // The wait and the name are passed by value and so live in the routine itself. The lambda must
    // outlive its routines, because they reach the captured string through it.
    const auto waitFor = [&](Wait wait, std::string name) -> Routine {
        co_await wait;
        woken += name + " ";
    };
    Time::SetScale(0.5f);
    owner.StartRoutine(waitFor(Wait::Seconds(1), "game"));
    owner.StartRoutine(waitFor(Wait::RealSeconds(1), "real"));
    owner.StartRoutine(waitFor(Wait::Seconds(0), "next"));
    RoutineHandle stopped = owner.StartRoutine(waitFor(Wait::NextFrame(), "stopped"));
    stopped.Stop();
    Game.Step();
    EXPECT_EQ(woken, "next ");
    EXPECT_FALSE(stopped.IsRunning());
    // Together with the first step this makes 61 frames, a little over 1 s of real time but only
    // half of that in game time. The game wait needs another second to pass its mark.
    Game.Run(1);
    EXPECT_EQ(woken, "next real ");
    Game.Run(1);
    EXPECT_EQ(woken, "next real game ");

    // A frame of 5 s is cut to the longest one allowed, and the time scale of 0.5 is applied after
    // that.
    Game->RunFrame(5);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), FrameTime::LONGEST_FRAME);
    EXPECT_FLOAT_EQ(Time::Delta(), FrameTime::LONGEST_FRAME / 2);

    owner.Owner().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(waitFor(Wait::NextFrame(), "inactive")).IsRunning());
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("A routine cannot start on the inactive object 'a'."));
}

TEST_F(Routines, AFailureInAnAwaitedRoutineEndsTheOuterOne) {
    const test::LogCapture log;
    const auto inner = []() -> Routine {
        co_await Wait::FixedStep();
        throw std::runtime_error("broken");
    };
    const RoutineHandle outer = Add(Game.Scene(), "a").StartRoutine([&]() -> Routine {
        // The exception leaves the inner routine here, one fixed step later, so the lap below is
        // skipped and the error is logged once.
        co_await inner();
        ++Laps;
    });
    Game.Step(3);
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_EQ(Laps, 0);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("broken"));
}

MATCHER_P(IsAt, expected, "") {
    return Length(arg - expected) < 1e-3f;
}

TEST(Pose, FollowsLeftHandedAxesThroughReparenting) {
    test::TestWorld game;
    SceneObject& parent = game.Scene().AddChild("Parent");
    SceneObject& child = parent.AddChild("Child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsAt(Vector3(0, 0, 1)));
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(2);
    // A quarter turn about the up axis takes forward to right in left-handed axes, and the
    // parent's scale doubles the distance: (0, 0, 1) becomes (2, 0, 0).
    EXPECT_THAT(child.Position(), IsAt(Vector3(2, 0, 0)));

    child.Detach();
    // A zero direction has no rotation to offer, so the child keeps the one it had. Detaching has
    // turned its world pose into its local one.
    child.LookAlong({});
    EXPECT_THAT(child.LocalPosition(), IsAt(Vector3(2, 0, 0)));
    EXPECT_THAT(child.Forward(), IsAt(Axis::RIGHT));
    EXPECT_THAT(child.LocalScale(), IsAt(Vector3(2)));

    // A scale of 0 cannot be divided out to keep the world position, so the local position becomes
    // zero instead of infinite.
    parent.SetLocalScale(0);
    child.SetParent(parent, KeepPose::World);
    EXPECT_THAT(child.LocalPosition(), IsAt(Vector3()));
}

TEST(Pose, EulerAnglesSurviveTheRoundTrip) {
    // At a pitch of 90, yaw and roll turn about the same axis and cannot be told apart. That case
    // returns unchanged because the roll is 0 and the whole turn is given to yaw.
    for (const Vector3& angles : {Vector3(30, 200, 45), Vector3(300, 10, 350), Vector3(90, 120, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsAt(angles));
    }
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::FORWARD, IsAt(-Axis::UP));
    EXPECT_THAT(ToEuler(LookRotation({1, 0, 1})), IsAt(Vector3(0, 45, 0)));
}

} // namespace
} // namespace tussel
