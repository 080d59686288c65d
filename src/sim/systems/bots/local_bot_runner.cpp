/*
 * Update lets the bots think and GetBotInputForPlayer reads what they chose, both through one
 * frame wrapper whose RealFrame is set again at each call. The bot system is made by the first
 * request for input that finds both a frame and brains. Until then Update does nothing.
 */
#include "sim/systems/bots/local_bot_runner.h"

#include "base/scope_exit.h"
#include "sim/state/frame.h"

namespace tussel {

Input LocalBotRunner::GetBotInputForPlayer(int player) {
    Frame* frame = GetReferenceFrame();
    if (!frame) {
        return {};
    }
    if (!m_botSystem) {
        m_botBrains = CreateBotBrains();
        if (!m_botBrains) {
            return {};
        }
        m_botSystem =
            std::make_unique<BotSystem>(m_botBrains, frame->DeltaTime(), BotSystem::DeveloperSwitches::Obeyed);
    }
    m_botFrame.RealFrame = frame;
    const Character* character = GetCharacterForPlayer(m_botFrame, player);
    return character ? m_botSystem->GetInputForBot(m_botFrame, *character) : Input{};
}

void LocalBotRunner::Update() {
    m_botFrame.RealFrame = m_botSystem ? GetReferenceFrame() : nullptr;
    if (!m_botFrame.RealFrame || !m_botSystem->BeginUpdate(m_botFrame)) {
        return;
    }
    // Made only after BeginUpdate has agreed, so an update that began is ended even if a callback
    // throws, and a refused one is not.
    const ScopeExit end([this] { m_botSystem->EndUpdate(m_botFrame); });
    EnumerateBotPlayers(m_botFrame, [this](int player) {
        if (Character* character = GetCharacterForPlayer(m_botFrame, player)) {
            m_botSystem->Update(m_botFrame, *character, true);
        }
    });
}

Character* LocalBotRunner::GetCharacterForPlayer(IBotFrame& frame, int player) {
    for (Character& character : frame.GetAllCharacters()) {
        if (character.Fields.Player == PlayerSlot::FromIndex(player)) {
            return &character;
        }
    }
    return nullptr;
}

} // namespace tussel
