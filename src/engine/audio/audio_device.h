#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace tussel {

/// Where sound goes: the speakers, or a buffer. One is open at a time, and it outlives its clips and channels.
class AudioDevice {
public:
    /// Null on a machine without sound.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays only as far as Mix is called.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The next stretch of a loopback device's output, left and right in turn.
    std::vector<float> Mix(float seconds);
    void PlaceListener(Vector3 position, Quaternion rotation);
    /// Holds all output, for while the game is in the background.
    void SetSuspended(bool suspended);

private:
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context);
    static std::unique_ptr<AudioDevice> Open(ALCdevice_struct* device, const int* attributes);

    ALCdevice_struct* m_device;
    ALCcontext_struct* m_context;
};

/// Mono samples, handed over to the open device.
class AudioClip {
public:
    explicit AudioClip(std::span<const std::int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

private:
    friend class AudioChannel;
    unsigned m_buffer = 0;
};

/// One playing of a clip, silent until Play. It stops when it is destroyed.
class AudioChannel {
public:
    AudioChannel(std::shared_ptr<const AudioClip> clip, bool loop);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    /// Starts, or goes on after Pause.
    void Play();
    void Pause();
    bool HasEnded() const;

    void SetGain(float gain);
    void SetSpeed(float speed);
    /// A position pans the sound; distance does not soften it, since the camera is far from all the action.
    void SetPosition(const std::optional<Vector3>& position);

private:
    int State() const;

    std::shared_ptr<const AudioClip> m_clip;
    unsigned m_source = 0;
};

} // namespace tussel
