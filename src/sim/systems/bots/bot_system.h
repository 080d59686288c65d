#pragma once

#include "sim/state/bot_frame.h"

#include <map>

namespace tussel {

class AITree;
class TreeVariable;
class BotBrains;
class Pathfinder;

/// Plays the characters that no person controls, by writing their pending input. A character keeps the tree that it
/// first gets for the rest of the match. Trees live outside the frame and are never rolled back, so in a networked
/// match only shadows are played here, whose brain reads and writes nothing but the frame.
class BotSystem final : public SimSystemBase, public IBotSystem {
public:
    /// Whether AIHelpers::DisableBots and BotsDifficulty count: only where no other device must get the same result.
    enum class DeveloperSwitches { Ignored, Obeyed };

    BotSystem(std::weak_ptr<BotBrains> brains, Fixed tickLength, DeveloperSwitches switches);
    ~BotSystem() override;

    /// Null outside an update.
    IBotFrame* LastFrame() const { return m_lastFrame; }
    /// The character of that id in the last frame. The one whose tree is being ticked is known without a search.
    const Character* FindCharacter(int characterId) const {
        const bool isTicking = m_ticking && characterId >= 0 && m_ticking->Fields.CharacterId == characterId;
        return isTicking ? m_ticking : FindInLastFrame(characterId);
    }

    void Update(Frame& frame) override;

    Input GetInputForBot(IBotFrame& frame, const Character& character) override;
    bool BeginUpdate(IBotFrame& frame) override;
    void EndUpdate(IBotFrame& frame) override;
    /// Only between a BeginUpdate that gave true and its EndUpdate.
    void Update(IBotFrame& frame, Character& character, bool enableAI) override;

private:
    /// A character's tree, and the variables that each update writes, as they were when the tree last read its asset.
    struct Binding {
        AITree* Tree = nullptr;
        std::uint32_t ReadCount = 0;
        TreeVariable* Action = nullptr;
        TreeVariable* Position = nullptr;
    };

    const Character* FindInLastFrame(int characterId) const;
    /// Null when the pool is used up.
    Binding* BindUnusedBehavior(IBotFrame& frame, const Character& character);
    static void WriteUpdateVariables(Binding& binding, FixedVector2 position);
    void RunDevuRavovShadowAI(IBotFrame& frame, Character& shadow);

    std::weak_ptr<BotBrains> m_brains;
    Fixed m_tickLength;
    bool m_obeysSwitches;

    // Both are set for the length of an update, so that the brains cannot go in the middle of one.
    std::shared_ptr<BotBrains> m_brainsInUse;
    IBotFrame* m_lastFrame = nullptr;
    /// Set while its tree ticks.
    const Character* m_ticking = nullptr;

    /// By character id.
    std::map<int, Binding> m_behaviors;
    /// Serves all shadows: it keeps nothing about the one it steers.
    std::unique_ptr<Pathfinder> m_shadowPathfinder;
    bool m_hasBegun = false;
    bool m_errorPrinted = false;
};

} // namespace tussel
