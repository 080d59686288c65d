#pragma once

#include "sim/state/modes/hatch_game_mode_spec.h"

namespace tussel {

class IBotFrame;
struct TriggerButton;
struct ZoduvAdizGameMode;

/// The gem mode. Two teams knock gems out of two rocks and bring them to their own hatch, which is open while anybody
/// stands on its button. Whatever lies or stands on an open hatch falls in.
struct ZoduvAdizGameModeSpec : HatchGameModeSpec {
    static constexpr std::string_view HATCH_1 = "Hatch_1";
    static constexpr std::string_view HATCH_2 = "Hatch_2";
    static constexpr HatchTags HATCH_TAGS{HATCH_1, HATCH_2};

    /// On rocks, carried and lying, all together.
    int MaxGemCount = 0;
    FixedVector2 LeftRockPosition;
    FixedVector2 RightRockPosition;
    std::string LeftRockView;
    std::string RightRockView;

    /// Null for a tag that is no hatch's.
    static TriggerButton* GetTriggerButtonForHatch(IBotFrame& frame, std::string_view tag);
    /// Grows the gems that are due.
    void UpdateRocks(Frame& frame, ZoduvAdizGameMode& mode) const;

    Entity* CreateModeEntity(Frame& frame) const override;
    MatchResults GetResults(Frame& frame, EntityHandle modeEntity) const override;
    void Init(Frame& frame, EntityHandle modeEntity) const override;
    void Update(Frame& frame, EntityHandle modeEntity) const override;
    void OnStaticTrigger(Frame& frame, EntityHandle modeEntity, const StaticCollisionInfo& info) const override;
    void OnMatchEnded(Frame& frame, EntityHandle modeEntity) const override;
    void OnTriggerButtonActivated(Frame& frame, int buttonId) const override;
    void OnTriggerButtonDeactivated(Frame& frame, int buttonId) const override;
    void CarryableItemHitDeathBarrier(Frame& frame, CarryableItem& item) const override;

    void Validate(const JsonReader& reader) const;

private:
    void SetupSpawnerRocks(Frame& frame) const;
};
TUSSEL_DERIVED_FIELDS(ZoduvAdizGameModeSpec, HatchGameModeSpec, MaxGemCount, LeftRockPosition, RightRockPosition,
                      LeftRockView, RightRockView)

} // namespace tussel
