/*
 * Animates a label's text with a changing run of full stops, one caption straight from the clock
 * and the other from a countdown.
 */
#include "menus/widgets/waiting_captions.h"

#include "engine/scene/frame_time.h"

namespace tussel {
namespace {

std::string WithDots(std::string_view text, int dots) {
    return std::string(text).append(static_cast<std::size_t>(dots), '.');
}

} // namespace

void RollingDots::OnUpdate() {
    Owner().Get<Label>().Text = WithDots(m_base, static_cast<int>(Time::Now() * DotSpeed) % (DotCount + 1));
}

void LoadingTextAnimation::OnStart() {
    m_timer = AnimationInterval;
    LoadingText->Text = LOADING;
}

void LoadingTextAnimation::OnUpdate() {
    m_timer -= Time::Delta();
    if (m_timer <= 0) {
        m_dotCount = (m_dotCount + 1) % (MAX_DOTS + 1);
        LoadingText->Text = WithDots(LOADING, m_dotCount);
        // Adding keeps the overshoot: at -0.1 the next step comes after 0.3 s, so slow frames do
        // not stretch the rhythm.
        m_timer += AnimationInterval;
    }
}

} // namespace tussel
