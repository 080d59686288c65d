/*
 * Reads hit circles out of an attack spec and draws them as rings around the previewed character,
 * next to a time readout. The spec is first written out as JSON through its registered type, and
 * HitAreasOf picks the circles by field name, so another area needs no code here. OnStartAction
 * only notes the start and length; OnUpdate then refreshes the text and rebuilds the rings from
 * the current spec, selection and pose.
 */
#include "app/preview/character_preview.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/label.h"
#include "lockstep/assets/asset_loader.h"
#include "sim/state/combat/basic_attack_spec.h"
#include "sim/state/content/sim_content.h"
#include "view/characters/character_actions.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace tussel {
namespace {

constexpr std::string_view RADIUS_ENDING = "HitRadius";
constexpr std::string_view RADIUS = "Radius";
constexpr std::string_view POSITION = "Position";
/// Just above the floor, so that the lines are not lost in it.
constexpr float LIFT = 0.01f;
constexpr float LINE_WIDTH = 0.04f;

// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsIgnoreCase(text.substr(text.size() - ending.size()), ending);
}

// The first match in field order wins. The pointer leads into the given fields, so it is good only
// while they last.
const Json* MemberIgnoringCase(const Json& fields, std::string_view name) {
    for (const JsonMember& member : fields.AsObject()) {
        if (EqualsIgnoreCase(member.Name, name)) {
            return &member.Value;
        }
    }
    return nullptr;
}

} // namespace

// Frames count from 1: 0 seconds is frame 1, and 0.5 seconds is 0.5 * 30 = 15 whole ticks, so
// frame 16.
std::string CharacterPreview::Readout(float seconds) {
    const int frame = static_cast<int>(std::floor(seconds * TICKS_PER_SECOND)) + 1;
    return fmt::format("Time: {:.2f}\nFrame: {}", seconds, frame);
}

std::vector<CharacterPreview::HitArea> CharacterPreview::HitAreasOf(const Json& fields) {
    std::vector<HitArea> areas;
    if (!fields.IsObject()) {
        return areas;
    }
    for (const JsonMember& member : fields.AsObject()) {
        if (!EndsWithIgnoringCase(member.Name, RADIUS_ENDING) || !member.Value.IsNumber()) {
            continue;
        }
        // The name keeps its letter case: "innerHitRadius" gives "inner", and a bare "HitRadius"
        // gives "".
        HitArea area{.Name = member.Name.substr(0, member.Name.size() - RADIUS_ENDING.size()),
                     .Radius = static_cast<float>(member.Value.AsDouble())};
        // Only "Radius" is cut off here, so that "Hit" stays: "innerHitRadius" looks for
        // "innerHitPosition".
        const std::string positionName =
            member.Name.substr(0, member.Name.size() - RADIUS.size()) + std::string(POSITION);
        // A position that is missing or is not a pair leaves the offset at zero; the area itself
        // still counts.
        if (const Json* position = MemberIgnoringCase(fields, positionName);
            position && position->IsArray() && position->AsArray().size() == 2) {
            area.Offset = {static_cast<float>(position->AsArray()[0].AsDouble()),
                           static_cast<float>(position->AsArray()[1].AsDouble())};
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

// A spec whose type is not registered has no areas.
std::vector<CharacterPreview::HitArea> CharacterPreview::HitAreasOf(const SimAsset& spec) {
    const AssetTypes::Type* type = SimAssetTypes().Find(spec);
    return type ? HitAreasOf(type->Write(spec)) : std::vector<HitArea>{};
}

std::vector<Vector3> CharacterPreview::CirclePoints(Vector3 centre, float radius, int segments) {
    std::vector<Vector3> points;
    // Testing segments in the loop condition keeps zero away from the modulo and the division. The
    // modulo brings the last index back to angle 0, so the ring closes exactly: 4 segments give 0,
    // 90, 180, 270 and again 0 degrees.
    for (int index = 0; segments > 0 && index <= segments; ++index) {
        const float angle = static_cast<float>(index % segments) * 2 * std::numbers::pi_v<float> / segments;
        points.push_back(centre + radius * Vector3(std::cos(angle), 0, std::sin(angle)));
    }
    return points;
}

std::vector<std::string> CharacterPreview::GetHitAreas() const {
    std::vector<std::string> names;
    if (Character && BasicAttackSpec) {
        for (HitArea& area : HitAreasOf(*BasicAttackSpec)) {
            names.push_back(std::move(area.Name));
        }
    }
    return names;
}

void CharacterPreview::OnWake() {
    if (Character) {
        if (auto* actions = Character->Find<CharacterActions>()) {
            actions->PreviewStart(WeaponData, HatData);
        }
    }
    // Frame 0 appears only here, before any action; Readout starts at 1.
    if (TimeText) {
        TimeText->Text = "Time: 0.00\nFrame: 0";
    }
}

void CharacterPreview::OnStartAction(float length) {
    m_actionLength = length;
    m_actionStartTime = Time::Now();
    m_actionRunning = true;
}

void CharacterPreview::OnUpdate() {
    if (m_actionRunning && TimeText) {
        // Capped at the length, so the text rests on the action's last moment once it is over.
        TimeText->Text = Readout(std::min(Time::Now() - m_actionStartTime, m_actionLength));
    }
    DrawHitAreas();
}

void CharacterPreview::DrawHitAreas() {
    std::size_t drawn = 0;
    const std::vector<HitArea> areas =
        Character && BasicAttackSpec ? HitAreasOf(*BasicAttackSpec) : std::vector<HitArea>{};
    for (const HitArea& area : areas) {
        if (std::ranges::find(SelectedHitAreas, area.Name) == SelectedHitAreas.end()) {
            continue;
        }
        // Line objects are kept and reused from one update to the next. A new one is made only
        // when more areas are selected than ever before.
        if (drawn == m_circles.size()) {
            auto& line = Owner().AddChild("HitArea").Add<LineRenderer>();
            line.Widths = {LINE_WIDTH};
            m_circles.emplace_back(line);
        }
        // The offset turns with the character: its x goes sideways and its y becomes the forward
        // z.
        const Vector3 centre =
            Character->Position() + Character->Rotation() * Vector3(area.Offset.x, LIFT, area.Offset.y);
        if (m_circles[drawn]) {
            m_circles[drawn]->Points = CirclePoints(centre, area.Radius);
        }
        // Skipped areas do not advance the count, so the used lines are the first ones and the
        // rest can be emptied below.
        ++drawn;
    }
    // Rings of an earlier weapon or selection would otherwise stay where they were.
    for (; drawn < m_circles.size(); ++drawn) {
        if (m_circles[drawn]) {
            m_circles[drawn]->Points.clear();
        }
    }
}

} // namespace tussel
