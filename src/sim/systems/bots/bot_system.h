#pragma once

#include "sim/state/bot_frame.h"

namespace tussel {

/// Plays the characters that no person controls, by writing their pending input.
class BotSystem final : public SimSystemBase, public IBotSystem {
public:
    void Update(Frame&) override {}

    Input GetInputForBot(IBotFrame& frame, const Character& character) override {
        return frame.GetPendingInput(character.Fields.CharacterId);
    }
    bool BeginUpdate(IBotFrame&) override { return false; }
    void EndUpdate(IBotFrame&) override {}
    void Update(IBotFrame&, Character&, bool /*enableAI*/) override {}
};

} // namespace tussel
