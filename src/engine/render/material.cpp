/*
 * Reads materials from JSON definitions, looks up their properties and tags, and draws a texture
 * over a whole target. Load builds a material through ReadMaterial, where the shader decides which
 * properties a definition may hold. The public Blit overloads meet in one helper that sets target,
 * state, program and uniforms, in that order.
 */
#include "engine/render/material.h"

#include "base/files.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace tussel {
namespace {

Shader& ReadShader(const JsonReader& field) {
    try {
        return Shader::Load(field.String());
    } catch (const FileError& error) {
        // Reports the file problem against the JSON field that named the shader.
        field.Fail(error.what());
    }
}

Vector4 ReadProperty(const JsonReader& value, const art::Palette& palette) {
    if (value.Value().IsString()) {
        return ToVector(palette.Read(value));
    }
    Vector4 numbers;
    int count = 0;
    art::ForEach(value, [&](const JsonReader& number) {
        // Checked before the write, so a fifth number fails instead of landing past the end of the
        // vector.
        if (count == Vector4::length()) {
            value.Fail("expected at most 4 numbers");
        }
        numbers[count++] = art::ToFloat(number);
    });
    return numbers;
}

MaterialRef ReadMaterial(std::string_view name, const JsonReader& reader) {
    auto material = std::make_shared<Material>();
    material->Name = name;
    // Comes first, as the shader's properties decide which members are read and accepted below.
    material->Program = &ReadShader(reader.Member("Shader"));

    std::vector<std::string_view> known{"Shader",     "Blend", "Cull",    "DepthTest",
                                        "DepthWrite", "Queue", "Outline", "Tags"};
    for (const Shader::Property& property : material->Program->Properties()) {
        known.push_back(property.Name);
        if (const auto value = reader.FindMember(property.Name)) {
            material->SetVector(property.Name, ReadProperty(*value, {}));
        }
    }
    // Catches misspelt members, which would otherwise be ignored silently.
    reader.RejectUnknownMembers(known);

    DrawState& state = material->State;
    // The position of the word becomes the enum value, so the words must keep the order of
    // BlendMode. KeepColor has no word and can't be chosen in a definition.
    state.Blend = static_cast<BlendMode>(art::Choice(reader, "Blend", {"opaque", "alpha", "premultiplied", "add"}));
    const bool opaque = state.Blend == BlendMode::Opaque;
    // Defaults follow the blend mode. Opaque gives 1 (Back), depth writing and queue 2000. The
    // others give 0 (Off), queue 3000 and no depth writing, so they don't hide what is drawn
    // behind them later.
    state.Cull = static_cast<CullMode>(art::Choice(reader, "Cull", {"off", "back", "front"}, opaque ? 1 : 0));
    state.DepthTest = art::Flag(reader, "DepthTest", true);
    state.DepthWrite = art::Flag(reader, "DepthWrite", opaque);
    material->Queue =
        art::Whole(reader, "Queue", opaque ? Material::OPAQUE_QUEUE : Material::TRANSPARENT_QUEUE, 0, 5000);
    material->Outlined = art::Flag(reader, "Outline");
    art::ForEach(reader, "Tags", [&](const JsonReader& tag) { material->Tags.push_back(tag.String()); });
    return material;
}

void Blit(Texture& source, RenderTexture* destination, const Material& material, BlendMode blend) {
    if (!Gpu::IsAvailable()) {
        return;
    }
    // This stays the target after the call.
    Gpu::SetTarget(destination);
    // Depth and culling are off here whatever the material's own state says; the caller picks the
    // blend mode.
    Gpu::SetState({.Blend = blend});
    GpuProgram& program = material.Program->Use(material);
    program.SetTexture("_MainTex", Shader::SOURCE_UNIT, source);
    // The size of one source pixel in texture coordinates: a width of 256 gives 1/256.
    program.Set("u_texel", 1.0f / Vector2(source.Width(), source.Height()));
    DrawOverWholeTarget();
}

} // namespace

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vector4 numbers = GetVector(name);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Vector4 PropertyBlock::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    // A name that was never set gives a default vector, not an error.
    return property ? property->Numbers : Vector4();
}

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_properties, name, &Property::Name);
    return found == m_properties.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(m_properties, name, &Property::Name);
    return found == m_properties.end() ? m_properties.emplace_back(Property{std::string(name)}) : *found;
}

const MaterialRef& Material::Load(std::string_view name) {
    return LoadArt<Material>(ArtKind::Materials, name,
                             [&](const JsonReader& reader) { return ReadMaterial(name, reader); });
}

MaterialRef Material::TryLoad(std::string_view name) {
    // Only an unknown name gives null; a bad definition still throws from Load.
    return ArtCatalog::Has(ArtKind::Materials, name) ? Load(name) : nullptr;
}

bool Material::HasTag(std::string_view tag) const {
    return std::ranges::count(Tags, tag) > 0;
}

void Blit(Texture& source, RenderTexture* destination, BlendMode blend) {
    Blit(source, destination, *Material::Load("copy"), blend);
}

void Blit(Texture& source, RenderTexture* destination, const Material& material) {
    Blit(source, destination, material, material.State.Blend);
}

} // namespace tussel
