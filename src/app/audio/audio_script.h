#pragma once

/// Sound scripts let code take over named audio events. The game ships none.

#include "app/audio/audio_event_args.h"

#include <functional>
#include <map>

namespace tussel {

class AudioMixerWrapper;
class AudioScript;

using AudioActions = std::map<std::string, std::function<void(const EventArgs&)>>;

/// Holds the actions of all scripts. It sits beside the back end and its AudioMixerWrapper.
class AudioScriptHandler final : public Component {
public:
    /// The registry: Init adds one script of each of these types to the object.
    std::vector<std::function<AudioScript&(SceneObject&)>> ScriptTypes;

    void Init();
    AudioActions& MappedActions() { return m_mappedActions; }

private:
    AudioActions m_mappedActions;
};

class AudioScript : public Component {
public:
    virtual void Init(AudioScriptHandler& handler, AudioMixerWrapper& mixer);

protected:
    /// Enters the script's actions into MappedActions.
    virtual void MapActions() = 0;

    AudioActions& MappedActions() const { return m_audioScriptHandler->MappedActions(); }
    AudioMixerWrapper& Mixer() const { return *m_audioMixerWrapper; }

private:
    WeakHandle<AudioScriptHandler> m_audioScriptHandler;
    WeakHandle<AudioMixerWrapper> m_audioMixerWrapper;
};

} // namespace tussel
