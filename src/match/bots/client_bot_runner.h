#pragma once

#include "sim/systems/bots/local_bot_runner.h"

namespace tussel {

/// Plays this device's bot seats of the running match: every local player after the first. It looks at the newest
/// frame, with brains of its own of the kind that the match started with. The input provider owns it.
class ClientBotRunner final : public LocalBotRunner {
public:
    ClientBotRunner();

private:
    std::shared_ptr<BotBrains> CreateBotBrains() override;
    Frame* GetReferenceFrame() override;
    void EnumerateBotPlayers(IBotFrame& frame, const std::function<void(int)>& callback) override;
};

} // namespace tussel
