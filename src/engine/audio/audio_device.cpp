/*
 * Plays sound through OpenAL, on the speakers or into a buffer that the caller draws with Mix.
 * Opening a device makes its context current, and clips and channels then act on that context
 * without naming a device. A clip holds samples as an OpenAL buffer; a channel is a source that
 * plays one clip and shares its ownership.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/synthesizer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace tussel {
namespace {

/// OpenAL's axes are right-handed.
Vector3 Mirrored(Vector3 vector) {
    // Flipping one axis changes the handedness: (1, 2, 3) becomes (1, 2, -3).
    return {vector.x, vector.y, -vector.z};
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    constexpr std::array<int, 7> FORMAT = {
        ALC_FREQUENCY, SAMPLE_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT.data());
}

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const int* attributes) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
    // The distance model belongs to the current context, so this has to come first.
    alcMakeContextCurrent(m_context);
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    // A context must not be current when it is destroyed, and the device can be closed only after
    // its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

std::vector<float> AudioDevice::Mix(float seconds) {
    const int frames = static_cast<int>(seconds * SAMPLE_RATE);
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(m_device, samples.data(), frames);
    return samples;
}

void AudioDevice::PlaceListener(Vector3 position, Quaternion rotation) {
    const Vector3 place = Mirrored(position);
    // OpenAL reads six floats in a row from here, the forward direction and then the up direction.
    const std::array facing = {Mirrored(rotation * Axis::FORWARD), Mirrored(rotation * Axis::UP)};
    alListenerfv(AL_POSITION, &place.x);
    alListenerfv(AL_ORIENTATION, &facing[0].x);
}

void AudioDevice::SetSuspended(bool suspended) {
    suspended ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
}

AudioClip::AudioClip(std::span<const std::int16_t> samples) {
    alGenBuffers(1, &m_buffer);
    alBufferData(m_buffer, AL_FORMAT_MONO16, samples.data(), static_cast<int>(samples.size_bytes()), SAMPLE_RATE);
}

AudioClip::~AudioClip() {
    alDeleteBuffers(1, &m_buffer);
}

AudioChannel::AudioChannel(std::shared_ptr<const AudioClip> clip, bool loop) : m_clip(std::move(clip)) {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<int>(m_clip->m_buffer));
    alSourcei(m_source, AL_LOOPING, loop);
}

AudioChannel::~AudioChannel() {
    // The source goes before m_clip is released, since OpenAL refuses to delete a buffer that a
    // source still uses.
    alDeleteSources(1, &m_source);
}

void AudioChannel::Play() {
    // OpenAL would start a playing source over from the beginning, and would revive one that has
    // ended.
    if (State() == AL_INITIAL || State() == AL_PAUSED) {
        alSourcePlay(m_source);
    }
}

void AudioChannel::Pause() {
    alSourcePause(m_source);
}

bool AudioChannel::HasEnded() const {
    return State() == AL_STOPPED;
}

void AudioChannel::SetGain(float gain) {
    alSourcef(m_source, AL_GAIN, gain);
}

void AudioChannel::SetSpeed(float speed) {
    alSourcef(m_source, AL_PITCH, speed);
}

void AudioChannel::SetPosition(const std::optional<Vector3>& position) {
    const Vector3 place = Mirrored(position.value_or(Vector3()));
    // Without a position the source is placed relative to the listener, so it stays put in the
    // ears as the listener moves.
    alSourcei(m_source, AL_SOURCE_RELATIVE, !position);
    alSourcefv(m_source, AL_POSITION, &place.x);
}

int AudioChannel::State() const {
    // A channel that the device had no room for answers nothing, and so counts as ended.
    int state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace tussel
