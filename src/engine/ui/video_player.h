#pragma once

#include "engine/ui/images.h"

namespace tussel {

class VideoStage;

/// Shows a looping video clip in the RawImage on its object. It costs nothing while it is stopped or hidden.
class VideoPlayer final : public Component {
public:
    /// A name from content/videos; empty for none. A player that is playing goes on with the new clip.
    void SetClip(std::string clipName);
    /// On an inactive object, it plays once that is shown.
    void Play();
    /// The last picture stays.
    void Stop();
    bool IsPlaying() const { return m_playing; }

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { StrikeStage(); }

    void Refresh();
    void StrikeStage();

    std::string m_clipName;
    bool m_playing = false;
    WeakHandle<VideoStage> m_stage;
};

} // namespace tussel
