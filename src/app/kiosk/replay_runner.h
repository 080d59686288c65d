#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace tussel {

class BotBrains;
class SimRunner;
struct ReplayFileWithDatabase;

/// Plays one recording in the arena that is loaded, with the bots' trees that it carries. It goes with its scene.
class ReplayRunner final : public Component {
public:
    /// Throws when the recording has no trees for its mode, or cannot start.
    void StartGame(const ReplayFileWithDatabase& replay);
    /// Once the simulation has asked for the last recorded tick, or when there is no match.
    bool IsFinished() const;

private:
    std::shared_ptr<BotBrains> m_brains;
    WeakHandle<SimRunner> m_runner;
};

} // namespace tussel
