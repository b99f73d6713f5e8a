/*
 * Turns one parsed entity source into a simulation tree and a scene tree by walking its parts
 * twice. The first walk numbers parts and components and fills the name tables. The second counts
 * again with its own counters while it writes both trees and looks names up in those tables. Both
 * walks must therefore count in the same order: a part, then its components, then its children.
 * Names of other entities, templates and models are not looked up here but collected with their
 * places, for a check that knows all the sources.
 */
#include "baker/entities/EntityGenerator.h"

#include "baker/entities/BoosterCheck.h"
#include "baker/entities/CoreJson.h"
#include "baker/entities/ViewNames.h"
#include "baker/framework/JsonFields.h"

#include <fmt/format.h>
#include <map>

namespace bake::entities {

namespace {

// View fields that name another template.
constexpr const char* kTemplateFields[] = {"_shotModel", "_rayObject", "_glowRayObject"};
// Simulation fields that name another entity to spawn.
constexpr const char* kEntityFields[] = {"sObj"};
constexpr const char* kModelFolder = "models/";

// The highest difficulty tier a level plays at; health grows by its scale per tier.
constexpr int kTopTier = 4;

// Health that is negative at some tier makes an enemy that dies of its first graze, or
// never counts as destroyed.
void CheckHealth(const Json& hp) {
    if (hp.IsNumber()) {
        if (hp.Number() < 0.0) hp.Fail(fmt::format("maxHP {} is negative", hp.Number()));
        return;
    }
    if (!hp.IsObject()) hp.Fail("maxHP is a number or {\"v\": value, \"s\": scale per tier}");
    const Json* value = hp.Find("v");
    const Json* scale = hp.Find("s");
    // A missing member counts as 0. A negative v therefore proves that value is set, and a sum
    // that falls below 0 from a v that is not negative proves that scale is set, so both pointers
    // can be used for the failure.
    const double v = value ? value->Number() : 0.0;
    const double s = scale ? scale->Number() : 0.0;
    if (v < 0.0) value->Fail(fmt::format("maxHP {} is negative", v));
    // Tier 1 has the plain value and tier 4 adds the scale three times: v 100 with s -40 ends at
    // -20 and fails, with s -30 it ends at 10 and passes. Health changes linearly, so testing both
    // ends covers the tiers between.
    if (v + s * (kTopTier - 1) < 0.0)
        scale->Fail(fmt::format("maxHP falls to {} at tier {}", v + s * (kTopTier - 1), kTopTier));
}

// Source names and the ids given to them, filled by IdAssigner and read by Generator. Parts and
// components have separate tables, so "#gun" and "$gun" can exist side by side.
struct Names {
    std::map<std::string, int> objects;
    std::map<std::string, int> components;
};

// First walk: every object and component gets its id, in depth-first order, so that
// a name used before its owner is reached still resolves.
class IdAssigner {
public:
    explicit IdAssigner(Names& names)
        : names_(names) {}

    void Object(const Json& object, bool isRoot) {
        // The root is 0 and uses up no number, so the first child is 1. Generator::Object repeats
        // this line; a change to one needs the same change in the other.
        const int puid = isRoot ? 0 : nextObject_++;
        // Ids 0 to 255 pass: the root and up to 255 further parts.
        if (puid > kMaxObjectPuid)
            object.Fail(fmt::format("more than {} parts in one entity", kMaxObjectPuid));
        if (const Json* name = object.Find("name"); name && name->IsString()) {
            if (!names_.objects.emplace(name->String(), puid).second)
                name->Fail("another part of this entity has the name '" + name->String() + "'");
        }
        if (const Json* comps = object.Find("comp"); comps && comps->IsArray()) {
            for (const Json& comp : comps->Items()) {
                // Counted whether it has a name or not, because the second walk counts it too. The
                // numbers run on through the whole entity instead of starting again in each part.
                const int id = nextComponent_++;
                const Json* name = comp.IsObject() ? comp.Find("$") : nullptr;
                if (name && !names_.components.emplace(name->String(), id).second)
                    name->Fail("another component of this entity has the name '" + name->String() + "'");
            }
        }
        if (const Json* childs = object.Find("childs"); childs && childs->IsArray()) {
            for (const Json& child : childs->Items())
                Object(child, false);
        }
    }

private:
    Names& names_;
    int nextObject_ = 1;
    int nextComponent_ = 1;
};

const char* KindWord(Reference::Kind kind) {
    switch (kind) {
    case Reference::Kind::Entity:
        return "entity";
    case Reference::Kind::Template:
        return "template";
    case Reference::Kind::Model:
        return "model";
    }
    return "";
}

// Second walk, in the same order: writes both twins side by side.
class Generator {
public:
    explicit Generator(const Names& names)
        : names_(names) {}

    // flags and id must be set before Object is called on the root, which writes them into the
    // scene; references is complete when that call returns.
    int flags = 0;
    std::string id;
    std::vector<Reference> references;

    // Writes one part into both trees and calls itself for the children; the two output values are
    // replaced by new objects.
    void Object(const Json& source, bool isRoot, core::Json& simulation, core::Json& scene) {
        JsonFields fields(source);
        const int puid = isRoot ? 0 : nextObject_++;
        // The fallback name goes into the output but not into the name tables, so a part without a
        // name cannot be referred to.
        const std::string name = fields.String("name", isRoot ? "root" : "part");
        // Part turret with number 2 becomes "2#turret", the form that View writes after a "#" when
        // a view points at this part.
        const std::string partName = fmt::format("{}#{}", puid, name);
        simulation = core::Json::NewObject();
        scene = core::Json::NewObject();
        simulation.Set("puid", puid);
        simulation.Set("name", partName);
        scene.Set("name", partName);
        for (const char* key : {"pos", "rot"}) {
            if (const Json* v = fields.Optional(key)) {
                // The simulation keeps the text "0;1.5;0", while the scene gets the array [0, 1.5,
                // 0].
                simulation.Set(key, v->String());
                scene.Set(key, VectorArray(*v));
            }
        }
        if (const Json* colliders = fields.Optional("colliders")) {
            colliders->Items();
            simulation.Set("colliders", ToCoreJson(*colliders));
        }

        core::Json simComps = core::Json::NewArray();
        core::Json views = core::Json::NewArray();
        // The entity's own data is a scene component of the root alone, placed ahead of the
        // component views.
        if (isRoot) {
            core::Json data = core::Json::NewObject();
            data.Set("type", "EntityData");
            data.Set("_id", id);
            data.Set("_flags", flags);
            views.Push(data);
        }
        // The first walk passes over a part that has no "comp"; here the list is required.
        for (const Json& comp : fields.Required("comp").Items())
            Component(comp, simComps, views);
        // Views listed on the part itself belong to no component: they are copied as they stand,
        // without a "_puid".
        if (const Json* extra = fields.Optional("view")) {
            for (const Json& view : extra->Items()) {
                JsonFields viewFields(view);
                viewFields.String("type");
                views.Push(ToCoreJson(view));
            }
        }
        simulation.Set("comp", simComps);
        if (!views.Empty()) scene.Set("components", views);

        core::Json sceneChildren = core::Json::NewArray();
        if (const Json* model = fields.Optional("model")) {
            // The mesh child exists only in the scene, ahead of the real children, and takes no
            // number from nextObject_, so the ids still match those of the first walk.
            sceneChildren.Push(
                ModelChild(*model, fields.Number("modelScale", 1.0), fields.Optional("modelRot")));
        } else {
            // Without a model the two values have no use, but the fields are still asked for
            // before Finish.
            fields.Optional("modelScale");
            fields.Optional("modelRot");
        }
        if (const Json* childs = fields.Optional("childs")) {
            core::Json simChildren = core::Json::NewArray();
            for (const Json& child : childs->Items()) {
                core::Json simChild, sceneChild;
                // A child is filled in both trees before it is pushed, so the real children have
                // the same order in both lists.
                Object(child, false, simChild, sceneChild);
                simChildren.Push(simChild);
                sceneChildren.Push(sceneChild);
            }
            simulation.Set("childs", simChildren);
        }
        if (!sceneChildren.Empty()) scene.Set("children", sceneChildren);
        fields.Finish();
    }

private:
    // Writes the simulation half from the component's own members and passes its view block to
    // View with the same puid, which ties the two halves together.
    void Component(const Json& comp, core::Json& simComps, core::Json& views) {
        const int puid = nextComponent_++;
        if (!comp.IsObject()) comp.Fail("a component is an object");
        const Json* typeValue = comp.Find("_type");
        if (!typeValue) comp.Fail("a component needs its \"_type\"");
        const int type = typeValue->Integer();
        // A number written by hand could differ from the counter, and names resolve to the
        // counter's numbers.
        if (const Json* given = comp.Find("_puid"))
            given->Fail("part ids are given by the baker: name the component with \"$\"");
        CheckBoosterTypes(comp);
        if (const Json* hp = comp.Find("maxHP")) CheckHealth(*hp);

        core::Json out = core::Json::NewObject();
        out.Set("_type", type);
        out.Set("_puid", puid);
        const Json* view = nullptr;
        for (const auto& [key, member] : comp.Members()) {
            // The type is already written, and "$" serves the name table alone.
            if (key == "_type" || key == "$") continue;
            // Held back from Resolve, which would turn a "#name" into a bare number; View needs it
            // in the scene's form.
            if (key == "view") {
                view = &member;
                continue;
            }
            out.Set(key, Resolve(member));
            for (const char* field : kEntityFields)
                if (key == field) Refer(Reference::Kind::Entity, member);
        }
        simComps.Push(out);

        if (IsEmitter(type)) {
            // A beam draws lines, not shots.
            const Json* shot = view && view->IsObject() ? view->Find("_shotModel") : nullptr;
            // A view given as a mere type name holds no "_shotModel", so an emitter that fires
            // shots needs the object form.
            if (!shot && !IsBeam(type)) comp.Fail("an emitter's view needs a \"_shotModel\"");
            if (IsBeam(type) && !view->Find("_rayObject"))
                comp.Fail("a ray emitter's view needs a \"_rayObject\"");
            if (IsBeam(type) && !IsPulseLaser(type) && !view->Find("_glowRayObject"))
                comp.Fail("a ray emitter's view needs a \"_glowRayObject\"");
        }
        // NeedsView covers components that were given no view block; View then receives null and
        // works from the default type.
        if (view || NeedsView(type)) views.Push(View(view, type, puid, comp));
    }

    // The view of one component: the source's view block, its type taken from the
    // component's type when left out, and the component's id.
    core::Json View(const Json* view, int type, int puid, const Json& comp) {
        // The default stands when there is no view block or the block has no "type"; a type named
        // in the source replaces it. An empty result fails below, so each view written has a type.
        std::string viewType(DefaultViewType(type));
        if (view && view->IsString())
            viewType = view->String();
        else if (view && !view->IsObject())
            view->Fail("a view is an object, or the name of its type");
        else if (view && view->Find("type"))
            viewType = view->Find("type")->String();
        if (viewType.empty())
            comp.Fail(fmt::format("component type {} has no view of its own: name one", type));

        core::Json out = core::Json::NewObject();
        out.Set("type", viewType);
        out.Set("_puid", puid);
        if (view && view->IsObject()) {
            for (const auto& [key, member] : view->Members()) {
                if (key == "type") continue;
                if (key == "_puid") member.Fail("part ids are given by the baker");
                // "#name" names a part of this entity: the scene calls it "<id>#name".
                if (member.IsString() && member.String().size() > 1 && member.String()[0] == '#') {
                    const std::string part = member.String().substr(1);
                    auto it = names_.objects.find(part);
                    if (it == names_.objects.end())
                        member.Fail(fmt::format("no part named '{}' in this entity", part));
                    // With turret numbered 2, "#turret" becomes "#2#turret" here, where the
                    // simulation would get the number 2.
                    out.Set(key, fmt::format("#{}#{}", it->second, part));
                    continue;
                }
                out.Set(key, ToCoreJson(member));
                // The name is written unchanged above; this notes it for the later check.
                for (const char* field : kTemplateFields)
                    if (key == field) Refer(Reference::Kind::Template, member);
            }
        }
        return out;
    }

    // Meshes hang on a child numbered 0, so the part keeps scale 1 as the simulation does.
    core::Json ModelChild(const Json& model, double scale, const Json* rot) {
        Refer(Reference::Kind::Model, model);
        core::Json child = core::Json::NewObject();
        child.Set("name", "0#model");
        if (rot) child.Set("rot", VectorArray(*rot));
        if (scale != 1.0) child.Set("scale", scale);
        core::Json filter = core::Json::NewObject();
        filter.Set("type", "MeshFilter");
        // Model "tank" is written as "models/tank", while the reference keeps the bare "tank", the
        // form the content index uses as its key.
        filter.Set("mesh", kModelFolder + model.String());
        core::Json renderer = core::Json::NewObject();
        renderer.Set("type", "MeshRenderer");
        core::Json components = core::Json::NewArray();
        components.Push(filter);
        components.Push(renderer);
        child.Set("components", components);
        return child;
    }

    // A simulation value with every "$name" and "#name" replaced by its id.
    core::Json Resolve(const Json& value) {
        if (value.IsString()) {
            const std::string& text = value.String();
            // A lone "$" or "#" is ordinary text, hence the length test.
            if (text.size() > 1 && (text[0] == '$' || text[0] == '#')) {
                const bool component = text[0] == '$';
                const auto& table = component ? names_.components : names_.objects;
                auto it = table.find(text.substr(1));
                if (it == table.end())
                    value.Fail(fmt::format("no {} named '{}' in this entity",
                                           component ? "component" : "part", text.substr(1)));
                // An integer, not text: "$gun" with id 3 becomes 3.
                return core::Json(it->second);
            }
            return core::Json(text);
        }
        if (value.IsArray()) {
            core::Json array = core::Json::NewArray(value.Items().size());
            for (const Json& item : value.Items())
                array.Push(Resolve(item));
            return array;
        }
        if (value.IsObject()) {
            core::Json object = core::Json::NewObject(value.Members().size());
            // Values are resolved at any depth; keys stay as they are.
            for (const auto& [key, member] : value.Members())
                object.Set(key, Resolve(member));
            return object;
        }
        return ToCoreJson(value);
    }

    // Notes the name and its place without looking it up, since one source cannot tell what the
    // others define.
    void Refer(Reference::Kind kind, const Json& value) {
        if (!value.IsString()) value.Fail(std::string("expected the name of a ") + KindWord(kind));
        references.push_back({kind, value.String(), value.File() + ":" + value.Place()});
    }

    const Names& names_;
    int nextObject_ = 1;
    int nextComponent_ = 1;
};

} // namespace

GeneratedEntity GenerateEntity(const Json& source, const std::string& id) {
    JsonFields fields(source);
    const Json& root = fields.Required("root");
    fields.Optional("place"); // placement defaults, read by the levels
    Names names;
    // The assigner and its counters end with this line; the filled tables stay in names, and the
    // generator starts counting from 1 again.
    IdAssigner(names).Object(root, true);

    Generator generator(names);
    generator.flags = fields.Integer("flags", 0);
    generator.id = id;
    fields.Finish();
    GeneratedEntity result;
    core::Json simRoot, sceneRoot;
    generator.Object(root, true, simRoot, sceneRoot);
    core::Json head = core::Json::NewObject();
    // The same flags also stand in the scene, in the root's EntityData.
    head.Set("flags", generator.flags);
    result.simulation = core::Json::NewObject();
    result.simulation.Set("head", head);
    result.simulation.Set("root", simRoot);
    result.scene = sceneRoot;
    // Moved out only after the walk, which fills the list.
    result.references = std::move(generator.references);
    return result;
}

std::string EntityIdOf(const std::string& file) {
    // Without a slash rfind returns npos, and npos + 1 is 0, so the whole name is kept.
    std::string name = file.substr(file.rfind('/') + 1);
    // Drops the five characters of ".json", which the name must have; inner dots stay, as in
    // "enemy.plane.stinger".
    return name.substr(0, name.size() - 5);
}

} // namespace bake::entities
