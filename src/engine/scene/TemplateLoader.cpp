/*
 * Builds a detached object tree from JSON and wraps it in a Template. Text is parsed first, then
 * ReadObject walks the objects recursively and ReadComponents fills each one's components. Both
 * record problems in a shared TemplateReadContext and carry on, so one load can report many
 * mistakes. The context also gathers links, which run once the whole tree exists. Only after that
 * is it decided whether a template comes out.
 */
#include "engine/scene/TemplateLoader.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"

#include <fmt/format.h>

namespace engine {
namespace {

core::Ref<SceneObject> ReadObject(const core::Json& json, const std::string& path,
                                  TemplateReadContext& context);

void ReadComponents(SceneObject& object, const core::Json& list, const std::string& path,
                    TemplateReadContext& context) {
    for (size_t i = 0; i < list.Size(); ++i) {
        const core::Json& item = list.At(i);
        const std::string itemPath = fmt::format("{}[{}]", path, i);
        if (!item.IsObject()) {
            context.Error(itemPath, "a component is an object");
            continue;
        }
        FieldReader fields(item, itemPath, context);
        std::string type;
        if (!fields.Read("type", type)) {
            // Only a missing key gets this message; either way the component is skipped and the
            // loop goes on, so later entries are still checked.
            if (!item.Has("type")) context.Error(itemPath, "a component needs a \"type\"");
            continue;
        }
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) {
            fields.Error("type", fmt::format("unknown component type '{}'", type));
            continue;
        }
        // The component gets its enabled flag and its fields before it is attached. ReportUnknown
        // has to come after load, because only then have the keys this component type knows been
        // asked for.
        core::Ref<Component> component = entry->make();
        bool enabled = true;
        fields.Read("enabled", enabled);
        component->SetEnabled(enabled);
        entry->load(*component, fields);
        fields.ReportUnknown();
        object.Attach(component);
    }
}

core::Ref<SceneObject> ReadObject(const core::Json& json, const std::string& path,
                                  TemplateReadContext& context) {
    if (!json.IsObject()) {
        context.Error(path, fmt::format("expected an object, found {}", json.KindName()));
        // The empty result tells the caller to leave this object out; at the root it makes the
        // whole load fail.
        return {};
    }
    FieldReader fields(json, path, context);
    std::string name = "Object";
    fields.Read("name", name);
    core::Ref<SceneObject> object = SceneObject::CreateDetached(name);
    int layer = 0;
    if (fields.Read("layer", layer)) {
        // kLayerCount itself is already out of range. A bad layer leaves the object on its default
        // one, and reading continues to find further errors.
        if (layer < 0 || layer >= SceneObject::kLayerCount)
            fields.Error("layer", fmt::format("{} is outside 0 to {}", layer, SceneObject::kLayerCount - 1));
        else
            object->SetLayer(layer);
    }
    bool active = true;
    fields.Read("active", active);
    object->SetActive(active);
    core::Vec3 position(0.0f);
    if (fields.Read("pos", position)) object->SetLocalPosition(position);
    core::Quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (fields.Read("rot", rotation)) object->SetLocalRotation(rotation);
    // A single number scales all three axes, so 2 becomes (2, 2, 2). Skip accounts for the key,
    // since it is read here without going through fields.
    if (const core::Json* scale = json.Find("scale"); scale && scale->IsNumber()) {
        fields.Skip("scale");
        object->SetLocalScale(core::Vec3(scale->AsFloat()));
    } else {
        core::Vec3 s(1.0f);
        if (fields.Read("scale", s)) object->SetLocalScale(s);
    }
    if (const core::Json* list = json.Find("components")) {
        fields.Skip("components");
        if (list->IsArray())
            ReadComponents(*object, *list, path + ".components", context);
        else
            fields.Error("components", "expected an array");
    }
    if (const core::Json* list = json.Find("children")) {
        fields.Skip("children");
        if (!list->IsArray()) fields.Error("children", "expected an array");
        // The array test is repeated in the loop condition so that a value of the wrong kind,
        // already reported above, gives no iterations.
        for (size_t i = 0; list->IsArray() && i < list->Size(); ++i) {
            core::Ref<SceneObject> child =
                ReadObject(list->At(i), fmt::format("{}.children[{}]", path, i), context);
            // A child that could not be read is null and is left out; its error is already in the
            // context. Passing false keeps the local transform just read from the file.
            if (child) child->SetParent(object.Get(), false);
        }
    }
    fields.ReportUnknown();
    return object;
}

} // namespace

core::Ref<Template> TemplateLoader::LoadText(std::string_view text, std::string_view fileName) const {
    core::JsonError error;
    core::Json json = core::ParseJson(text, &error);
    if (error.Failed()) {
        core::Log::Error("{}: {}", fileName, error.Text());
        return {};
    }
    return Load(json, fileName);
}

core::Ref<Template> TemplateLoader::Load(const core::Json& json, std::string_view fileName) const {
    std::vector<std::string> errors;
    core::Ref<Template> result = Load(json, fileName, errors);
    for (const std::string& e : errors)
        core::Log::Error(e);
    return result;
}

core::Ref<Template> TemplateLoader::Load(const core::Json& json, std::string_view fileName,
                                         std::vector<std::string>& errors) const {
    TemplateReadContext context;
    context.fileName = std::string(fileName);
    context.resources = resources_;
    core::Ref<SceneObject> root = ReadObject(json, "$", context);
    // Links wait until the tree is complete, so they can reach objects that come later in the file
    // than the place that names them. They run even when reading found errors, and the error list
    // is taken only afterwards, so it includes what they add to the context.
    if (root)
        for (auto& link : context.links)
            link(*root);
    errors = std::move(context.errors);
    if (!root || !errors.empty()) return {};
    // The root was created detached and has no parent, so FromObject takes it over without a copy.
    core::Ref<Template> result = Template::FromObject(root);
    result->SetPath(std::string(fileName));
    return result;
}

void TemplateLoader::RegisterWith(Resources& resources) {
    // Templates name materials by path, so whoever reads templates reads those too.
    if (!resources.HasLoader<Material>()) RegisterMaterialLoader(resources);
    // The loader holds resources by reference, so that object must outlive the registration. A new
    // TemplateLoader is made for each file, so no state passes from one to the next.
    resources.RegisterLoader<Template>({"template"}, [&resources](AssetFile& file) {
        return TemplateLoader(&resources).LoadText(file.Text(), file.path);
    });
}

} // namespace engine
