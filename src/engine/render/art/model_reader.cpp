/*
 * Turns a model's JSON definition into one mesh, with a section of indices for each material.
 * AddModel, AddPart and AddContent call each other down the tree of parts and included models. A
 * Context goes down by value, so what a part changes reaches its contents but not its siblings.
 * Merge moves each shape into model space, appends its vertices to the shared mesh and files its
 * indices under their material. Read joins those lists at the end, and has to load the rig first
 * because parts look up their bones in it.
 */
#include "engine/render/art/model_reader.h"

#include "base/random.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"
#include "engine/render/art/rig_reader.h"
#include "engine/render/art/shapes.h"
#include "engine/render/gradient.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <array>

namespace tussel::art {
namespace {

// Counts parts inside parts, across included models as well, so that a model that includes itself
// ends in an error and not in endless recursion.
constexpr int DEEPEST_NESTING = 24;
// Limits one count, not their product: a "Repeat" of 10 with a "Ring" of 6 still makes 60 copies.
// The message in CountOf spells the number out and must change with it.
constexpr int MOST_COPIES = 400;
// Faces are bits of a std::uint8_t, so 7 is the highest that fits.
constexpr int LAST_FACE = 7;
// Vertices are welded within cells of 1 / 2000 = 0.0005 units, measured in the model's space.
constexpr float WELD_STEPS_PER_UNIT = 2000;
// A part's field that is neither here nor among ShapeFields is rejected, so a new one must be
// added before it can be read, and the array's size raised with it.
constexpr std::array<std::string_view, 24> PART_FIELDS{
    "At",   "Turn",    "Scale", "On",    "Bone",   "Color", "Colors", "Along",  "Tail",   "Material", "Glow",  "Gloss",
    "Flat", "Outline", "Faces", "Parts", "Mirror", "Ring",  "Repeat", "Copies", "Jitter", "Cycle",    "Model", "Note"};

/// What a part hands down to the parts inside it.
struct Context {
    /// From the part's space to the model's.
    Matrix4 Frame{1};
    // -1 stands for no bone. Vertices store the index plus one, which makes that 0.
    int Bone = -1;
    /// In the mirror image of a part, left bones stand for right ones.
    bool Mirrored = false;
    Palette Colors;
    std::vector<Color> Paint{Color::WHITE};
    MaterialRef Surface;
    float Outline = 1;
    float Glow = 0;
    float Gloss = 0;
    std::uint8_t Faces = MeshVertex::EVERY_FACE;
    /// The shape that "On" lands on.
    const ShapeSurface* Ground = nullptr;
    int Depth = 0;
};

Matrix4 Scaling(Vector3 scale) {
    return ComposeMatrix({}, {}, scale);
}

/// Where a ray from the shape's origin leaves it, with z turned along the surface's normal.
Matrix4 OnSurface(const ShapeSurface& shape, Vector2 yawAndPitch) {
    const Vector3 ray = FromEuler({-yawAndPitch.y, yawAndPitch.x, 0}) * Axis::FORWARD;
    constexpr float SLACK = 1e-3f;
    float farthest = 0;
    Vector3 normal = ray;
    // A triangle's corners are the columns of a matrix, and the weights say how much of each makes
    // up the ray. Weights on the triangle's plane add up to 1, so one over their sum is the
    // distance: weights of 1, 1 and 2 mean a hit at 0.25. A negative weight means that the ray
    // passes beside the triangle. The farthest hit wins, which is the outermost surface; with no
    // hit the place is the origin, facing along the ray.
    for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
        const MeshVertex& a = shape.Vertices[shape.Indices[i]];
        const MeshVertex& b = shape.Vertices[shape.Indices[i + 1]];
        const MeshVertex& c = shape.Vertices[shape.Indices[i + 2]];
        const glm::mat3 corners(a.Position, b.Position, c.Position);
        // The plane runs through the origin, or the triangle has almost no area, so the matrix has
        // no usable inverse.
        if (std::abs(glm::determinant(corners)) < 1e-9f) {
            continue;
        }
        const Vector3 weights = glm::inverse(corners) * ray;
        const float distance = 1 / (weights.x + weights.y + weights.z);
        if (std::min({weights.x, weights.y, weights.z}) >= -SLACK && distance > farthest) {
            farthest = distance;
            normal = glm::mat3(a.Normal, b.Normal, c.Normal) * weights;
        }
    }
    return ComposeMatrix(ray * farthest, LookRotation(normal), Vector3(1));
}

// Lets a list stop early, with the entries left out taking the fallback.
float Entry(const JsonReader& list, std::size_t index, float fallback) {
    return index < list.Array().size() ? ToFloat(list.Element(index)) : fallback;
}

int CountOf(const JsonReader& value) {
    if (value.Int64() < 1 || value.Int64() > MOST_COPIES) {
        value.Fail("expected a count from 1 to 400");
    }
    return static_cast<int>(value.Int64());
}

/// A count, or {"Count", "Axis", "Arc"}.
std::vector<Matrix4> RingSteps(const JsonReader& ring) {
    int count = 0;
    Vector3 axis = Axis::UP;
    float arc = 0;
    if (ring.Value().IsObject()) {
        AllowOnly(ring, {"Count", "Axis", "Arc"});
        count = CountOf(ring.Member("Count"));
        axis = std::array{Axis::RIGHT, Axis::UP, Axis::FORWARD}[Choice(ring, "Axis", {"x", "y", "z"}, 1)];
        arc = Number(ring, "Arc");
    } else {
        count = CountOf(ring);
    }
    std::vector<Matrix4> steps;
    for (int i = 0; i < count; ++i) {
        // A full ring leaves out 360, where the first copy stands: four give 0, 90, 180 and 270.
        // An arc includes both ends and is centred on 0: three over 90 degrees give -45, 0 and 45.
        // The max keeps a count of one from dividing by zero.
        const float angle = arc == 0 ? 360.0f * i / count : arc * i / std::max(count - 1, 1) - arc / 2;
        steps.push_back(ComposeMatrix({}, AngleAxis(angle, axis), Vector3(1)));
    }
    return steps;
}

/// Where the copies of a part stand, in its parent's space.
std::vector<Matrix4> CopyPlacements(const JsonReader& part) {
    std::vector<Matrix4> placements{Matrix4(1)};
    // Puts each new step outside the placements so far, so a row from "Repeat" is turned as a
    // whole by "Ring", and the result is moved as a whole by "Copies". Three repeats in a ring of
    // four give 12 placements, the three of the first ring step coming first; "Cycle" follows that
    // order.
    const auto multiply = [&](const std::vector<Matrix4>& steps) {
        const std::vector<Matrix4> before = std::exchange(placements, {});
        for (const Matrix4& step : steps) {
            for (const Matrix4& placement : before) {
                placements.push_back(step * placement);
            }
        }
    };
    if (const auto repeat = part.FindMember("Repeat")) {
        // The list is a count and then the step's x, y and z. The first copy stays in place: [3,
        // 0.5] gives x = 0, 0.5 and 1.
        const Vector3 step(Entry(*repeat, 1, 0), Entry(*repeat, 2, 0), Entry(*repeat, 3, 0));
        std::vector<Matrix4> steps;
        for (int i = 0; i < CountOf(repeat->Element(0)); ++i) {
            steps.push_back(ComposeMatrix(step * static_cast<float>(i), {}, Vector3(1)));
        }
        multiply(steps);
    }
    if (const auto ring = part.FindMember("Ring")) {
        multiply(RingSteps(*ring));
    }
    if (const auto copies = part.FindMember("Copies")) {
        std::vector<Matrix4> steps;
        ForEach(*copies, [&](const JsonReader& copy) {
            // Each copy is x, y, z, a turn about the up axis and a scale; [1, 0, 2] keeps its turn
            // and size.
            steps.push_back(ComposeMatrix({Entry(copy, 0, 0), Entry(copy, 1, 0), Entry(copy, 2, 0)},
                                          AngleAxis(Entry(copy, 3, 0), Axis::UP), Vector3(Entry(copy, 4, 1))));
        });
        multiply(steps);
    }
    return placements;
}

// The content is added once for each scale returned, the first being the part unmirrored. True
// mirrors in x; the words name the other choices, in the order of the array below.
std::vector<Vector3> MirrorScales(const JsonReader& part) {
    const auto mirror = part.FindMember("Mirror");
    if (!mirror || mirror->Value().IsBool()) {
        return mirror && mirror->Bool() ? std::vector<Vector3>{{1, 1, 1}, {-1, 1, 1}} : std::vector{Vector3(1)};
    }
    const std::array<std::vector<Vector3>, 3> scales{
        {{{1, 1, 1}, {1, -1, 1}}, {{1, 1, 1}, {1, 1, -1}}, {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}}};
    return scales[Choice(part, "Mirror", {"y", "z", "xz"})];
}

/// Spreads the part's colours over its shape.
void Paint(ShapeSurface& shape, const JsonReader& part, const std::vector<Color>& colors) {
    // Places 0 to 2 are the axes of the position, 3 and 4 the two texture coordinates. A disc runs
    // along the last by default, other shapes along y.
    const int along = Choice(part, "Along", {"x", "y", "z", "around", "length"}, part.FindMember("Disc") ? 4 : 1);
    const auto placeOf = [&](const MeshVertex& vertex) {
        return along < 3 ? vertex.Position[along] : vertex.Uv[along - 3];
    };
    // The colours span the shape's own extent, whatever its size. minmax needs at least one
    // vertex, which AddContent makes sure of.
    const auto [lowest, highest] = std::ranges::minmax(shape.Vertices, {}, placeOf);
    const bool tail = Flag(part, "Tail");
    for (MeshVertex& vertex : shape.Vertices) {
        const Color color = Gradient(colors, InverseLerp(placeOf(lowest), placeOf(highest), placeOf(vertex)));
        // A tail starts clear at Uv.x = 0 and is solid from 1 / 1.8, about 0.56, onward; at 0.25
        // it has 0.45 of its opacity.
        vertex.Tint = ToPixel(color.WithAlpha(color.A * (tail ? Clamp01(vertex.Uv.x * 1.8f) : 1)));
    }
}

/// Vertices in one place share one direction, or the outline would tear at every sharp edge.
void SetHull(ShapeSurface& shape, float width) {
    const auto placeOf = [](const MeshVertex& vertex) {
        const glm::ivec3 cell(glm::round(vertex.Position * WELD_STEPS_PER_UNIT));
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vector3> directions;
    for (const MeshVertex& vertex : shape.Vertices) {
        directions[placeOf(vertex)] += vertex.Normal;
    }
    for (MeshVertex& vertex : shape.Vertices) {
        vertex.Hull = Normalized(directions[placeOf(vertex)]) * width;
    }
}

// Gives every triangle three vertices of its own, since a shared one could hold only one normal.
// The exchange reads the old index while writing the new, so the indices end up as 0, 1, 2 and so
// on.
void Facet(ShapeSurface& shape) {
    std::vector<MeshVertex> corners;
    corners.reserve(shape.Indices.size());
    for (std::uint32_t& index : shape.Indices) {
        corners.push_back(shape.Vertices[std::exchange(index, static_cast<std::uint32_t>(corners.size()))]);
    }
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 across =
            Cross(corners[i + 1].Position - corners[i].Position, corners[i + 2].Position - corners[i].Position);
        const Vector3 outward = corners[i].Normal + corners[i + 1].Normal + corners[i + 2].Normal;
        // The flat normal is turned to agree with the old ones, as the winding cannot be relied on
        // yet. It is scaled up first because the cross product of a tiny triangle is close to
        // zero: sides of 0.001 give about 1e-6.
        const Vector3 normal = Normalized(across * (Dot(across, outward) < 0 ? -1e4f : 1e4f));
        corners[i].Normal = corners[i + 1].Normal = corners[i + 2].Normal = normal;
    }
    shape.Vertices = std::move(corners);
}

// Serves for one Read: the model is moved out at the end, and the mesh and slots keep what was
// added.
class ModelReader {
public:
    Model Read(const JsonReader& definition) {
        // The scale and the bones must be in place before AddModel, since InParentSpace uses both.
        m_scale = Number(definition, "Scale", 1);
        m_model.Bones = ReadRig(definition, m_scale);
        AddModel(definition, {.Surface = Material::Load("toon")});
        for (const Slot& slot : m_slots) {
            m_model.Materials.push_back(slot.Surface);
            // Outlined indices come first, so that they form one run at the start of the section:
            // 30 outlined and 12 plain give a count of 42 with 30 outlined. The start has to be
            // taken before either list is added. Sections and materials share their order.
            m_mesh->Sections.push_back({static_cast<int>(m_mesh->Indices.size()),
                                        static_cast<int>(slot.Outlined.size() + slot.Plain.size()),
                                        static_cast<int>(slot.Outlined.size())});
            m_mesh->Indices.insert(m_mesh->Indices.end(), slot.Outlined.begin(), slot.Outlined.end());
            m_mesh->Indices.insert(m_mesh->Indices.end(), slot.Plain.begin(), slot.Plain.end());
        }
        m_mesh->Finish();
        m_model.Geometry = m_mesh;
        return std::move(m_model);
    }

private:
    struct Slot {
        MaterialRef Surface;
        std::vector<std::uint32_t> Outlined;
        std::vector<std::uint32_t> Plain;
    };

    // Handles the outermost model and included ones alike. An included model's "Rig" and "Bones"
    // are accepted but not read here, as its parts use the bones of the outermost model.
    void AddModel(const JsonReader& definition, Context context) {
        AllowOnly(definition, {"Rig", "Bones", "Colors", "Material", "Outline", "Scale", "Parts", "More", "Note"});
        // Names the including part has already set win over the model's own, which is how a part
        // recolours what it includes.
        context.Colors = context.Colors.WithDefaults(definition);
        context.Frame *= Scaling(Vector3(Number(definition, "Scale", 1)));
        ReadFinish(definition, context);
        for (const char* list : {"Parts", "More"}) {
            ForEach(definition, list, [&](const JsonReader& part) { AddPart(part, context); });
        }
    }

    // Fields left out keep the inherited values. The palette must be up to date before this,
    // because "Color" may use names from it.
    static void ReadFinish(const JsonReader& part, Context& context) {
        if (const auto material = part.FindMember("Material")) {
            context.Surface = Material::Load(ArtCatalog::Reference(ArtKind::Materials, *material));
        }
        if (const auto color = part.FindMember("Color")) {
            context.Paint = context.Colors.ReadAll(*color);
        }
        context.Outline = Number(part, "Outline", context.Outline);
        context.Glow = Number(part, "Glow", context.Glow);
        context.Gloss = Number(part, "Gloss", context.Gloss);
        // A list replaces the inherited faces and does not add to them: [0, 2] gives 1 + 4 = 5,
        // and an empty list no face at all.
        if (part.FindMember("Faces")) {
            context.Faces = 0;
        }
        ForEach(part, "Faces", [&](const JsonReader& face) {
            if (face.Int64() < 0 || face.Int64() > LAST_FACE) {
                face.Fail("expected 0 to 7");
            }
            context.Faces |= 1 << face.Int64();
        });
    }

    void AddPart(const JsonReader& part, Context context) {
        std::vector<std::string_view> known(PART_FIELDS.begin(), PART_FIELDS.end());
        known.insert(known.end(), ShapeFields().begin(), ShapeFields().end());
        part.RejectUnknownMembers(known);
        part.Require(++context.Depth < DEEPEST_NESTING, "Model", "includes itself");
        context.Colors = context.Colors.Overridden(part);
        ReadFinish(part, context);

        const auto cycle = part.FindMember("Cycle");
        const std::vector<Color> cycleColors = cycle ? context.Colors.ReadAll(*cycle) : std::vector<Color>();
        const Matrix4 own = OwnPlacement(part, context);
        const std::vector<Matrix4> placements = CopyPlacements(part);
        for (const Vector3& mirror : MirrorScales(part)) {
            const Context parent = InParentSpace(part, context, mirror);
            for (std::size_t i = 0; i < placements.size(); ++i) {
                Context copy = parent;
                // Read from right to left: jitter acts in the part's own space, then its own
                // placement, then the copy's place in the parent. Jitter is drawn anew for each
                // copy and each mirror image, so the two sides differ.
                copy.Frame *= placements[i] * own * Jitter(part);
                if (cycle) {
                    // Takes the place of "Color". The index starts over for each mirror image, so
                    // both sides get the same colours.
                    copy.Paint = {cycleColors[i % cycleColors.size()]};
                }
                AddContent(part, copy);
            }
        }
    }

    static Matrix4 OwnPlacement(const JsonReader& part, const Context& context) {
        Matrix4 own =
            ComposeMatrix(Triple(part, "At"), FromEuler(Triple(part, "Turn")), Triple(part, "Scale", Vector3(1)));
        if (!part.FindMember("On")) {
            return own;
        }
        // A model that is made to be included, such as a face, can still be looked at by itself.
        static const ShapeSurface head = ReadShape({Json::Parse(R"({"Ball": 0.4})"), JsonDialect::Content}, 1);
        // The part's own placement comes on top, so "At" is an offset from the point on the
        // surface, with z along the normal.
        return OnSurface(context.Ground ? *context.Ground : head, Pair(part, "On")) * own;
    }

    /// A part with a "Bone" starts afresh from that bone, wherever it is nested.
    Context InParentSpace(const JsonReader& part, Context context, Vector3 mirror) const {
        // Toggled, so a mirror within a mirror cancels out. Mirroring in y or z does not swap left
        // and right.
        context.Mirrored ^= mirror.x < 0;
        if (const auto bone = part.FindMember("Bone")) {
            context.Bone = FindBone(m_model.Bones, context.Mirrored ? OtherSide(bone->String()) : bone->String());
            part.Require(context.Bone >= 0, "Bone", "is not in the model's rig");
            // Starting from the bone drops the scales of all enclosing parts and included models;
            // the outermost model's scale is put back by hand.
            context.Frame = m_model.Bones[context.Bone].Rest * Scaling(Vector3(m_scale));
            // The mirrors further up were dropped as well, so x follows the total. A bone part
            // inside a mirrored parent is flipped even with no "Mirror" of its own.
            mirror.x = context.Mirrored ? -1 : 1;
        }
        context.Frame *= Scaling(mirror);
        return context;
    }

    Matrix4 Jitter(const JsonReader& part) {
        const auto jitter = part.FindMember("Jitter");
        if (!jitter) {
            return Matrix4(1);
        }
        AllowOnly(*jitter, {"At", "Turn", "Scale"});
        // Each call draws three numbers, also for fields that are absent or need just one.
        // Changing the number or order of draws would alter every jittered part that follows.
        const auto noise = [&] {
            return Vector3{m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f)};
        };
        const Vector3 offset = Triple(*jitter, "At") * noise();
        const Vector3 turn = Triple(*jitter, "Turn") * noise();
        // One number for all three axes keeps the proportions: a "Scale" of 0.2 gives sizes from
        // 0.8 to 1.2.
        return ComposeMatrix(offset, FromEuler(turn), Vector3(1 + Number(*jitter, "Scale") * noise().x));
    }

    void AddContent(const JsonReader& part, Context context) {
        const glm::mat3 axes(context.Frame);
        // A flattened frame has no inverse, which Merge needs for normals. A negative determinant
        // is fine and comes from mirroring.
        part.Require(glm::determinant(axes) != 0, "Scale", "cannot be zero");
        const ShapeSurface shape = ReadShape(part, std::max({Length(axes[0]), Length(axes[1]), Length(axes[2])}));
        if (!shape.Vertices.empty()) {
            // Merge works on a copy, so `shape` stays in the part's own space, where "On" expects
            // it. The pointer holds because the inner parts are done before `shape` goes away. A
            // part with no shape passes on the ground it was given.
            Merge(shape, part, context);
            context.Ground = &shape;
        }
        if (const auto name = part.FindMember("Model")) {
            const auto included = ArtCatalog::Get(ArtKind::Models, ArtCatalog::Reference(ArtKind::Models, *name));
            AddModel(included.Reader(), context);
        }
        ForEach(part, "Parts", [&](const JsonReader& inner) { AddPart(inner, context); });
    }

    void Merge(ShapeSurface shape, const JsonReader& part, const Context& context) {
        // Comes before the transform, so that "Along" refers to the shape's own axes.
        Paint(shape, part, context.Paint);
        // The inverse transpose keeps normals square to the surface under uneven scale: stretching
        // x by 2 halves the normal's x.
        const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3(context.Frame)));
        const Pixel traits = ToPixel({context.Glow, context.Gloss});
        for (MeshVertex& vertex : shape.Vertices) {
            vertex.Position = Vector3(context.Frame * Vector4(vertex.Position, 1));
            vertex.Normal = Normalized(normalFrame * vertex.Normal);
            vertex.Bone = static_cast<std::uint8_t>(context.Bone + 1);
            vertex.Faces = context.Faces;
            vertex.Glow = traits.R;
            vertex.Gloss = traits.G;
        }
        const bool outlined = context.Outline > 0 && context.Surface->Outlined;
        if (outlined) {
            SetHull(shape, context.Outline);
        }
        // Has to follow SetHull, which needs the smooth normals; a faceted part then keeps a
        // closed outline.
        if (Flag(part, "Flat")) {
            Facet(shape);
        }
        Slot& slot = SlotFor(context.Surface);
        AddTriangles(shape, outlined ? slot.Outlined : slot.Plain);
    }

    /// Winds each triangle to agree with its normals, and drops those without area.
    void AddTriangles(const ShapeSurface& shape, std::vector<std::uint32_t>& indices) {
        // Taken before the vertices are appended, as the shape's indices count from 0. With 100
        // vertices already there, a reversed triangle 0, 1, 2 becomes 100, 102, 101.
        const auto first = static_cast<std::uint32_t>(m_mesh->Vertices.size());
        m_mesh->Vertices.insert(m_mesh->Vertices.end(), shape.Vertices.begin(), shape.Vertices.end());
        for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
            const MeshVertex& a = shape.Vertices[shape.Indices[i]];
            const MeshVertex& b = shape.Vertices[shape.Indices[i + 1]];
            const MeshVertex& c = shape.Vertices[shape.Indices[i + 2]];
            const Vector3 across = Cross(b.Position - a.Position, c.Position - a.Position);
            if (Length(across) > 1e-7f) {
                const bool reversed = Dot(across, a.Normal + b.Normal + c.Normal) < 0;
                indices.insert(indices.end(), {first + shape.Indices[i], first + shape.Indices[i + (reversed ? 2 : 1)],
                                               first + shape.Indices[i + (reversed ? 1 : 2)]});
            }
        }
    }

    // Slots stand in the order in which their materials are first used. The reference lasts until
    // the next new slot, which may move the others.
    Slot& SlotFor(const MaterialRef& surface) {
        const auto found = std::ranges::find(m_slots, surface, &Slot::Surface);
        return found == m_slots.end() ? m_slots.emplace_back(Slot{surface}) : *found;
    }

    Model m_model;
    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>();
    std::vector<Slot> m_slots;
    float m_scale = 1;
    /// Seeded, so that a model always comes out the same.
    Random m_random{1};
};

} // namespace

// A fresh reader for each call starts the random numbers over, so one model's jitter does not
// depend on those read before it.
Model ReadModel(const JsonReader& definition) {
    return ModelReader().Read(definition);
}

} // namespace tussel::art
