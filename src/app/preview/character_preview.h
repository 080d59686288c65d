#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <string>
#include <vector>

namespace tussel {

class Json;
class Label;
class LineRenderer;
struct BasicAttackSpec;
struct HatData;
class SimAsset;
struct WeaponData;

/// A developer's tool for a preview scene: one character view with a weapon and a hat, outside a match. It times the
/// action being played at the simulation's 30 ticks a second, and draws the chosen hit areas of the weapon's basic
/// attack as circles of lines around the character. Everything it shows is chosen when the scene is built.
class CharacterPreview final : public Component {
public:
    static constexpr int TICKS_PER_SECOND = 30;
    static constexpr int CIRCLE_SEGMENTS = 32;

    /// One circle of a basic attack, from a pair of fields "<name>HitRadius" and "<name>HitPosition".
    struct HitArea {
        std::string Name;
        float Radius = 0;
        /// Sideways and forward from the character; none without a position field.
        Vector2 Offset{};
    };

    WeakHandle<SceneObject> Character;
    const tussel::WeaponData* WeaponData = nullptr;
    const tussel::HatData* HatData = nullptr;
    const tussel::BasicAttackSpec* BasicAttackSpec = nullptr;
    /// By name; "" is the area of a field named just "HitRadius".
    std::vector<std::string> SelectedHitAreas;
    WeakHandle<Label> TimeText;

    void OnStartAction(float length);
    /// The names of the basic attack's hit areas, in field order; none without a character.
    std::vector<std::string> GetHitAreas() const;

    /// Through the spec's field list, letter case ignored.
    static std::vector<HitArea> HitAreasOf(const SimAsset& spec);
    static std::vector<HitArea> HitAreasOf(const Json& fields);
    /// A closed ring of segments + 1 points in the horizontal plane; none for no segments.
    static std::vector<Vector3> CirclePoints(Vector3 centre, float radius, int segments = CIRCLE_SEGMENTS);
    static std::string Readout(float seconds);

private:
    void OnWake() override;
    void OnUpdate() override;

    void DrawHitAreas();

    bool m_actionRunning = false;
    float m_actionStartTime = 0;
    float m_actionLength = 0;
    std::vector<WeakHandle<LineRenderer>> m_circles;
};

} // namespace tussel
