#pragma once

#include "base/callback_list.h"
#include "base/random.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <array>

namespace tussel {

class Clock;

/// Where in a frame the parts of the engine that are not components do their work.
enum class FramePhase {
    /// First of all: the frame's touches and keys are latched.
    Input,
    /// Next, before the fixed steps: the user interface reacts to them.
    Interface,
    /// After the updates and the routines.
    Tweens,
    /// After the late updates.
    Drawing,
};

/// Can be asked whether a scene load has happened.
struct SceneLoad {
    int Ticket = 0;
    bool IsDone() const;
};

/// Everything that exists in the running game: the current scene, the objects kept across scenes, and the frame
/// loop that drives them. There is one at a time, and all of the game's global state dies with it.
class World {
public:
    World(const Clock& clock, std::string dataFolder, Random random);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Throws when there is none.
    static World& Current();

    /// Loads the scenes asked for, then runs: input, fixed steps, updates, routines and tweens, animators, late
    /// updates, drawing, end-of-frame waits, destruction.
    void RunFrame(float elapsedSeconds);
    CallbackList<>& During(FramePhase phase) { return m_phases[static_cast<int>(phase)]; }

    /// Tells every component. The host runs no frames while paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    /// Asks the host to stop once the frame has ended.
    void Quit() { m_quitting = true; }
    bool IsQuitting() const { return m_quitting; }

    void RegisterScene(const std::string& name, Template build);
    bool HasScene(std::string_view name) const;
    /// Before the next frame, in the order asked: the current scene is destroyed, then the named one built.
    /// An unknown name is logged as an error.
    SceneLoad LoadScene(std::string name);
    const std::string& SceneName() const { return m_scene->Name; }
    /// Called with the scene's name, when all of it has woken and none of it has started.
    CallbackList<const std::string&> SceneLoaded;
    /// Start-up work of a library, done by every world once, by itself, when its first scene has loaded (after that
    /// scene's SceneLoaded). Registered from a static initialiser, so that no code of the game has to call it; the
    /// true it returns is for that initialiser to keep.
    static bool RunAfterFirstSceneLoad(void (*hook)());

    /// The parent of the current scene's top-level objects.
    SceneObject& Scene() const { return *m_scene; }
    /// The parent of the objects that scene loads leave alone.
    SceneObject& Kept() const { return *m_kept; }

    /// These search the scene, then the kept objects.
    template <class T> T* Find(Search search = Search::ActiveOnly) const {
        T* found = m_scene->FindInChildren<T>(search);
        return found ? found : m_kept->FindInChildren<T>(search);
    }
    template <class T> std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return m_root->FindAllInChildren<T>(search);
    }
    /// The first active object of that name, or null.
    SceneObject* FindObject(std::string_view name) const;
    int ObjectCount() const;

    const FrameTime& Times() const { return m_time; }
    const Clock& GetClock() const { return m_clock; }
    /// Where the player's files live.
    const std::string& DataFolder() const { return m_dataFolder; }
    Random& GetRandom() { return m_random; }

    /// This world's one T, made on first use. All are destroyed after the objects, newest first.
    template <class T> T& Local() {
        static const std::size_t slot = NewLocalSlot();
        void* local = slot < m_localsBySlot.size() ? m_localsBySlot[slot] : nullptr;
        return *static_cast<T*>(local ? local : AddLocal(slot, std::make_shared<T>()));
    }

private:
    friend class Component;
    friend class SceneObject;
    friend struct SceneLoad;
    friend void Time::SetScale(float);
    friend double Time::RealNow();

    struct Listed {
        int Order;
        Component* Target;
    };

    void AdvanceTime(float elapsedSeconds);
    void LoadRequestedScenes();
    void ReplaceScene(const std::string& name, const Template& build);
    void Empty(SceneObject& root);
    void RunPhase(FramePhase phase);
    void RunFixedSteps();
    void CallRunning(void (Component::*hook)());
    void StartNewComponents();
    void ListWokenComponents();
    void DestroyDoomed();
    /// Runs the last hooks of what is doomed. True if there were any, since they may have doomed more.
    bool FinishDoomed();

    static std::size_t NewLocalSlot();
    void* AddLocal(std::size_t slot, std::shared_ptr<void> local);

    const Clock& m_clock;
    std::string m_dataFolder;
    Random m_random;
    double m_createdAt;
    FrameTime m_time;
    float m_unsteppedTime = 0;
    bool m_paused = false;
    bool m_quitting = false;

    std::unique_ptr<SceneObject> m_root;
    SceneObject* m_scene;
    SceneObject* m_kept;
    std::vector<std::string> m_requestedScenes;
    int m_loadsRequested = 0;
    int m_loadsDone = 0;
    bool m_firstSceneLoaded = false;

    /// Every woken component is in one of these two: it moves to the sorted list between phases.
    std::vector<Component*> m_woken;
    std::vector<Listed> m_listed;
    bool m_startsPending = false;
    std::vector<WeakHandle<SceneObject>> m_doomedObjects;
    std::vector<WeakHandle<Component>> m_doomedComponents;
    RoutineScheduler m_routines;
    std::array<CallbackList<>, 4> m_phases;

    std::vector<void*> m_localsBySlot;
    std::vector<std::shared_ptr<void>> m_locals;
};

/// What would otherwise be a static variable: `WorldLocal<SettingsFile>()`. A new world starts afresh.
template <class T> T& WorldLocal() {
    return World::Current().Local<T>();
}

} // namespace tussel
