/*
 * Walks a model description depth first and appends the shaded triangles of its parts to one
 * surface. Document handles a description, Part builds a shape or hands over to IncludePart, and
 * IncludePart calls Document again with an extended copy of the Context. That copy carries the
 * matrix, colour swaps and include chain downwards, so sibling parts do not affect each other,
 * while the output, palette and occlusion strength are shared through the Assembler. A document's
 * occlusion is read before its parts, because the strength found there is multiplied into each
 * part's style.
 */
#include "baker/models/ModelAssembler.h"

#include "baker/framework/JsonFields.h"
#include "baker/models/ShapeReaders.h"
#include "core/math/Matrix.h"
#include "core/math/Rotation.h"

#include <algorithm>
#include <fmt/format.h>
#include <list>
#include <map>

namespace bake::models {
namespace {

constexpr int kMaxIncludeDepth = 16;
// "smooth" keeps creases sharper than this as hard edges, as hand-made low-poly art does.
constexpr float kSmoothHardDegrees = 55.0f;

// Its own inverse with a determinant of -1, so multiplying by it either adds a reflection or takes
// one away.
const core::Mat4 kMirrorX = glm::scale(core::Mat4(1.0f), core::Vec3(-1.0f, 1.0f, 1.0f));

struct Context {
    core::Mat4 matrix{1.0f};
    // Inside the reflected copy of a mirrored include.
    bool mirrorCopy = false;
    // Colour swaps from the innermost include outwards.
    std::vector<const std::map<std::string, std::string>*> recolors;
    // Paths from the top model down to the current document, read by both the cycle check and the
    // depth limit.
    std::vector<std::string> stack;
};

float ReadShading(const Json& value) {
    if (value.IsNumber()) {
        double angle = value.Number();
        if (angle < 0.0 || angle > 180.0) value.Fail("a hard-edge angle lies from 0 to 180 degrees");
        return static_cast<float>(angle);
    }
    const std::string& name = value.String();
    if (name == "flat") return 0.0f;
    if (name == "smooth") return kSmoothHardDegrees;
    if (name == "soft") return 180.0f;
    value.Fail(fmt::format("shading '{}' is not flat, smooth, soft or an angle", name));
}

core::Mat4 ReadPlacement(JsonFields& fields) {
    core::Vec3 pos(0.0f), rot(0.0f), scale(1.0f);
    if (const Json* v = fields.Optional("pos")) pos = ReadVec3(*v);
    if (const Json* v = fields.Optional("rot")) rot = ReadVec3(*v);
    if (const Json* v = fields.Optional("scale")) scale = ReadVec3(*v);
    // The default scale is one, so a zero means the field was given and Required will find it.
    // RotationOf depends on this check, as it divides by the length of each matrix column.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f)
        fields.Required("scale").Fail("a scale of zero flattens the part");
    return core::TRS(pos, core::Euler(rot), scale);
}

// Normalising the columns strips the scale. A quaternion cannot hold a reflection, so callers must
// pass a matrix with a positive determinant.
core::Quat RotationOf(const core::Mat4& m) {
    core::Mat3 r(m);
    for (int i = 0; i < 3; ++i)
        r[i] = glm::normalize(r[i]);
    return glm::normalize(glm::quat_cast(r));
}

class Assembler {
public:
    Assembler(ModelLibrary& library, AssembledModel& out)
        : library_(library)
        , palette_(library.GetPalette())
        , out_(out) {}

    // The document's shading is the default for its own parts; an include starts from flat again
    // and does not inherit it. Occlusion settings take effect only in the top document.
    void Document(const Json& root, const Context& context, bool top) {
        JsonFields fields(root);
        float shading = 0.0f;
        if (const Json* v = fields.Optional("shading")) shading = ReadShading(*v);
        if (const Json* v = fields.Optional("occlusion")) {
            if (top) ReadOcclusion(*v);
        }
        for (const Json& part : fields.Required("parts").Items())
            Part(part, context, shading);
        if (const Json* list = fields.Optional("attachments"))
            for (const Json& a : list->Items())
                Attachment(a, context);
        fields.Finish();
    }

private:
    void ReadOcclusion(const Json& value) {
        if (value.GetKind() == Json::Kind::Bool) {
            out_.occlude = value.Bool();
            return;
        }
        JsonFields fields(value);
        out_.occlusion.samples = static_cast<int>(fields.Range("samples", out_.occlusion.samples, 1, 1024));
        // Zero stands for no distance given; FinishModel then measures one from the model.
        out_.occlusion.distance = static_cast<float>(fields.Range("distance", 0.0, 0.0, 1e6));
        out_.occlusion.seed = static_cast<uint64_t>(fields.Range("seed", 1, 0, 1e9));
        out_.detail = static_cast<float>(fields.Range("detail", 0.0, 0.0, 1e6));
        strength_ = static_cast<float>(fields.Range("strength", 1.0, 0.0, 1.0));
        fields.Finish();
    }

    // Each map is applied once, to the result of the one before: red to blue in the inner include
    // and blue to gold in the outer one gives gold. A single map can therefore exchange two
    // colours.
    std::string Recolor(std::string name, const Context& context) {
        for (const auto* map : context.recolors) {
            auto it = map->find(name);
            if (it != map->end()) name = it->second;
        }
        return name;
    }

    void Part(const Json& part, const Context& context, float defaultShading) {
        JsonFields fields(part);
        fields.Optional("name");
        core::Mat4 placement = ReadPlacement(fields);
        bool mirror = fields.Bool("mirror", false);
        const Json* include = fields.Optional("include");
        const ShapeKind* kind = nullptr;
        for (const ShapeKind& k : ShapeKinds()) {
            if (!fields.Optional(k.key)) continue;
            if (kind || include)
                part.Fail(fmt::format("a part is one shape, but this has '{}' as well", k.key));
            kind = &k;
        }
        if (include) {
            IncludePart(*include, fields, context, placement, mirror);
            fields.Finish();
            return;
        }
        if (!kind) part.Fail("a part needs one of loft, lathe, extrude, box, cylinder or include");

        ShadeStyle style;
        style.hardAngleDegrees = defaultShading;
        if (const Json* v = fields.Optional("shading")) style.hardAngleDegrees = ReadShading(*v);
        const Json& color = fields.Required("color");
        style.color = palette_.Resolve(Recolor(color.String(), context), color);
        std::string material = fields.String("material", "lit");
        auto found = std::find(std::begin(kMaterialNames), std::end(kMaterialNames), material);
        if (found == std::end(kMaterialNames))
            fields.Required("material").Fail(fmt::format("no material '{}' (lit, glow)", material));
        style.material = static_cast<uint16_t>(found - std::begin(kMaterialNames));
        // Lit parts default to full occlusion and glowing ones to none. The model's strength
        // scales the part's own value: 0.5 in a model of strength 0.5 leaves 0.25.
        style.occlusionStrength =
            static_cast<float>(fields.Range("occlusion", style.material == 0 ? 1.0 : 0.0, 0.0, 1.0)) *
            strength_;
        fields.Finish();

        Shape shape = kind->read(*part.Find(kind->key));
        shape.Transform(placement);
        // Mirroring after the placement makes the plane x = 0 of this document, so a part placed
        // at x = 2 gets its twin at -2. The context's matrix then carries both into the including
        // model.
        if (mirror) shape.AddMirrorX();
        shape.Transform(context.matrix);
        out_.surface.Append(Shade(shape, style));
    }

    void IncludePart(const Json& include, JsonFields& fields, const Context& context,
                     const core::Mat4& placement, bool mirror) {
        std::map<std::string, std::string>& recolor = recolorMaps_.emplace_back();
        if (const Json* swaps = fields.Optional("recolor")) {
            for (const auto& [from, to] : swaps->Members()) {
                // The resolved colour is dropped: the call puts the target name to the palette at
                // the swap itself, even if no part uses it.
                palette_.Resolve(to.String(), to);
                recolor[from] = to.String();
            }
        }
        const std::string& path = include.String();
        // Just the chain of open includes is searched, so a sub-part may be used many times side
        // by side. The top model counts towards the depth limit, which allows a chain of 16
        // documents.
        if (std::find(context.stack.begin(), context.stack.end(), path) != context.stack.end())
            include.Fail(fmt::format("'{}' includes itself", path));
        if (context.stack.size() >= kMaxIncludeDepth) include.Fail("sub-parts nested too deeply");
        const Json* document = library_.Find(path);
        if (!document) include.Fail(fmt::format("no model '{}' below {}/", path, kModelRoot));
        Context inner = context;
        inner.stack.push_back(path);
        inner.recolors.insert(inner.recolors.begin(), &recolor);
        inner.matrix = context.matrix * placement;
        Document(*document, inner, false);
        if (mirror) {
            // The same order as for a single shape: placed first, then mirrored in this document's
            // space, then moved by the context.
            inner.matrix = context.matrix * kMirrorX * placement;
            inner.mirrorCopy = true;
            Document(*document, inner, false);
        }
    }

    void Attachment(const Json& value, const Context& context) {
        JsonFields fields(value);
        std::string name = fields.String("name");
        std::string mirrorName = fields.String("mirror", "");
        core::Vec3 pos(0.0f), rot(0.0f);
        if (const Json* v = fields.Optional("pos")) pos = ReadVec3(*v);
        if (const Json* v = fields.Optional("rot")) rot = ReadVec3(*v);
        fields.Finish();
        core::Quat local = core::Euler(rot);
        auto emit = [&](const std::string& label, const core::Mat4& m) {
            // A reflecting matrix is first multiplied by the mirror to make it a proper rotation,
            // and Mirrored then carries the turn back across x. The attachment's y and z axes end
            // up where the matrix sends them and its x axis is reversed, so the result is still a
            // rotation. A turn of 90 degrees about y becomes one of -90.
            core::Quat rotation = glm::determinant(core::Mat3(m)) < 0.0f
                                      ? Mirrored(RotationOf(kMirrorX * m) * local)
                                      : RotationOf(m) * local;
            out_.attachments.push_back({label, core::Vec3(m * core::Vec4(pos, 1.0f)), rotation});
        };
        if (context.mirrorCopy) {
            if (!mirrorName.empty()) emit(mirrorName, context.matrix);
            return;
        }
        emit(name, context.matrix);
        if (!mirrorName.empty()) emit(mirrorName, kMirrorX * context.matrix);
    }

    // The turn seen in a mirror across x: the axis's x part stays, the rest flips.
    static core::Quat Mirrored(const core::Quat& q) { return core::Quat(q.w, q.x, -q.y, -q.z); }

    ModelLibrary& library_;
    const Palette& palette_;
    AssembledModel& out_;
    float strength_ = 1.0f;
    // A list, so the contexts pointing into it stay valid as it grows.
    std::list<std::map<std::string, std::string>> recolorMaps_;
};

} // namespace

AssembledModel AssembleModel(ModelLibrary& library, const std::string& path) {
    AssembledModel out;
    Assembler assembler(library, out);
    Context context;
    context.stack.push_back(path);
    assembler.Document(library.Get(path), context, true);
    if (out.surface.TriangleCount() == 0) library.Get(path).Fail("the model has no triangles");
    return out;
}

} // namespace bake::models
