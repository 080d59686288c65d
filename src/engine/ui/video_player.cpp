#include "engine/ui/video_player.h"

#include "engine/animation/video_stage.h"

namespace tussel {

void VideoPlayer::SetClip(std::string clipName) {
    if (clipName != m_clipName) {
        m_clipName = std::move(clipName);
        StrikeStage();
        Owner().GetOrAdd<RawImage>().Source = nullptr;
        Refresh();
    }
}

void VideoPlayer::Play() {
    m_playing = true;
    Refresh();
}

void VideoPlayer::Stop() {
    m_playing = false;
    StrikeStage();
}

void VideoPlayer::Refresh() {
    if (m_playing && !m_stage && !m_clipName.empty() && IsActiveAndEnabled()) {
        m_stage = VideoStage::Create(m_clipName);
        m_stage->Play();
        Owner().GetOrAdd<RawImage>().Source = m_stage->Output();
    }
}

void VideoPlayer::StrikeStage() {
    if (VideoStage* stage = std::exchange(m_stage, nullptr).Get()) {
        stage->Stop();
        stage->Owner().Destroy();
    }
}

} // namespace tussel
