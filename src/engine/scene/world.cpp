/*
 * Drives one world: its clock, object tree, scene loads, routines and component hooks. RunFrame
 * sets the order, from advancing time to freeing what was destroyed. Woken components are merged
 * into a list sorted by update order and get OnStart before the other frame hooks reach them.
 * Scene loads and destruction are queued and carried out at fixed points of the frame. A single
 * world exists at a time, and the rest of the engine reaches it through World::Current.
 */
#include "engine/scene/world.h"

#include "base/clock.h"
#include "base/log.h"

#include <stdexcept>

namespace tussel {
namespace {

World* currentWorld = nullptr;

// A scene "Menu" is kept as the template "scenes/Menu", so it does not clash with a template named
// "Menu".
std::string SceneTemplateName(std::string_view scene) {
    return fmt::format("scenes/{}", scene);
}

/// Filled by static initialisers, so it must exist before any of them runs.
std::vector<void (*)()>& StartUpHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

} // namespace

// Loads finish in the order of their tickets, so ticket 3 is done once three loads are. A load of
// an unknown scene counts as well.
bool SceneLoad::IsDone() const {
    return World::Current().m_loadsDone >= Ticket;
}

World::World(const Clock& clock, std::string dataFolder, Random random)
    : m_clock(clock), m_dataFolder(std::move(dataFolder)), m_random(random), m_createdAt(clock.Monotonic().count()),
      m_root(new SceneObject("World", nullptr)), m_scene(&m_root->AddChild("")), m_kept(&m_root->AddChild("Kept")) {
    // Throwing here leaves the first world current, since no destructor runs for an object whose
    // constructor throws.
    if (currentWorld) {
        throw std::logic_error("There is a world already.");
    }
    currentWorld = this;
}

World::~World() {
    Empty(*m_scene);
    Empty(*m_kept);
    // Once more, because the hooks of the kept objects may have added to the scene.
    Empty(*m_scene);
    m_root.reset();
    // Newest first, so a local can still use older ones while it is destroyed. Its slot is cleared
    // before it goes, and the current world is reset last because destructors may ask for it.
    while (!m_locals.empty()) {
        const auto newest = std::move(m_locals.back());
        m_locals.pop_back();
        std::ranges::replace(m_localsBySlot, newest.get(), nullptr);
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) {
        throw std::logic_error("There is no world.");
    }
    return *currentWorld;
}

void World::RunFrame(float elapsedSeconds) {
    AdvanceTime(elapsedSeconds);
    // Loads happen before the frame's hooks, so one requested by a hook waits for the next frame.
    LoadRequestedScenes();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Interface);
    RunFixedSteps();
    CallRunning(&Component::OnUpdate);
    // Starts what woke during OnUpdate, before the routines resume.
    StartNewComponents();
    m_routines.ResumeTimed();
    RunPhase(FramePhase::Tweens);
    CallRunning(&Component::OnAnimate);
    CallRunning(&Component::OnLateUpdate);
    RunPhase(FramePhase::Drawing);
    m_routines.ResumeWaitingFor(Wait::Kind::EndOfFrame);
    DestroyDoomed();
}

void World::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused) {
        return;
    }
    // Includes components that have woken but not yet started, which CallRunning would pass over.
    ListWokenComponents();
    for (const Listed& entry : m_listed) {
        if (Component& component = *entry.Target; component.Owner().IsActiveInScene()) {
            Log::Guarded(component.Owner().Name, [&] { component.OnPause(paused); });
        }
    }
}

void World::RegisterScene(const std::string& name, Template build) {
    Templates::Register(SceneTemplateName(name), std::move(build));
}

bool World::HasScene(std::string_view name) const {
    return Templates::Find(SceneTemplateName(name)) != nullptr;
}

SceneLoad World::LoadScene(std::string name) {
    m_requestedScenes.push_back(std::move(name));
    return {++m_loadsRequested};
}

bool World::RunAfterFirstSceneLoad(void (*hook)()) {
    StartUpHooks().push_back(hook);
    return true;
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    const auto test = [&](SceneObject& object) { found = !found && object.Name == name ? &object : found; };
    m_root->ForEachInSubtree(test, Search::ActiveOnly);
    return found;
}

int World::ObjectCount() const {
    int count = 0;
    m_root->ForEachInSubtree([&](const SceneObject&) { ++count; });
    return count;
}

void World::AdvanceTime(float elapsedSeconds) {
    constexpr float SMOOTHING = 0.2f;
    // A long stall counts as LONGEST_FRAME at most, and a negative time as none.
    m_time.UnscaledDelta = std::clamp(elapsedSeconds, 0.0f, FrameTime::LONGEST_FRAME);
    m_time.Delta = m_time.UnscaledDelta * m_time.Scale;
    // Moves a fifth of the way to the new value: from 0.010 with a delta of 0.020 it becomes
    // 0.012. The first frame has nothing to blend with and takes the delta itself.
    m_time.SmoothDelta = m_time.FrameCount == 0 ? m_time.Delta : Lerp(m_time.SmoothDelta, m_time.Delta, SMOOTHING);
    m_time.UnscaledNow += m_time.UnscaledDelta;
    m_time.Now += m_time.Delta;
    ++m_time.FrameCount;
}

void World::LoadRequestedScenes() {
    // Takes the whole queue first, so a scene that requests another while it is built does not
    // disturb the loop.
    for (const std::string& name : std::exchange(m_requestedScenes, {})) {
        if (const Template* build = Templates::Find(SceneTemplateName(name))) {
            ReplaceScene(name, *build);
        } else {
            Log::Error("There is no scene named '{}'.", name);
        }
        ++m_loadsDone;
    }
}

void World::ReplaceScene(const std::string& name, const Template& build) {
    Empty(*m_scene);
    m_scene->Name = name;
    // Marks the scene as being built, so that nothing in it wakes until FinishBuilding. That call
    // comes after the guard, so it also follows a build that failed halfway.
    m_scene->m_building = true;
    m_scene->RefreshActivity();
    Log::Guarded(name, [&] { build(*m_scene); });
    m_scene->FinishBuilding();
    Log::Guarded(name, [&] { SceneLoaded.Invoke(name); });
    if (!std::exchange(m_firstSceneLoaded, true)) {
        for (void (*hook)() : StartUpHooks()) {
            Log::Guarded("the start-up", hook);
        }
    }
}

void World::Empty(SceneObject& root) {
    // Until nothing is left, since a destruction hook may make further objects.
    while (!root.m_children.empty() || !root.m_components.empty()) {
        root.DestroyChildren();
        for (const auto& component : root.m_components) {
            component->Destroy();
        }
        DestroyDoomed();
    }
}

void World::RunPhase(FramePhase phase) {
    StartNewComponents();
    Log::Guarded("the frame", [&] { During(phase).Invoke(); });
}

void World::RunFixedSteps() {
    // Time left over is carried to the next frame: if a step were 0.02 s, a frame of 0.05 s would
    // run two and keep 0.01 s. The delta is scaled, so slowed time brings fewer steps.
    for (m_unsteppedTime += m_time.Delta; m_unsteppedTime >= FrameTime::FIXED_STEP;
         m_unsteppedTime -= FrameTime::FIXED_STEP) {
        CallRunning(&Component::OnFixedUpdate);
        m_routines.ResumeWaitingFor(Wait::Kind::FixedStep);
    }
}

void World::CallRunning(void (Component::*hook)()) {
    StartNewComponents();
    for (const Listed& entry : m_listed) {
        // Tested at each component's turn, since an earlier hook in the same pass may have
        // disabled it.
        if (entry.Target->m_running && entry.Target->m_started) {
            entry.Target->Call(hook);
        }
    }
}

void World::StartNewComponents() {
    // Cleared before the pass, so a request raised by an OnStart leads to another pass.
    while (std::exchange(m_startsPending, false)) {
        ListWokenComponents();
        for (const Listed& entry : m_listed) {
            Component& component = *entry.Target;
            if (component.m_running && !component.m_started && !component.IsBeingDestroyed()) {
                // Set before the call, so OnStart is not called twice.
                component.m_started = true;
                component.Call(&Component::OnStart);
            }
        }
    }
}

void World::ListWokenComponents() {
    for (Component* component : m_woken) {
        const int order = component->UpdateOrder();
        // Equal orders stay in the order of waking: a new 0 among 0, 0, 5 goes in just before the
        // 5.
        m_listed.insert(std::ranges::upper_bound(m_listed, order, {}, &Listed::Order), {order, component});
    }
    m_woken.clear();
}

// First every hook runs, while all that is going still exists; only then is anything freed.
void World::DestroyDoomed() {
    // Repeats because an OnDestroy may doom further objects or components.
    while (FinishDoomed()) {
    }
    // Comes before the early return, as routines also end when nothing is destroyed.
    m_routines.Sweep();
    if (m_doomedObjects.empty() && m_doomedComponents.empty()) {
        return;
    }
    // Moves the woken ones into m_listed first, so the next line finds every finished component.
    // One left in m_woken would be a dangling pointer after the freeing below.
    ListWokenComponents();
    std::erase_if(m_listed, [](const Listed& entry) { return entry.Target->m_finished; });
    for (const auto& component : std::exchange(m_doomedComponents, {})) {
        if (Component* going = component.Get()) {
            std::erase_if(going->Owner().m_components, [going](const auto& owned) { return owned.get() == going; });
        }
    }
    for (const auto& object : std::exchange(m_doomedObjects, {})) {
        // Null if the object was below another doomed one and has gone with it.
        if (object) {
            object->TakeFromParent();
        }
    }
}

bool World::FinishDoomed() {
    std::vector<Component*> finishing;
    const auto take = [&](Component* component) {
        // The flag lets each component through once, even if both it and its object are doomed or
        // a later pass meets it again.
        if (component && !std::exchange(component->m_finished, true)) {
            finishing.push_back(component);
        }
    };
    for (const auto& component : m_doomedComponents) {
        take(component.Get());
    }
    for (const auto& object : m_doomedObjects) {
        if (object) {
            std::ranges::for_each(object->FindAllInChildren<Component>(Search::IncludeInactive), take);
        }
    }
    for (Component* component : finishing) {
        // All routines are stopped before the first OnDestroy runs.
        component->StopAllRoutines();
        component->RefreshRunning();
    }
    for (Component* component : finishing) {
        // A component that never woke gets no OnDestroy.
        if (component->m_awake) {
            component->Call(&Component::OnDestroy);
        }
    }
    return !finishing.empty();
}

// Slot numbers are shared by all worlds of the process, while each world fills its own table.
std::size_t World::NewLocalSlot() {
    static std::size_t count = 0;
    return count++;
}

void* World::AddLocal(std::size_t slot, std::shared_ptr<void> local) {
    // Slots may arrive in any order: slot 5 grows a table of two to six, with null in the gaps.
    m_localsBySlot.resize(std::max(m_localsBySlot.size(), slot + 1));
    return m_localsBySlot[slot] = m_locals.emplace_back(std::move(local)).get();
}

int Time::FrameCount() {
    return World::Current().Times().FrameCount;
}

float Time::Delta() {
    return World::Current().Times().Delta;
}

float Time::SmoothDelta() {
    return World::Current().Times().SmoothDelta;
}

float Time::UnscaledDelta() {
    return World::Current().Times().UnscaledDelta;
}

float Time::Now() {
    return static_cast<float>(World::Current().Times().Now);
}

float Time::UnscaledNow() {
    return static_cast<float>(World::Current().Times().UnscaledNow);
}

double Time::RealNow() {
    const World& world = World::Current();
    // Reads the clock at the moment of the call, so it moves on within a frame, unlike the times
    // above.
    return world.GetClock().Monotonic().count() - world.m_createdAt;
}

void Time::SetScale(float scale) {
    World::Current().m_time.Scale = scale;
}

} // namespace tussel
