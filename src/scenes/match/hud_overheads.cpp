/*
 * Supplies the builders for what accompanies a character: health bars, coin counters and damage
 * numbers on the canvas, and plates on the ground. No widget is made here for a particular
 * character. Each manager receives a function as its model, which fills the empty object it is
 * given. Both the friendly and the opposing look are stored in the widgets that have sides, so
 * they can be chosen once the character is known.
 */
#include "scenes/match/hud_overheads.h"

#include "engine/render/texture.h"
#include "view/hud/character_plate.h"
#include "view/hud/coin_count.h"
#include "view/hud/floating_texts.h"
#include "view/hud/healthbar.h"

namespace tussel {
namespace {

using namespace kit;

constexpr float BAR_HEIGHT_ABOVE_FEET = 156;

CharacterWidget& BuildHealthbar(SceneObject& object) {
    constexpr float WIDTH = 132;
    constexpr float HEIGHT = 28;
    constexpr float RIM = 4;
    Ui root = Ui(object).Size(WIDTH, HEIGHT).Named("Healthbar");
    // The visible parts hang from a child, apart from the component on the root, so they can be
    // hidden while the component keeps working.
    Ui visuals = root.Group("Visuals");
    Ui bar = root.With<Healthbar>();
    bar->PositionHeight = BAR_HEIGHT_ABOVE_FEET;
    // Replays are seen by another camera, so the height is set separately for them.
    bar->ReplayPositionHeight = 100;
    bar->Visuals = visuals;
    visuals.Image("pill", INK);
    // Inset by the rim on every side, to 124 by 20. Anchored and pivoted at the left, so that a
    // change of width moves the right end alone and the bar empties from there.
    bar->HealthFilling = visuals.Image("").Size(WIDTH - 2 * RIM, HEIGHT - 2 * RIM).At(Left, RIM).Pivot(Left);
    bar->HealthText = visuals.Label("", TEXT_SMALL);
    bar->NameText = visuals.Label("", TEXT_SMALL).Move(0, 34);
    bar->FriendlyHealthbar = Sprite("health_friend");
    bar->OpponentHealthbar = Sprite("health_foe");
    bar->FriendlyTextColor = Lighter(BLUE, 0.6f);
    bar->OpponentTextColor = Lighter(RED, 0.6f);
    bar->DamageFlashColor = Color::Hex(0x7F1D1D);
    bar->HealFlashColor = Lighter(GREEN, 0.2f);
    return *bar;
}

CharacterWidget& BuildCoinCount(SceneObject& object) {
    Ui root = Ui(object).Size(72).Named("CoinCount");
    Ui visuals = root.Group("Visuals");
    Ui counter = root.With<CoinCount>();
    // At 256, it stands 100 above the health bar and so clears the name over it. In a replay the
    // distance is 115, from 100 to 215.
    counter->PositionHeight = BAR_HEIGHT_ABOVE_FEET + 100;
    counter->ReplayPositionHeight = 215;
    counter->Visuals = visuals;
    counter->CoinBackgroundImage = visuals.Image("");
    counter->CountText = visuals.Label("", 36);
    counter->FriendlyCoinBackground = Sprite("coin_badge_friend");
    counter->OpponentCoinBackground = Sprite("coin_badge_foe");
    return *counter;
}

void BuildDamageNumber(SceneObject& object) {
    // The number is set off to the upper right of its object's origin, and the canvas group lets
    // it fade as a whole.
    Ui(object).With<CanvasGroup>().Heading("", 60).Move(48, 48).Named("FloatingTextTop");
}

std::shared_ptr<Texture> TextureOf(std::string_view sprite) {
    constexpr int PIXELS = 192;
    // Draws the sprite once at a fixed size, as the ground needs a texture. The option must match
    // the pixels, whose colours are already multiplied by their alpha; otherwise the soft edges
    // would come out wrong.
    return std::make_shared<Texture>(Sprite(sprite).Rasterize(PIXELS, PIXELS), TextureOptions{.Premultiplied = true});
}

SpriteRenderer& AddDecal(SceneObject& plate, std::string name, std::shared_ptr<Texture> map, float size) {
    auto& decal = plate.AddChild(std::move(name)).Add<SpriteRenderer>();
    decal.Map = std::move(map);
    decal.Size = Vector2(size);
    return decal;
}

} // namespace

void AddOverheads(Ui<> canvas, bool withCoinCounters) {
    // With its pivot at the bottom left, a layer's origin is the corner of the screen, from which
    // screen positions can be used as they are.
    const auto layer = [&](std::string name) { return canvas.Group(std::move(name)).Pivot(BottomLeft); };
    layer("Healthbars").With<HealthbarManager>()->Model = BuildHealthbar;
    // Without counters neither the layer nor its manager exists, so code that looks for the
    // manager has to allow for that.
    if (withCoinCounters) {
        layer("CoinCounts").With<CoinCountManager>()->Model = BuildCoinCount;
    }
    layer("DamageNumbers").With<FloatingTexts>()->FloatingTextModel = BuildDamageNumber;
}

void AddCharacterPlates(SceneObject& scene) {
    auto& manager = scene.AddChild("CharacterPlates").Add<CharacterPlateManager>();
    // The textures are made once, as the function is set up, and kept alive by it. All plates
    // share them, so a new character costs no further drawing of sprites.
    manager.Model = [ring = TextureOf("plate_ring"),
                     arrow = TextureOf("plate_arrow")](SceneObject& root) -> CharacterWidget& {
        root.Name = "CharacterPlate";
        auto& plate = root.Add<CharacterPlate>();
        plate.FriendlyColor = BLUE;
        plate.OpponentColor = RED;
        plate.TeamPlate = AddDecal(root, "Ring", ring, 1.6f);
        plate.DirectionIndicator = AddDecal(root, "Arrow", arrow, 2.6f);
        return plate;
    };
}

} // namespace tussel
