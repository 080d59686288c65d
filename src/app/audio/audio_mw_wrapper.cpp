/*
 * Turns the game's audio requests into posts on AudioEventBus, letting a sound script take over an
 * event whose name it has mapped. Named events pass through After, which may delay them, and then
 * ProcessEvent, which chooses between script and bus. Music and ambience each keep one current
 * event name, and ActOn and StopAndForget work on that name. OnEnable must finish before most
 * requests have an effect, since m_initiated guards them. OnUpdate places the listener that
 * SetUpListener made.
 */
#include "app/audio/audio_mw_wrapper.h"

#include "app/audio/audio_mixer_wrapper.h"
#include "app/audio/audio_script.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

/// How far the 2D listener stands behind the plane of the camera.
constexpr float SMOOTH_PAN = 25;

AudioEventBus& Bus() {
    return AudioEventBus::Current();
}

} // namespace

AudioMwWrapper& AudioMwWrapper::Build(SceneObject& root) {
    root.Name = "AudioManager";
    // OnEnable fetches the script handler from this same object, and the handler's Init fetches
    // the mixer wrapper, so both are added before the back end.
    root.Add<AudioMixerWrapper>();
    root.Add<AudioScriptHandler>();
    return root.Add<AudioMwWrapper>();
}

void AudioMwWrapper::PostEvent(const std::string& name, SceneObject* target, float delay) {
    if (!m_initiated) {
        return;
    }
    // A missing target is replaced by the back end's own object, because ProcessEvent only warns
    // about an unmapped name that has no target. PlaceOf later turns that object back into null,
    // so the sound plays without position.
    AudioEventArgs args(target ? target : &Owner());
    args.MappedEventName = name;
    // The arguments are copied into the action, and the target is looked up again when the action
    // runs. If it is gone by then, a mapped script still gets the event, but an unmapped name ends
    // in a warning.
    After(delay, [this, args] { ProcessEvent(args.MappedEventName, args, args.SourceObject.Get()); });
}

void AudioMwWrapper::PostEvent(const std::string& name, AudioEventAction action, const std::string& parameter,
                               SceneObject* target) {
    // Goes straight to the bus, past the m_initiated guard and the mapped scripts.
    Bus().PostEvent(name, action, parameter, PlaceOf(target));
}

void AudioMwWrapper::PostEventArgs(const std::string& name, std::shared_ptr<EventArgs> args, float delay) {
    if (!m_initiated) {
        return;
    }
    if (auto* audioArgs = dynamic_cast<AudioEventArgs*>(args.get())) {
        // This writes into the caller's own object, which is shared and not copied. The action
        // below therefore captures the name separately and does not depend on this field.
        audioArgs->MappedEventName = name;
    } else {
        Log::Warning("Event arguments sent through the audio wrapper should inherit AudioEventArgs or they may not "
                     "contain all relevant data.");
    }
    // Null arguments become an empty EventArgs, so a script can take them by reference. The null
    // target means that an unmapped name is not passed on to the bus.
    After(delay,
          [this, name, args = args ? args : std::make_shared<EventArgs>()] { ProcessEvent(name, *args, nullptr); });
}

void AudioMwWrapper::StopAudioMwEvent(const std::string& name) {
    Bus().PostEvent(name, AudioEventAction::Stop);
}

void AudioMwWrapper::SetAudioMwParameter(const std::string& event, const std::string& parameter, float value) {
    Bus().SetParameter(event, parameter, value);
}

void AudioMwWrapper::PlayAudioMwMusic(const std::string& name) {
    // An empty optional equals no string, so with no current music this is false. Playing A twice
    // unpauses A the second time; playing A, stopping it and playing A again posts it anew,
    // because the stop forgot the name.
    if (name == m_currentMusicEventName) {
        ResumeAudioMwMusic();
    } else if (m_initiated) {
        StopAudioMwMusic();
        Bus().PostEvent(name);
        m_currentMusicEventName = name;
    }
}

void AudioMwWrapper::StopAudioMwMusic() {
    StopAndForget(m_currentMusicEventName);
}

void AudioMwWrapper::PauseAudioMwMusic() {
    ActOn(m_currentMusicEventName, AudioEventAction::Pause);
}

void AudioMwWrapper::ResumeAudioMwMusic() {
    ActOn(m_currentMusicEventName, AudioEventAction::Unpause);
}

void AudioMwWrapper::SetAudioMwMusicSwitch(const std::string& switchName) {
    ActOn(m_currentMusicEventName, AudioEventAction::SetSwitch, switchName);
}

void AudioMwWrapper::PlayAudioMwAmbience(const std::string& name) {
    if (m_initiated && name != m_currentAmbienceEventName) {
        StopAudioMwAmbience();
        Bus().PostEvent(name);
        m_currentAmbienceEventName = name;
    }
}

void AudioMwWrapper::StopAudioMwAmbience() {
    StopAndForget(m_currentAmbienceEventName);
}

void AudioMwWrapper::AddAudioMwPreset(const std::string& name, float duration) {
    if (m_initiated) {
        // The guard is tested at the call, not after the wait. The action captures only the name
        // and asks for the bus when it runs.
        After(duration, [name] { Bus().Presets().Add(name); });
    }
}

void AudioMwWrapper::RemoveAudioMwPreset(const std::string& name, float duration) {
    // Presence is tested at the call too, so a preset whose addition is still waiting does not
    // count as present.
    if (m_initiated && Bus().Presets().Contains(name)) {
        After(duration, [name] { Bus().Presets().Remove(name); });
    }
}

void AudioMwWrapper::RefreshAudioListener() {
    const Camera* camera = Camera::Main();
    if (AudioListener* rival = camera ? camera->Owner().Find<AudioListener>() : nullptr) {
        rival->Destroy();
    }
}

void AudioMwWrapper::LoadAudio(const std::string& name) {
    if (name.empty()) {
        return;
    }
    // A name is registered only on its first load, while the load action below is posted on every
    // call. UnloadAudio empties the set, after which a name registers again.
    if (m_eventList.insert(name).second) {
        Bus().RegisterListener(name);
    }
    Bus().PostEvent(name, AudioEventAction::LoadAudio);
}

void AudioMwWrapper::UnloadAudio() {
    // The exchange empties the member before the loop starts, so the loop walks a separate set
    // that a later load cannot change.
    for (const std::string& name : std::exchange(m_eventList, {})) {
        StopAudioMwEvent(name);
    }
}

void AudioMwWrapper::OnEnable() {
    m_audioScriptHandler = Owner().Get<AudioScriptHandler>();
    AudioWrapper::Register(*this);
    SetUpListener();
    m_audioScriptHandler->Init();
    // Set last, so an event that a script posts by name during Init is dropped, not processed
    // while actions are still being mapped.
    m_initiated = true;
}

void AudioMwWrapper::OnDisable() {
    m_audioScriptHandler = nullptr;
    m_initiated = false;
}

void AudioMwWrapper::OnUpdate() {
    if (!m_audioListener) {
        return;
    }
    SceneObject& listener = m_audioListener->Owner();
    const Camera* camera = PositionListener ? Camera::Main() : nullptr;
    if (Listener2D) {
        // With the camera at (3, 4, -10) the listener goes to (3, 4, -25). Without a camera, or
        // with PositionListener off, the 2D listener returns to the default position, whereas the
        // other mode leaves it where it was.
        listener.SetPosition(camera ? Vector3(Vector2(camera->Owner().Position()), -SMOOTH_PAN) : Vector3());
    } else if (camera) {
        listener.SetPosition(camera->Owner().Position());
        listener.SetRotation(camera->Owner().Rotation());
    }
}

void AudioMwWrapper::SetUpListener() {
    // Removes a listener that is not our own. The comparison keeps our listener alive when the
    // component is enabled a second time.
    if (AudioListener* rival = World::Current().Find<AudioListener>(); rival && rival != m_audioListener.Get()) {
        rival->Destroy();
    }
    if (!m_audioListener) {
        m_audioListener = Owner().AddChild("Listener").Add<AudioListener>();
        // Set only when the listener is made, so a later change to this switch survives disabling
        // and enabling.
        PositionListener = true;
    }
}

void AudioMwWrapper::After(float delay, std::function<void()> action) {
    // Without a delay the action runs inside the caller's own call, before it returns.
    if (delay <= 0) {
        action();
        return;
    }
    StartRoutine([delay, action = std::move(action)]() -> Routine {
        co_await Wait::RealSeconds(delay);
        action();
    });
}

void AudioMwWrapper::ProcessEvent(const std::string& name, const EventArgs& args, SceneObject* target) {
    // A mapped script takes the event instead of the bus, so the bus does not hear it unless the
    // script posts it.
    if (m_audioScriptHandler && m_audioScriptHandler->MappedActions().contains(name)) {
        m_audioScriptHandler->MappedActions().at(name)(args);
    } else if (target) {
        Bus().PostEvent(name, PlaceOf(target));
    } else {
        Log::Warning("No mapped method found for custom audio event{}", name);
    }
}

void AudioMwWrapper::ActOn(const std::optional<std::string>& event, AudioEventAction action,
                           const std::string& parameter) {
    if (m_initiated && event) {
        Bus().PostEvent(*event, action, parameter);
    }
}

void AudioMwWrapper::StopAndForget(std::optional<std::string>& event) {
    if (m_initiated) {
        // The name is moved out before the stop is posted, and ActOn ignores an empty one. While
        // disabled, nothing is stopped and the name is kept.
        ActOn(std::exchange(event, std::nullopt), AudioEventAction::Stop);
    }
}

} // namespace tussel
