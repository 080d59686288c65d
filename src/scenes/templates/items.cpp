#include "app/audio/play_audio_on_start.h"
#include "engine/render/model.h"
#include "scenes/kit/theme.h"
#include "scenes/templates/templates.h"
#include "view/attacks/bomb_load_animation.h"
#include "view/effects/blob_shadow.h"
#include "view/effects/decorations.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view.h"
#include "view/entities/item_views.h"
#include "view/modes/team_mode_views.h"

namespace tussel {
namespace {

/// The view of something that the simulation makes and moves: what it looks like and how it behaves.
struct ItemLook {
    /// What the simulation's spec calls its view.
    std::string_view View;
    /// Empty for one that is all effect.
    std::string_view Model;
    float Scale = 1;
    /// Of the model, in the view's axes, which face the way the item flies.
    Vector3 Turn{0};
    /// 0 for none.
    float ShadowSize = 0;
    /// A looping effect that it carries.
    std::string_view Effect;
    /// What the attack stick shows while the item is carried; empty for what cannot be picked up.
    std::string_view ThrowIcon;
    /// Flies nose first.
    bool Projectile = false;
    /// Where it strikes.
    std::string_view HitEffect;
    /// A gem rock, on which gems grow.
    bool GemSlots = false;
    /// Seconds to the blast of something that throbs faster and redder until it goes off; 0 for none.
    float Fuse = 0;
    /// The effect of a glint that now and then runs over the model; empty for none.
    std::string_view Glint;
    /// Heard where it appears.
    std::string_view Sound;
    /// A new view starts turned by this much, in Euler angles, and eases into its heading over ArrivalTime.
    Vector3 ArrivalTurn{0};
    float ArrivalTime = 0;
};

/// A gem knocked off its rock lands tipped over and rights itself.
constexpr Vector3 GEM_TUMBLE{70, 0, 40};
constexpr float GEM_TUMBLE_TIME = 0.5f;

constexpr ItemLook ITEMS[] = {
    {.View = "Coin", .Model = "item_coin", .ShadowSize = 0.7f, .ArrivalTurn = {0, 150, 0}, .ArrivalTime = 0.45f},
    {.View = "Gem",
     .Model = "item_gem",
     .ShadowSize = 0.7f,
     .ThrowIcon = "throw_gem",
     .Glint = GEM_GLINT,
     .ArrivalTurn = GEM_TUMBLE,
     .ArrivalTime = GEM_TUMBLE_TIME},
    {.View = "GemSpecial",
     .Model = "item_gem_special",
     .ShadowSize = 0.9f,
     .ThrowIcon = "throw_gem",
     .Glint = GEM_GLINT,
     .ArrivalTurn = GEM_TUMBLE,
     .ArrivalTime = GEM_TUMBLE_TIME},
    {.View = "Ball", .Model = "item_ball", .ShadowSize = 0.9f, .ThrowIcon = "throw_ball"},
    {.View = "GemRockLeft", .Model = "gem_rock", .ShadowSize = 2.4f, .GemSlots = true},
    {.View = "GemRockRight", .Model = "gem_rock", .Turn = {0, 180, 0}, .ShadowSize = 2.4f, .GemSlots = true},
    {.View = "bomb", .Model = "weapon_bomb_large", .Scale = 0.7f, .ShadowSize = 0.5f, .Projectile = true},
    {.View = "bomb_large", .Model = "weapon_bomb_large", .ShadowSize = 0.8f, .Projectile = true},
    {.View = "mine", .Model = "weapon_mine", .ShadowSize = 0.6f, .Fuse = 1.45f},
    {.View = "spear",
     .Model = "weapon_spear_throw",
     .Turn = {90, 0, 0},
     .ShadowSize = 0.5f,
     .Projectile = true,
     .HitEffect = "hit_light"},
    {.View = "flame", .Effect = "projectile_flame", .Projectile = true, .Sound = "gameplay/fire"},
    {.View = "dark_wave", .Effect = "projectile_dark_wave", .Projectile = true, .HitEffect = "hit_heavy"},
    {.View = "aura_wave", .Effect = "projectile_aura_wave", .Projectile = true, .HitEffect = "hit_light"},
};

/// Points on the rock's face, from its foot to its top, that gems hang on.
constexpr Vector3 GEM_SLOTS[] = {
    {0.8f, 0.5f, -0.6f}, {-0.9f, 0.7f, -0.3f}, {0.5f, 1.0f, -0.7f}, {-0.4f, 1.2f, -0.6f}, {0.1f, 1.5f, -0.3f}};

void AddGemSlots(SceneObject& root) {
    auto& rock = root.Add<GemRock>();
    for (const Vector3& slot : GEM_SLOTS) {
        SceneObject& bone = root.AddChild("GemSlot");
        bone.SetLocalPosition(slot);
        rock.NonGroundBones.emplace_back(bone);
    }
}

void BuildItem(SceneObject& root, const ItemLook& look) {
    if (!look.Model.empty()) {
        SceneObject& model = root.AddChild("Model");
        model.SetLocalRotation(FromEuler(look.Turn));
        model.SetLocalScale(look.Scale);
        MeshRenderer& renderer = AddModel(model, look.Model);
        if (look.Fuse > 0) {
            auto& fuse = model.Add<BombLoadAnimation>();
            fuse.Duration = look.Fuse;
            fuse.Target = renderer;
            fuse.Phases = {{0.4f, Color::WHITE.WithAlpha(0.2f)},
                           {0.25f, Theme::ORANGE.WithAlpha(0.45f)},
                           {0.12f, Theme::RED.WithAlpha(0.7f)}};
        }
        if (!look.Glint.empty()) {
            AddGlare(renderer, look.Glint);
        }
    }
    if (!look.Effect.empty()) {
        Effects::Attach(look.Effect, root);
    }
    if (look.ShadowSize > 0) {
        root.Add<SimpleBlobShadow>().Size = look.ShadowSize;
    }
    if (!look.ThrowIcon.empty()) {
        root.Add<CarryableObject>().ThrowIcon = Sprite(look.ThrowIcon);
    }
    if (look.GemSlots) {
        AddGemSlots(root);
    }
    if (look.Projectile) {
        root.Add<ProjectileRotation>();
    }
    if (!look.HitEffect.empty()) {
        root.Add<ProjectileHit>().HitEffect = look.HitEffect;
    }
    if (look.ArrivalTime > 0) {
        auto& turn = root.Add<RotateObjectOnStart>();
        turn.StartOffset = look.ArrivalTurn;
        turn.RotationTime = look.ArrivalTime;
    }
    if (!look.Sound.empty()) {
        root.Add<PlayAudioOnStart>(std::string(look.Sound), true);
    }
}

} // namespace

void RegisterItemTemplates() {
    for (const ItemLook& look : ITEMS) {
        ViewTemplates::Register(std::string(look.View), [&look](SceneObject& root) { BuildItem(root, look); });
    }
}

} // namespace tussel
