#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace tussel {

class JsonReader;

/// A short scripted scene from content/videos: a camera, actors and cues.
struct VideoClip {
    struct Actor {
        std::string Name;
        std::string ModelName;
        /// A controller or a clip; may be empty.
        std::string Animation;
        /// Bones, each with the model that it holds.
        std::vector<std::pair<std::string, std::string>> Held;
        Vector3 Position;
        Vector3 Turn;
        float Scale = 1;
    };

    /// Everything that it names happens at `Time`. Without an actor, an effect plays on the stage.
    struct Cue {
        float Time = 0;
        std::string Who;
        std::string Trigger;
        std::vector<std::pair<std::string, bool>> Bools;
        std::string Effect;
        Vector3 EffectPosition;
        std::optional<Vector3> MoveTo;
        std::optional<Vector3> TurnTo;
        std::optional<float> ScaleTo;
        /// Seconds that those three take, and the height of the arc on the way.
        float Over = 0;
        float Hop = 0;
        MaterialRef Surface;
    };

    float Length = 1;
    Vector2 Size{640, 360};
    Vector3 CameraPosition;
    Vector3 CameraTarget;
    float FieldOfView = 30;
    Color Background = Color::CLEAR;
    MaterialRef Sky;
    std::vector<Actor> Actors;
    /// In order of time.
    std::vector<Cue> Cues;

    /// Throws JsonError for an unknown name or a bad definition.
    static const VideoClip& Load(std::string_view name);
};

/// From the fields Model, Animation, Hold, At, Turn and Scale.
VideoClip::Actor ReadActor(const std::string& name, const JsonReader& reader);
/// Builds an actor into an empty object.
void BuildActor(SceneObject& object, const VideoClip::Actor& actor);

/// Plays a video clip over and over into a texture, out of sight of every other camera.
class VideoStage : public Component {
public:
    /// On a kept object of its own, which whoever asked for it destroys. It starts stopped.
    static VideoStage& Create(std::string_view clipName);
    explicit VideoStage(const VideoClip& clip);

    const std::shared_ptr<RenderTexture>& Output() const { return m_output; }
    /// From the start, unless it is playing already.
    void Play();
    /// The texture keeps the last picture.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(m_set); }

protected:
    void OnUpdate() override;

private:
    void BuildSet();
    void Perform(const VideoClip::Cue& cue);

    const VideoClip& m_clip;
    std::shared_ptr<RenderTexture> m_output;
    WeakHandle<SceneObject> m_set;
    float m_time = 0;
    std::size_t m_nextCue = 0;
};

} // namespace tussel
