/*
 * Runs the gem mode, in which rocks grow gems under one shared limit and hatches take them in.
 * Init builds the rocks, their first gems and the buttons; from then on Update grows gems that are
 * due, and OnStaticTrigger counts what is on each hatch and drops it if the hatch's button is
 * active. A dropped gem scores in CarryableItemHitDeathBarrier, which also lowers GemCount and so
 * makes room for a new one. Hatch, hatch button and team share one number, which indexes the
 * handles, counters and scores alike.
 */
#include "sim/state/modes/zoduv_adiz_game_mode_spec.h"

#include "base/json_reader.h"
#include "sim/state/config/game_data.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/items/level_buttons.h"
#include "sim/state/items/spawner_spec.h"
#include "sim/state/modes/mode_rules.h"
#include "sim/state/signals/collision_info.h"

namespace tussel {
namespace {

constexpr Fixed ROCK_HEIGHT = 5;
constexpr Fixed ROCK_GRAVITY = -15;

// If no spawner can be had the match goes on without this rock. Its first timed gem is due after a
// full ItemSpawnDelay.
void CreateRock(Frame& frame, int id, FixedVector2 position, std::string_view view) {
    const SpawnerSpec& spec = *GameData::GenericItemCollection().GemRock;
    Spawner* rock = frame.CreateSpawner();
    if (!rock) {
        return;
    }
    rock->Fields.Id = id;
    rock->Fields.SpawnerSpec = &spec;
    rock->Fields.NewItemTimer = spec.ItemSpawnDelay;
    rock->Transform2D.Position = position;
    rock->DynamicBody = PhysicsBody2D::CreateKinematic(spec.Shape);
    rock->DynamicBody.Layer = frame.Layers().Environment;
    rock->ZAxis.ObjectHeight = ROCK_HEIGHT;
    rock->ZAxis.Gravity = ROCK_GRAVITY;
    rock->ViewRef = EntityViewRef::FromGuid(view);
    rock->Damageable.DamageableSpec = spec.DamageableSpec.Instance();
}

void GrowGem(Frame& frame, ZoduvAdizGameMode& mode, Spawner& rock) {
    ++mode.Fields.GemCount;
    // The total is raised before IsSpecial sees it, so a rock's first gem is number 1, not 0.
    rock.CreateItem(frame, rock.Fields.SpawnerSpec->IsSpecial(++rock.Fields.TotalAmountCreated));
}

// These gems go through GrowGem and so use up the shared limit: two rocks with 2 each leave room
// for 6 when MaxGemCount is 10.
void SetupInitialGems(Frame& frame, ZoduvAdizGameMode& mode) {
    for (Spawner& rock : frame.GetAllSpawners()) {
        for (int gem = 0; gem < rock.Fields.SpawnerSpec->InitialItemCount; ++gem) {
            GrowGem(frame, mode, rock);
        }
    }
}

EntityHandle CreateButton(Frame& frame, int id, ButtonType type) {
    TriggerButton* button = frame.CreateTriggerButton();
    if (!button) {
        return EntityHandle::None;
    }
    button->Fields.Id = id;
    button->Fields.Type = type;
    return button->EntityRef();
}

void SetupTriggerButtons(Frame& frame, ZoduvAdizGameMode& mode) {
    for (const ButtonZone& zone : HATCH_BUTTON_ZONES) {
        // Stored under the button's id because the hatch's number is used to look it up. The zoom
        // buttons below are not kept in the record.
        mode.Fields.TriggerButtons[zone.ButtonId] = CreateButton(frame, zone.ButtonId, ButtonType::TriggerButton);
    }
    for (const ButtonZone& zone : CAMERA_ZOOM_BUTTON_ZONES) {
        CreateButton(frame, zone.ButtonId, ButtonType::CameraZoomButton);
    }
}

// Looks one tick ahead without changing the timers: 0.1 left with a tick of 0.1 counts as due. One
// rock with time to spare is enough for false.
bool BothRocksWantsToCreateNewGem(Frame& frame) {
    for (const Spawner& rock : frame.GetAllSpawners()) {
        if (rock.Fields.NewItemTimer - frame.DeltaTime() > 0) {
            return false;
        }
    }
    return true;
}

// Returns a reference, so callers count straight into the mode's record.
auto& CurrentHatchCounters(ZoduvAdizGameMode& mode) {
    return mode.Fields.CurrentHatchCountersBuffer ? mode.Fields.HatchCounters1 : mode.Fields.HatchCounters2;
}

bool IsHatchOpen(Frame& frame, const ZoduvAdizGameMode& mode, int hatch) {
    const TriggerButton* button = frame.GetTriggerButton(mode.Fields.TriggerButtons[hatch]);
    // A hatch whose button cannot be found counts as closed.
    return button && button->IsButtonActive(frame);
}

// Pays the points twice over, to different statistics: to the team's last player to touch the gem,
// and to its last player to touch the hatch's button. One player can earn both, and a missing
// stats record skips only its own share.
void CreditGem(Frame& frame, const CarryableItem& gem, int team, int points) {
    if (StatsTrackerFields* bringer = FindStats(frame, gem.Fields.LastTouchedPlayers[team])) {
        bringer->GemsCarriedToHatch += points;
    }
    for (const TriggerButton& button : frame.GetAllTriggerButtons()) {
        if (button.Fields.Id != team) {
            continue;
        }
        if (StatsTrackerFields* opener = FindStats(frame, button.Fields.LastTouchedPlayers[team])) {
            opener->GemsScoredWithButton += points;
        }
    }
}

} // namespace

TriggerButton* ZoduvAdizGameModeSpec::GetTriggerButtonForHatch(IBotFrame& frame, std::string_view tag) {
    const std::optional<int> hatch = FindHatch(HATCH_TAGS, tag);
    // The mode is looked up only for a known tag, and null is passed on if there is no such mode.
    const ZoduvAdizGameMode* mode = hatch ? frame.GetZoduvAdizGameMode() : nullptr;
    return mode ? frame.GetTriggerButton(mode->Fields.TriggerButtons[*hatch]) : nullptr;
}

Entity* ZoduvAdizGameModeSpec::CreateModeEntity(Frame& frame) const {
    return frame.CreateZoduvAdizGameMode();
}

MatchResults ZoduvAdizGameModeSpec::GetResults(Frame& frame, EntityHandle modeEntity) const {
    const auto& scores = ModeRecord<ZoduvAdizGameMode>(frame, modeEntity).Fields.TeamScores;
    return RankPlayers(frame, TeamCount, [&](const Character& player) { return scores[player.Fields.TeamId]; });
}

void ZoduvAdizGameModeSpec::Init(Frame& frame, EntityHandle modeEntity) const {
    auto& mode = ModeRecord<ZoduvAdizGameMode>(frame, modeEntity);
    mode.Fields.GemCount = 0;
    // The rocks must come first, since SetupInitialGems fills whatever spawners exist.
    SetupSpawnerRocks(frame);
    SetupInitialGems(frame, mode);
    SetupTriggerButtons(frame, mode);
}

void ZoduvAdizGameModeSpec::SetupSpawnerRocks(Frame& frame) const {
    CreateRock(frame, 0, LeftRockPosition, LeftRockView);
    CreateRock(frame, 1, RightRockPosition, RightRockView);
}

void ZoduvAdizGameModeSpec::Update(Frame& frame, EntityHandle modeEntity) const {
    auto& mode = ModeRecord<ZoduvAdizGameMode>(frame, modeEntity);
    // Flips before clearing, so this tick counts into an emptied set while the other keeps the
    // previous tick's full counts. Clearing first would wipe those instead.
    mode.Fields.CurrentHatchCountersBuffer = !mode.Fields.CurrentHatchCountersBuffer;
    CurrentHatchCounters(mode) = {};
    UpdateRocks(frame, mode);
}

void ZoduvAdizGameModeSpec::UpdateRocks(Frame& frame, ZoduvAdizGameMode& mode) const {
    for (Spawner& rock : frame.GetAllSpawners()) {
        // Worked out again for each rock, because GrowGem may just have used a place: at 8 of 10,
        // if the first rock grows one, the second sees 1 left, not 2.
        const int gemsAllowed = MaxGemCount - mode.Fields.GemCount;
        // When both are due for the last gem neither gets it, or the left team would always be favoured.
        const bool mustWait = gemsAllowed <= 0 || (gemsAllowed == 1 && BothRocksWantsToCreateNewGem(frame));
        if (mustWait || rock.Fields.CarriedItemCount >= rock.Fields.SpawnerSpec->MaxItemCount) {
            // Leaves before the timer is touched, so a full or waiting rock keeps its remaining
            // time and goes on from there later.
            continue;
        }
        rock.Fields.NewItemTimer -= frame.DeltaTime();
        if (rock.Fields.NewItemTimer <= 0) {
            GrowGem(frame, mode, rock);
        }
    }
}

void ZoduvAdizGameModeSpec::OnStaticTrigger(Frame& frame, EntityHandle modeEntity,
                                            const StaticCollisionInfo& info) const {
    const std::optional<int> hatch = FindHatch(HATCH_TAGS, info.StaticData.Tag);
    if (!hatch) {
        return;
    }
    auto& mode = ModeRecord<ZoduvAdizGameMode>(frame, modeEntity);
    HatchCounter& counter = CurrentHatchCounters(mode)[*hatch];
    if (CarryableItem* gem = Entity::CastToCarryableItem(info.Entity)) {
        // Counted whether the hatch is open or shut; the drop alone depends on the button.
        ++counter.GemCount;
        if (IsHatchOpen(frame, mode, *hatch)) {
            // The gem is dropped for the hatch's own team, whoever brought it.
            DropItem(frame, *gem, *hatch);
        }
    } else if (Character* character = Entity::CastToCharacter(info.Entity); character && !character->ZAxis.FreeFall) {
        // A team 0 character on hatch 0 is a friend, on hatch 1 a foe. Characters already falling
        // are not counted.
        ++(character->Fields.TeamId == *hatch ? counter.FriendCharacterCount : counter.FoeCharacterCount);
        if (IsHatchOpen(frame, mode, *hatch)) {
            DropCharacter(frame, *character, *hatch);
        }
    }
}

void ZoduvAdizGameModeSpec::CarryableItemHitDeathBarrier(Frame& frame, CarryableItem& item) const {
    auto& mode = ModeRecord<ZoduvAdizGameMode>(frame);
    const int team = item.Fields.OwnerTeamId;
    const int points = item.Fields.ItemSpec->ScoreValue;
    mode.Fields.TeamScores[team] += points;
    frame.Events().AddScore(points, team);
    --mode.Fields.GemCount;
    // Must come before the gem is destroyed, as it reads who touched it last.
    CreditGem(frame, item, team, points);
    frame.DestroyCarryableItem(&item);
}

void ZoduvAdizGameModeSpec::OnTriggerButtonActivated(Frame& frame, int buttonId) const {
    // A button stepped on after the end opens nothing, so the hatches closed by OnMatchEnded stay
    // shown closed. Closing needs no such test.
    if (!ModeRecord<ZoduvAdizGameMode>(frame).GameModeBase.MatchEnded) {
        frame.Events().OpenHatch(buttonId);
    }
}

void ZoduvAdizGameModeSpec::OnTriggerButtonDeactivated(Frame& frame, int buttonId) const {
    frame.Events().CloseHatch(buttonId);
}

void ZoduvAdizGameModeSpec::OnMatchEnded(Frame& frame, EntityHandle) const {
    for (int hatch = 0; hatch < HATCH_COUNT; ++hatch) {
        frame.Events().CloseHatch(hatch);
    }
}

void ZoduvAdizGameModeSpec::Validate(const JsonReader& reader) const {
    GameModeSpec::Validate(reader);
    // Each gem is a CarryableItem, so the limit may equal that capacity but not pass it.
    reader.Require(MaxGemCount <= CarryableItem::CAPACITY, "MaxGemCount", "is more than a match has room for");
}

} // namespace tussel
