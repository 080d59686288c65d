/*
 * Turns lines of text from the content's JSON files into sprites that are painted at the size
 * asked for. The first lookup by name loads the whole content into one shared library, which stays
 * constant afterwards. An entry waits as JSON until it is wanted; building its drawing may first
 * build those it borrows, through a recursion between DrawingOf, Load and ReadDrawing. A file from
 * outside the content is read into a copy of the library, so the shared one stays as it was.
 */
#include "engine/ui/art/sprite.h"

#include "base/json_file.h"
#include "engine/render/art/art_fields.h"
#include "engine/ui/art/layer_text.h"

#include <fmt/core.h>

#include <list>
#include <map>

namespace tussel {
namespace {

constexpr float ICON_SIZE = 100;
constexpr float ICON_OUTLINE = 4.5f;

/// The first `count` components, from the list of that name.
Vector4 ReadNumbers(const JsonReader& entry, std::string_view name, int count, Vector4 fallback) {
    // An icon is a bare list without members, so it gets the whole fallback. Components beyond
    // `count` keep theirs too.
    if (const auto list = entry.Value().IsObject() ? entry.FindMember(name) : std::nullopt) {
        entry.Require(std::ssize(list->Array()) == count, name, fmt::format("expected {} numbers", count));
        for (int i = 0; i < count; ++i) {
            fallback[i] = art::ToFloat(list->Element(static_cast<std::size_t>(i)));
        }
    }
    return fallback;
}

class SpriteLibrary {
public:
    static const SpriteLibrary& Shipped() {
        static const SpriteLibrary library;
        return library;
    }
    static const std::map<std::string, Sprite, std::less<>>& All() { return Shipped().m_sprites; }

    /// Makes the file's sprites known. The reader must last until they have been got.
    void List(const JsonReader& file) {
        for (const JsonMember& member : file.Object()) {
            // emplace leaves an existing entry alone, so a repeated name is reported at its second
            // use. Just the waiting names are compared: a file given to ReadAll may reuse a
            // shipped name, and replaces that sprite in its copy.
            const bool isNew = m_unread.emplace(member.Name, file.Member(member)).second;
            file.Require(isNew, member.Name, "another sprite has this name");
        }
    }

    Sprite Get(const std::string& name) {
        DrawingOf(name);
        return m_sprites.at(name);
    }

private:
    SpriteLibrary() {
        const std::vector<Path> paths = ListFiles(ContentDirectory() / "sprites", ".json");
        // Lists keep their elements in place while they grow, so nothing the readers refer to
        // moves. They end with the constructor, hence m_unread must be emptied before that.
        std::list<Json> documents;
        std::list<JsonReader> files;
        for (const Path& path : paths) {
            List(files.emplace_back(documents.emplace_back(ParseJsonFile(path)), JsonDialect::Content, path.native()));
        }
        while (!m_unread.empty()) {
            // The key is copied because DrawingOf removes its entry and still needs the name
            // afterwards. One call may remove several names, so the loop takes the front anew.
            DrawingOf(std::string(m_unread.begin()->first));
        }
    }

    const art::Drawing& DrawingOf(const std::string& name) {
        // Removing the name before loading is what ends a circle: if new sprites A and B use each
        // other, the second request for A finds it in neither map and throws.
        if (const auto unread = m_unread.extract(name)) {
            Load(name, unread.mapped());
        }
        const auto found = m_drawings.find(name);
        if (found == m_drawings.end()) {
            throw std::invalid_argument(fmt::format("the sprite \"{}\" is unknown, or uses itself", name));
        }
        return *found->second;
    }

    void Load(const std::string& name, const JsonReader& entry) {
        static constexpr std::string_view MEMBERS[] = {"Size", "Border", "Pivot", "Outline", "Layers"};
        const bool isIcon = entry.Value().IsArray();
        float outline = ICON_OUTLINE;
        if (!isIcon) {
            entry.RejectUnknownMembers(MEMBERS);
            const auto width = entry.FindMember("Outline");
            outline = width ? art::ToFloat(*width) : 0;
        }
        const Vector2 size = ReadNumbers(entry, "Size", 2, Vector4(ICON_SIZE));
        // A zero size would give pixels of no size, and the painter divides by that.
        entry.Require(size.x > 0 && size.y > 0, "Size", "must be above zero");
        const Vector4 border = ReadNumbers(entry, "Border", 4, Vector4(0));
        const auto drawing =
            std::make_shared<const art::Drawing>(ReadDrawing(isIcon ? entry : entry.Member("Layers"), size, outline));
        m_drawings[name] = drawing;
        // The painter shares ownership of the drawing, so the sprite can outlive the library that
        // made it.
        m_sprites[name] = Sprite(
            name, size, [drawing](int width, int height) { return art::Rasterize(*drawing, width, height); },
            {border[0], border[1], border[2], border[3]}, ReadNumbers(entry, "Pivot", 2, Vector4(0.5f)));
    }

    art::Drawing ReadDrawing(const JsonReader& lines, Vector2 size, float outline) {
        art::DrawingBuilder builder(size, outline, [this](std::string_view name) -> const art::Drawing& {
            return DrawingOf(std::string(name));
        });
        for (std::size_t i = 0; i < lines.Array().size(); ++i) {
            // This also catches a failed lookup of a borrowed sprite, which is then reported at
            // the line that asked for it.
            try {
                builder.Add(lines.Element(i).String());
            } catch (const std::invalid_argument& problem) {
                lines.Element(i).Fail(problem.what());
            }
        }
        return builder.Result();
    }

    /// Only while loading: sprites may use one another in any order.
    std::map<std::string, JsonReader> m_unread;
    std::map<std::string, std::shared_ptr<const art::Drawing>, std::less<>> m_drawings;
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

} // namespace

Sprite::Sprite(std::string_view name) {
    const auto found = SpriteLibrary::All().find(name);
    if (found == SpriteLibrary::All().end()) {
        throw std::invalid_argument(fmt::format("There is no sprite \"{}\"", name));
    }
    // Sharing the source makes sprites got by the same name compare equal.
    m_source = found->second.m_source;
}

Sprite::Sprite(std::string name, Vector2 size, Painter paint, Insets border, Vector2 pivot)
    : m_source(std::make_shared<Source>(Source{std::move(name), size, std::move(paint), border, pivot})) {}

std::vector<Sprite> Sprite::ReadAll(const Json& file, const std::string& fileName) {
    SpriteLibrary library = SpriteLibrary::Shipped();
    const JsonReader reader(file, JsonDialect::Content, fileName);
    library.List(reader);
    std::vector<Sprite> sprites;
    for (const JsonMember& member : reader.Object()) {
        sprites.push_back(library.Get(member.Name));
    }
    return sprites;
}

bool Sprite::Exists(std::string_view name) {
    return SpriteLibrary::All().contains(name);
}

std::vector<std::string> Sprite::Names() {
    std::vector<std::string> names;
    for (const auto& entry : SpriteLibrary::All()) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace tussel
