#include "scenes/match/mode_scenery.h"

#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "lockstep/navigation/sim_map.h"
#include "menus/catalog/game_mode_collection.h"
#include "view/effects/decorations.h"
#include "view/hud/death_ui_manager.h"
#include "view/hud/target_indicator.h"
#include "view/modes/team_mode_views.h"

namespace tussel {
namespace {

using namespace kit;

/// How strongly a team-coloured part takes its team's colour.
constexpr float TEAM_TINT = 0.85f;
constexpr float DOOR_THICKNESS = 0.08f;
/// A little short of the pit, so that the doors never touch each other or the rim.
constexpr float DOOR_FILL = 0.96f;

Color TeamColor(int side) {
    return (side == 0 ? BLUE : RED).WithAlpha(TEAM_TINT);
}

/// Which side a tag such as "Hatch_1" or "Goal_2" names: 0 west, 1 east; empty for other tags.
std::optional<int> SideOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix) || tag.size() != prefix.size() + 1) {
        return std::nullopt;
    }
    return tag.back() == '1' ? 0 : 1;
}

Renderer& Tinted(SceneObject& object, std::string_view model, int side) {
    Renderer& renderer = AddModel(object, model);
    renderer.Properties.SetColor("_TintColor", TeamColor(side));
    return renderer;
}

/// A door that turns about its object, which sits on one edge; its panel lies toward `reach`.
SceneObject& AddDoor(SceneObject& hatch, std::string name, Vector3 hinge, Vector3 reach, Vector3 panel, int side,
                     TeamModeView& view) {
    SceneObject& door = hatch.AddChild(std::move(name));
    door.SetLocalPosition(hinge);
    SceneObject& mesh = door.AddChild("Panel");
    mesh.SetLocalPosition(reach);
    mesh.SetLocalScale(panel);
    view.TeamBasedRenderers[side].push_back(Tinted(mesh, "hatch_door", side));
    return door;
}

/// The pit under the doors, turned so that its local +x faces the arena.
SceneObject& AddHatch(SceneObject& scenery, const StaticCollider2D& trigger, int side, bool isGoal,
                      TeamModeView& view) {
    SceneObject& hatch = scenery.AddChild(isGoal ? "Goal" : "Hatch");
    hatch.SetLocalPosition(Vector3(trigger.Position.X.ToFloat(), 0, trigger.Position.Y.ToFloat()));
    hatch.SetLocalRotation(AngleAxis(side == 0 ? 0.0f : 180.0f, Axis::UP));
    const float width = trigger.Shape.BoxSize.X.ToFloat();
    const float depth = trigger.Shape.BoxSize.Y.ToFloat();
    SceneObject& pit = hatch.AddChild("Pit");
    pit.SetLocalScale(Vector3(width, 1, depth));
    AddModel(pit, "hatch_pit");

    const float y = 0.06f;
    if (isGoal) {
        // Goal doors are hinged on the edge toward the arena, one for each half.
        const Vector3 panel(width * DOOR_FILL, DOOR_THICKNESS, depth / 2 * DOOR_FILL);
        for (const float half : {1.0f, -1.0f}) {
            SceneObject& door = AddDoor(hatch, half > 0 ? "TopDoor" : "BottomDoor", {width / 2, y, half * depth / 4},
                                        {-width / 2, 0, 0}, panel, side, view);
            (half > 0 ? view.Hatches[side].Top : view.Hatches[side].Bottom) = door;
        }
    } else {
        // A hatch opens like a trapdoor, its halves hinged on the two far edges.
        const Vector3 panel(width * DOOR_FILL, DOOR_THICKNESS, depth / 2 * DOOR_FILL);
        view.Hatches[side].Top = AddDoor(hatch, "TopDoor", {0, y, -depth / 2}, {0, 0, depth / 4}, panel, side, view);
        view.Hatches[side].Bottom =
            AddDoor(hatch, "BottomDoor", {0, y, depth / 2}, {0, 0, -depth / 4}, panel, side, view);
    }
    return hatch;
}

ParticleSystem& AddCheer(SceneObject& parent, std::string name, Vector3 at) {
    SceneObject& cheer = parent.AddChild(std::move(name));
    cheer.SetLocalPosition(at);
    ParticleSystem& particles = AddEffect(cheer, "tutorial_confetti");
    particles.PlayOnWake = false;
    return particles;
}

Ui<> AddBanner(Ui<> canvas, std::string text, Color tint) {
    return canvas.Heading(std::move(text), 150).At(Center, 0, 120).Tint(tint).Hidden();
}

void AddBallScenery(SceneObject& scene, const SimMap& map, const MatchHud& hud) {
    auto& view = scene.AddChild("ZezoveDoru").Add<ZezoveDoruManager>();
    for (const StaticCollider2D& collider : map.StaticColliders) {
        if (const auto side = SideOf(collider.Tag, "Goal_")) {
            SceneObject& goal = AddHatch(view.Owner(), collider, *side, true, view);
            view.GoalParticleSystems[*side] = AddCheer(goal, "GoalCheer", {0, 0.5f, 0});
        }
    }
    if (SceneObject* camera = scene.FindChild("Main Camera")) {
        view.ConfettiParticleSystem = AddCheer(*camera, "Confetti", {0, -2, 10});
    }
    view.Goal = AddBanner(hud.Canvas, "GOAL!", GREEN);
    view.OpponentsGoal = AddBanner(hud.Canvas, "THEY SCORED!", RED);
    view.DeathUI = hud.DeathScreen;
    // Team 0 plays from the west, so it scores in the east goal.
    TargetIndicator& indicator = AddTargetIndicator(hud, "GOAL");
    for (const StaticCollider2D& collider : map.StaticColliders) {
        if (SideOf(collider.Tag, "Goal_") == 1) {
            indicator.TargetWorldPosition = Vector3(collider.Position.X.ToFloat(), 1, collider.Position.Y.ToFloat());
        }
    }
    view.GoalIndicator = indicator;
}

void AddRockGem(SceneObject& gem, std::string_view model) {
    gem.SetLocalScale(0.7f);
    AddGlare(AddModel(gem, model), GEM_GLINT);
}

void AddGemScenery(SceneObject& scene, const SimMap& map) {
    auto& view = scene.AddChild("ZoduvAdiz").Add<ZoduvAdizManager>();
    for (const StaticCollider2D& collider : map.StaticColliders) {
        if (const auto side = SideOf(collider.Tag, "Hatch_")) {
            AddHatch(view.Owner(), collider, *side, false, view);
        } else if (const auto button = SideOf(collider.Tag, "Button_")) {
            SceneObject& object = view.Owner().AddChild("LargeButton");
            object.SetLocalPosition(Vector3(collider.Position.X.ToFloat(), 0, collider.Position.Y.ToFloat()));
            // In its team's colour like the doors, and exchanged with them for a player of the other team.
            view.TeamBasedRenderers[*button].push_back(Tinted(object, "hatch_button", *button));
            view.LargeButtons[*button] = object;
        }
    }
    view.RegularGemView = [](SceneObject& gem) { AddRockGem(gem, "item_gem"); };
    view.SpecialGemView = [](SceneObject& gem) { AddRockGem(gem, "item_gem_special"); };
}

} // namespace

void AddModeScenery(SceneObject& scene, const SimMap& map, const GameModeData& mode, const MatchHud& hud) {
    TeamModeView* view = nullptr;
    if (mode.BattleType == BattleType::Zezovedoru) {
        AddBallScenery(scene, map, hud);
        view = scene.FindChild("ZezoveDoru")->Find<TeamModeView>();
    } else if (mode.BattleType == BattleType::Zoduvadiz) {
        AddGemScenery(scene, map);
        view = scene.FindChild("ZoduvAdiz")->Find<TeamModeView>();
    }
    if (view && hud.ScorePanels.size() == 2) {
        view->TeamScoreImages = {hud.ScorePanels[0], hud.ScorePanels[1]};
    }
}

} // namespace tussel
