/*
 * Fills the mixer list and then adds the registered scripts one by one, so a script can already
 * reach the mixers by name while it maps its actions.
 */
#include "app/audio/audio_script.h"

#include "app/audio/audio_mixer_wrapper.h"

namespace tussel {

void AudioScriptHandler::Init() {
    auto& mixer = Owner().Get<AudioMixerWrapper>();
    mixer.PopulateMixerList();
    for (const auto& addScript : ScriptTypes) {
        addScript(Owner()).Init(*this, mixer);
    }
}

void AudioScript::Init(AudioScriptHandler& handler, AudioMixerWrapper& mixer) {
    m_audioScriptHandler = handler;
    m_audioMixerWrapper = mixer;
    // Comes after both handles are set, because MappedActions and Mixer dereference them.
    MapActions();
}

} // namespace tussel
