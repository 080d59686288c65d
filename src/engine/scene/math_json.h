#pragma once

/// In content files a vector is a list of numbers, or one number for all of them, and a colour is "#RRGGBB[AA]".

#include "base/json_mapping.h"
#include "engine/scene/color.h"
#include "engine/scene/math.h"

namespace tussel {

template <glm::length_t N> struct JsonCodec<glm::vec<N, float>> {
    static void Read(const JsonReader& reader, glm::vec<N, float>& vector) {
        if (reader.Value().IsNumber()) {
            vector = glm::vec<N, float>(ReadJson<float>(reader));
            return;
        }
        std::ranges::copy(ReadJson<std::array<float, N>>(reader), &vector.x);
    }
};

template <> struct JsonCodec<Color> {
    static void Read(const JsonReader& reader, Color& color) {
        const auto parsed = Color::Parse(reader.String());
        if (!parsed) {
            reader.Fail("expected a colour such as \"#FBBF24\"");
        }
        color = *parsed;
    }
};

} // namespace tussel
