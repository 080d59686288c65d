#pragma once

#include "sim/systems/bots/bot_frame_wrapper.h"
#include "sim/systems/bots/bot_system.h"

#include <functional>

namespace tussel {

/// Plays the bot seats of a networked match from outside the simulation: the bots look at a frame without changing
/// it, and what they press is sent as those players' input. Its brains are built when input is first asked for.
class LocalBotRunner {
public:
    explicit LocalBotRunner(Random random = Random::Unpredictable()) : m_botFrame(random) {}
    virtual ~LocalBotRunner() = default;

    /// As the last update left it. Empty when there is no frame, or the player has no character.
    Input GetBotInputForPlayer(int player);
    /// Once for each drawn frame.
    void Update();
    void DestroyBotBrains() { m_botBrains.reset(); }

    static Character* GetCharacterForPlayer(IBotFrame& frame, int player);

protected:
    /// Null when none can be built; it is then asked again.
    virtual std::shared_ptr<BotBrains> CreateBotBrains() = 0;
    /// Null while no match runs.
    virtual Frame* GetReferenceFrame() = 0;
    /// Calls back with each player index whose input is made here.
    virtual void EnumerateBotPlayers(IBotFrame& frame, const std::function<void(int)>& callback) = 0;

private:
    std::unique_ptr<BotSystem> m_botSystem;
    BotFrameWrapper m_botFrame;
    std::shared_ptr<BotBrains> m_botBrains;
};

} // namespace tussel
