/*
 * Turns a picture's name in a catalog file into a Sprite, painted from a model or looked up by
 * name.
 */
#include "menus/catalog/catalog_json.h"

#include "engine/animation/model_icon.h"

namespace tussel {

void JsonCodec<Sprite>::Read(const JsonReader& reader, Sprite& sprite) {
    constexpr std::string_view MODEL = "model:";
    const std::string& name = reader.String();
    if (name.starts_with(MODEL)) {
        const ModelPicture& picture = ModelPicture::Load(name.substr(MODEL.size()));
        // The painter holds a reference to the picture, so what Load returns has to outlive the
        // sprite.
        sprite = Sprite(name, {256, 256}, [&picture](int width, int height) {
            return PaintModelIcon(picture.Subject, width, height, picture.View);
        });
    } else if (Sprite::Exists(name)) {
        sprite = Sprite(name);
    } else {
        reader.Fail("is not a known sprite");
    }
}

} // namespace tussel
