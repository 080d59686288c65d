#pragma once

#include "engine/scene/color.h"
#include "engine/scene/template.h"
#include "match/results/end_game_flow.h"
#include "menus/catalog/game_mode_collection.h"

namespace tussel {

class Camera;
class Image;
class Label;
class RawImage;
class Texture;
class RewardsView;
struct StatsTrackerFields;

/// One player's statistics after a match.
class StatsCard final : public Component {
public:
    /// The rows, and the result under them.
    static constexpr int NUMBER_OF_STATS = 5;

    WeakHandle<Image> CharacterBackground;
    /// The still portrait that a camera of the page took.
    WeakHandle<RawImage> CharacterImage;
    WeakHandle<Label> Name;
    std::array<WeakHandle<Label>, NUMBER_OF_STATS - 1> StatKeys;
    std::array<WeakHandle<Label>, NUMBER_OF_STATS - 1> StatValues;
    WeakHandle<Label> ResultValue;
    WeakHandle<Image> ResultIcon;
    Color WinColor;
    Color DefeatColor;

    void Init(EntityHandle character, std::shared_ptr<Texture> portrait, const GameModeData* mode, WinState state,
              bool friendly);
    void SetBackgroundColor(Color color);
};

/// The second page after a match: a card for each character, the local player's first, with the statistics that the
/// mode shows. It reports the match, and hands the local player's character to the rewards page.
class StatsView final : public EndGamePage {
public:
    /// A row shows the sign before the number; the result box under the rows shows the number alone.
    struct Stat {
        std::string Label;
        std::string Value;
        std::string Prefix;

        std::string RowText() const { return Prefix + Value; }
    };

    static constexpr float PORTRAIT_SCALE = 0.5f;
    static constexpr float WIN_TURN = 202;
    static constexpr float DEFEAT_TURN = 164;

    WeakHandle<RewardsView> Rewards;
    TemplateOf<StatsCard> StatsCardView;
    WeakHandle<SceneObject> HorizontalLayout;
    /// One for each card, each drawing into its own texture for one frame.
    std::vector<WeakHandle<Camera>> PortraitCameras;

    /// The label of a statistic and its value as shown; none for a type that no card shows. Coins are what the
    /// coin mode counts for the character, and 0 in other modes.
    static std::optional<Stat> StatFor(GameModeData::StatType type, const StatsTrackerFields& tracker, int coins);

    void Init(const GameModeData* mode, const std::vector<EntityHandle>& characters,
              const std::vector<CharacterActions*>& views);

    /// The local player first, then its team in the given order, then the others in reverse; empty handles where a
    /// character is gone. Without a local player, the given order.
    static std::vector<EntityHandle> SortCharactersByLocalPlayerAndTeams(const std::vector<EntityHandle>& characters);

private:
    void OnEnable() override;
    void OnPageEnter() override;
    void TakePortrait(int position, CharacterActions& view, WinState state);
    void OnPageExit() override;
    void OnPageUpdate() override {}

    void SendMatchEndAnalyticEvent() const;

    const GameModeData* m_gameModeData = nullptr;
    std::vector<EntityHandle> m_sortedCharacterEntityRefs;
};

} // namespace tussel
