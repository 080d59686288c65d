/*
 * Hands a stored event name to TusselAudio::Play; the sound is placed at the owner if
 * m_tieToObject is set and has no position otherwise.
 */
#pragma once

#include "app/audio/tussel_audio.h"
#include "engine/scene/component.h"

#include <string>

namespace tussel {

/// Plays a sound each time it is enabled.
class PlayAudioOnStart final : public Component {
public:
    explicit PlayAudioOnStart(std::string audioEvent, bool tieToObject = false)
        : m_audioEvent(std::move(audioEvent)), m_tieToObject(tieToObject) {}

private:
    void OnEnable() override { TusselAudio::Play(m_audioEvent, m_tieToObject ? &Owner() : nullptr); }

    std::string m_audioEvent;
    bool m_tieToObject;
};

} // namespace tussel
