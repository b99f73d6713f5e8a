/*
 * Checks the shape of a scene template and gathers the names of the assets and templates it refers
 * to. CheckObject handles one object and its components, then calls itself for the children,
 * adding to one shared list. Whether a referenced asset exists is not tested here; each reference
 * carries the file and place it came from, so that a message can point there.
 */
#include "baker/scenes/TemplateCheck.h"

#include "baker/framework/JsonFields.h"

#include <fmt/format.h>

namespace bake::scenes {

namespace {

constexpr int kLayerCount = 32;
constexpr const char* kModelPrefix = "models/";
constexpr const char* kTerrainPrefix = "terrain/";
constexpr const char* kMaterialPrefix = "materials/";
// Component fields that name another template.
constexpr const char* kTemplateFields[] = {"_shotModel", "_rayObject", "_glowRayObject", "template"};

// A single number is accepted in place of three, matching the preview, which spreads it over all
// axes.
void CheckVector(const Json& value) {
    if (value.IsNumber()) return;
    if (!value.IsArray() || value.Items().size() != 3) value.Fail("expected three numbers");
    for (const Json& c : value.Items())
        c.Number();
}

void CheckObject(const Json& object, std::vector<TemplateReference>& refs) {
    JsonFields fields(object);
    fields.String("name", "");
    fields.Range("layer", 0, 0, kLayerCount - 1);
    fields.Bool("active", true);
    for (const char* key : {"pos", "rot", "scale"})
        if (const Json* v = fields.Optional(key)) CheckVector(*v);
    if (const Json* components = fields.Optional("components")) {
        for (const Json& component : components->Items()) {
            if (!component.IsObject()) component.Fail("a component is an object");
            const Json* type = component.Find("type");
            // The code below relies on Fail not returning, since it uses `type` without another
            // test.
            if (!type) component.Fail("a component needs a \"type\"");
            type->String();
            // Component fields not named in this loop pass through unchecked.
            for (const auto& [key, value] : component.Members()) {
                if (key == "mesh") {
                    const std::string& path = value.String();
                    const std::string where = value.File() + ":" + value.Place();
                    if (path.rfind(kTerrainPrefix, 0) == 0) {
                        // "terrain/coast/chunk_3": a chunk of a terrain bakes beside its index.
                        const std::string rest = path.substr(std::string(kTerrainPrefix).size());
                        // For "terrain/coast/chunk_3" the rest is "coast/chunk_3" and the slash is
                        // at 5, so the reference names just "coast". What follows "chunk_" is not
                        // checked.
                        const size_t slash = rest.find('/');
                        if (slash == std::string::npos || rest.compare(slash + 1, 6, "chunk_") != 0)
                            value.Fail("a terrain mesh is terrain/<name>/chunk_<n>");
                        refs.push_back({true, true, rest.substr(0, slash), where});
                        continue;
                    }
                    // The prefix is cut off for the reference: "models/player.plane.falcon" is
                    // listed as "player.plane.falcon".
                    if (path.rfind(kModelPrefix, 0) != 0) value.Fail("a mesh lies below models/ or terrain/");
                    refs.push_back({true, false, path.substr(std::string(kModelPrefix).size()), where});
                }
                // Materials are named by path, alone or in a renderer's list.
                auto material = [&refs](const Json& path) {
                    const std::string& text = path.String();
                    if (text.rfind(kMaterialPrefix, 0) != 0) path.Fail("a material lies below materials/");
                    TemplateReference ref{false, false, text.substr(std::string(kMaterialPrefix).size()),
                                          path.File() + ":" + path.Place()};
                    ref.material = true;
                    refs.push_back(std::move(ref));
                };
                // Only an AudioSource's clip counts as a sound; a field of that name in another
                // component is ignored.
                if (key == "clip" && type->String() == "AudioSource") {
                    TemplateReference ref{false, false, value.String(), value.File() + ":" + value.Place()};
                    ref.sound = true;
                    refs.push_back(std::move(ref));
                }
                if (key == "_meshMat") material(value);
                // A "materials" value that is not an array is passed over without complaint.
                if (key == "materials" && value.IsArray())
                    for (const Json& item : value.Items())
                        material(item);
                // These names are listed as written, with no prefix demanded or removed.
                for (const char* field : kTemplateFields)
                    if (key == field)
                        refs.push_back({false, false, value.String(), value.File() + ":" + value.Place()});
            }
        }
    }
    if (const Json* children = fields.Optional("children"))
        for (const Json& child : children->Items())
            CheckObject(child, refs);
    // Finish comes last, when every key an object may have has been asked for.
    fields.Finish();
}

} // namespace

// References come in document order, an object's own before its children's, and an asset used
// twice is listed twice.
std::vector<TemplateReference> CheckTemplate(const Json& root) {
    std::vector<TemplateReference> refs;
    CheckObject(root, refs);
    return refs;
}

} // namespace bake::scenes
