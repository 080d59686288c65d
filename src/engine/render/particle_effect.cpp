/*
 * Turns JSON definitions into particle effects. ReadEffect builds the palette first, because
 * ReadEmitter needs it to resolve colours, and then reads the emitters, whose delays and lives
 * supply the default duration. Values that the simulation later divides by are checked here, so it
 * can divide without checking.
 */
#include "engine/render/particle_effect.h"

#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"

namespace tussel {
namespace {

constexpr int LARGEST_BURST = 500;

const Model& ReadParticleShape(const JsonReader& field) {
    // The stock shapes win: "spark" means the model "fx_spark" if there is one, and is otherwise
    // taken as a reference to a model.
    const std::string stock = "fx_" + field.String();
    return Model::Load(ArtCatalog::Has(ArtKind::Models, stock) ? stock : ArtCatalog::Reference(ArtKind::Models, field));
}

std::vector<float> ReadCurve(const JsonReader& reader, std::string_view field, const std::vector<float>& fallback) {
    std::vector<float> values;
    art::ForEach(reader, field, [&](const JsonReader& value) { values.push_back(art::ToFloat(value)); });
    // Falling back on an empty list too means that a curve has at least one value to sample.
    return values.empty() ? fallback : values;
}

std::vector<Color> ReadColors(const JsonReader& reader, std::string_view field, const art::Palette& palette) {
    const auto colors = reader.FindMember(field);
    // White leaves a colour unchanged when multiplied, so it serves as the default for both Color
    // and Pick.
    return colors ? palette.ReadAll(*colors) : std::vector{Color::WHITE};
}

ParticleEmitter ReadEmitter(const JsonReader& reader, const art::Palette& palette, bool worldSpace) {
    using namespace art;
    using Facing = ParticleEmitter::Facing;
    // A new field has to be listed here as well as read below.
    AllowOnly(reader, {"Shape",  "At",    "Turn",    "World", "Delay", "Count",  "Rate",   "Life",  "From", "Radius",
                       "Toward", "Speed", "Gravity", "Drag",  "Orbit", "Bounce", "Facing", "Angle", "Spin", "Spread",
                       "Size",   "Grow",  "Stretch", "Fade",  "Color", "Pick",   "Glow",   "Lift"});
    // Count defaults to 1, but to 0 when there is a Rate, so a steady stream has no opening burst
    // unless it asks for one. The casts of From and Facing need the names in the order of their
    // enumerators: "ring" is at index 2, as Source::Ring is.
    ParticleEmitter emitter{
        .Shape = &ReadParticleShape(reader.Member("Shape")),
        .Offset = Triple(reader, "At"),
        .Turn = FromEuler(Triple(reader, "Turn")),
        .WorldSpace = Flag(reader, "World", worldSpace),
        .Delay = Number(reader, "Delay"),
        .Count = Whole(reader, "Count", reader.FindMember("Rate") ? 0 : 1, 0, LARGEST_BURST),
        .Rate = Number(reader, "Rate"),
        .Life = Pair(reader, "Life", Vector2(0.5f)),
        .From = static_cast<ParticleEmitter::Source>(Choice(reader, "From", {"point", "sphere", "ring", "box"})),
        .Radius = Triple(reader, "Radius"),
        .Direction = Normalized(Triple(reader, "Toward")),
        .Spread = Number(reader, "Spread"),
        .Speed = Pair(reader, "Speed"),
        .Gravity = Number(reader, "Gravity"),
        .Drag = Number(reader, "Drag"),
        .Orbit = Number(reader, "Orbit"),
        .Bounces = Flag(reader, "Bounce"),
        .Faces = static_cast<Facing>(Choice(reader, "Facing", {"camera", "ground", "velocity", "fixed", "tumble"})),
        .Angle = Pair(reader, "Angle"),
        .Spin = Pair(reader, "Spin"),
        .Size = Pair(reader, "Size", Vector2(1)),
        .Stretch = Triple(reader, "Stretch", Vector3(1)),
        .Grow = ReadCurve(reader, "Grow", {1}),
        .Fade = ReadCurve(reader, "Fade", {1}),
        .Colors = ReadColors(reader, "Color", palette),
        .Pick = ReadColors(reader, "Pick", palette),
        .Glow = Number(reader, "Glow"),
        .Lift = Number(reader, "Lift"),
    };
    // A particle's progress is its age divided by its life, so neither end of the range may be
    // zero.
    reader.Require(emitter.Life.x > 0 && emitter.Life.y > 0, "Life", "must be above 0");
    return emitter;
}

std::shared_ptr<ParticleEffect> ReadEffect(const JsonReader& reader) {
    art::AllowOnly(reader, {"Emitters", "Colors", "Duration", "Loop", "Prewarm", "World", "Scale", "Note"});
    auto effect = std::make_shared<ParticleEffect>();
    const art::Palette palette = art::Palette().WithDefaults(reader);
    float lastDeath = 0;
    art::ForEachMember(reader, "Emitters", [&](const std::string&, const JsonReader& entry) {
        // The effect's World is only the default for its emitters; each can set its own.
        const auto& emitter = effect->Emitters.emplace_back(ReadEmitter(entry, palette, art::Flag(reader, "World")));
        // The upper end of Life counts: a Delay of 0.2 and a Life of 0.5 to 1 give 1.2. The latest
        // such time over the emitters becomes the default Duration.
        lastDeath = std::max(lastDeath, emitter.Delay + emitter.Life.y);
    });
    effect->Duration = art::Number(reader, "Duration", lastDeath);
    effect->Loops = art::Flag(reader, "Loop");
    effect->Prewarm = art::Flag(reader, "Prewarm");
    effect->Scale = art::Number(reader, "Scale", 1);
    // Checked before Duration, because without emitters the default duration is 0 and the error
    // would name the wrong field.
    reader.Require(!effect->Emitters.empty(), "Emitters", "needs at least one");
    reader.Require(effect->Duration > 0, "Duration", "must be above 0");
    return effect;
}

} // namespace

const ParticleEffect& ParticleEffect::Load(std::string_view name) {
    return *LoadArt<ParticleEffect>(ArtKind::Effects, name, ReadEffect);
}

} // namespace tussel
