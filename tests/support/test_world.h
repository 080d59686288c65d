#pragma once

#include "base/clock.h"
#include "engine/scene/world.h"
#include "support/temp_dir.h"

namespace tussel::test {

/// A world with a data folder of its own, whose time moves only when the test runs frames.
class TestWorld {
public:
    static constexpr float FRAME = 1.0f / 60;

    World* operator->() { return &m_world; }
    SceneObject& Scene() { return m_world.Scene(); }
    ManualClock& GetClock() { return m_clock; }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            m_clock.Advance(Seconds(FRAME));
            m_world.RunFrame(FRAME);
        }
    }
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }

private:
    TempDir m_data;
    ManualClock m_clock;
    World m_world{m_clock, m_data.Root(), Random(1)};
};

} // namespace tussel::test
