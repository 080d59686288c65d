#pragma once

#include "engine/scene/color.h"
#include "engine/scene/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tussel {

class Texture;

inline Vector4 ToVector(Color color) {
    return {color.R, color.G, color.B, color.A};
}

/// Values for a shader's properties, by name. One that was never set reads as zero.
class PropertyBlock {
public:
    struct Property {
        std::string Name;
        /// A single number is kept in x.
        Vector4 Numbers;
        std::shared_ptr<Texture> Map;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, ToVector(value)); }
    void SetVector(std::string_view name, Vector4 value) { FindOrAdd(name).Numbers = value; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { FindOrAdd(name).Map = std::move(value); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;

    /// Null when it was never set.
    const Property* Find(std::string_view name) const;
    void Clear() { m_properties.clear(); }

private:
    Property& FindOrAdd(std::string_view name);

    std::vector<Property> m_properties;
};

} // namespace tussel
