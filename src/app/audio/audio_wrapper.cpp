/*
 * Keeps the current audio back end for each world and supplies the default bodies for optional
 * operations. Register stores a weak handle, and Instance turns it into the interface on each
 * call. The defaults only log a warning, so a back end overrides just what it supports.
 */
#include "app/audio/audio_wrapper.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

struct Registration {
    WeakHandle<Component> BackEnd;
};

void WarnUnsupported(std::string_view operation) {
    Log::Warning("{} is not supported by this audio back end.", operation);
}

} // namespace

IAudioWrapper* AudioWrapper::Instance() {
    // The handle holds a Component, so the cast crosses over to the interface the same object also
    // implements. It gives null when there is no back end, when it has been destroyed, or when it
    // does not implement IAudioWrapper.
    return dynamic_cast<IAudioWrapper*>(WorldLocal<Registration>().BackEnd.Get());
}

void AudioWrapper::Register(Component& backEnd) {
    // A later registration replaces the earlier one.
    WorldLocal<Registration>().BackEnd = backEnd;
}

void IAudioWrapper::PauseEvent(const std::string&, int) {
    // Inside a method __func__ is the bare name, so this logs "PauseEvent is not supported by this
    // audio back end."
    WarnUnsupported(__func__);
}

void IAudioWrapper::StopEvent(const std::string&, SceneObject*, int) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::ResumeEvent(const std::string&, int) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::LoadBank(const std::string&) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::UnLoadBank(const std::string&) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::ClearBanks() {
    WarnUnsupported(__func__);
}

void IAudioWrapper::SwitchState(const std::string&, const std::string&, SceneObject*) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::SetParameter(const std::string&, float) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::RunAdaptiveMusicActionPreset(const std::string&, bool) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::SetAdaptiveMusicLevel(int, const std::string&, const std::string&) {
    WarnUnsupported(__func__);
}

void IAudioWrapper::PlayAdaptiveMusicStinger(const std::string&, int) {
    WarnUnsupported(__func__);
}

} // namespace tussel
