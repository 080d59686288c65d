#pragma once

#include "sim/systems/bots/ai_helpers.h"
#include "sim/systems/bots/ai_variables.h"
#include "sim/systems/bots/bot_system.h"

namespace tussel::bot_tasks {

/// What a task works with during one update.
struct Bot {
    IBotFrame& Frame;
    const Character& Self;
    AIVariables& Variables;

    int Id() const { return Variables.GetBotCharacterId(); }
    int TeamId() const { return Variables.GetBotTeamId(); }
    FixedVector2 Position() const { return Variables.GetBotPosition(); }
};

/// A leaf that needs the match. It fails, and does nothing, outside a bot update or when the bot's character is gone.
template <class Kind> class BotTask : public Kind {
public:
    TreeStatus OnUpdate() final {
        AIVariables& variables = m_variables ? *m_variables : m_variables.emplace(*this->Owner);
        const BotSystem* system = variables.GetBotSystem();
        IBotFrame* frame = system ? system->LastFrame() : nullptr;
        const Character* self = frame ? system->FindCharacter(variables.GetBotCharacterId()) : nullptr;
        return self ? Run({*frame, *self, variables}) : TreeStatus::Failure;
    }

protected:
    virtual TreeStatus Run(const Bot& bot) = 0;

private:
    std::optional<AIVariables> m_variables;
};

using Action = BotTask<TreeAction>;
using Condition = BotTask<TreeConditional>;

} // namespace tussel::bot_tasks
