/*
 * Walks the simulation and scene templates of an entity side by side, part by part from the root,
 * and collects a message for each disagreement instead of stopping at the first. At each part it
 * compares the name's id and the rest pose, then components against views, and then recurses into
 * the children. Children are paired by position, so their order matters as well as their number.
 * The faults gather in one list shared by the whole recursion.
 */
#include "baker/entities/TwinCheck.h"

#include "baker/entities/ViewNames.h"
#include "core/math/VectorText.h"

#include <charconv>
#include <fmt/format.h>
#include <map>

namespace bake::entities {

namespace {

// The part id at the start of a scene object's name, or -1 for a name without one.
int PartIdOf(std::string_view name) {
    // Digits must fill everything before the '#': "12#Wing" gives 12, while "#Wing", "12a#Wing"
    // and a number too large for int give -1.
    const size_t hash = name.find('#');
    if (hash == std::string_view::npos || hash == 0) return -1;
    int id = -1;
    auto r = std::from_chars(name.data(), name.data() + hash, id);
    return r.ec == std::errc() && r.ptr == name.data() + hash ? id : -1;
}

core::Vec3 SimVector(const core::Json& object, std::string_view key) {
    // Text that does not parse reads as zero, so it matches a scene vector of zeros and raises no
    // fault.
    return core::ParseVec3(object.Get(key).AsString()).value_or(core::Vec3(0.0f));
}

core::Vec3 SceneVector(const core::Json& object, std::string_view key) {
    const core::Json v = object.Get(key);
    if (v.Size() != 3) return core::Vec3(0.0f);
    return core::Vec3(v.At(0).AsFloat(), v.At(1).AsFloat(), v.At(2).AsFloat());
}

class Checker {
public:
    std::vector<std::string> faults;

    void Object(const core::Json& sim, const core::Json& scene, const std::string& place) {
        const int puid = sim.Get("puid").AsInt();
        const std::string sceneName(scene.Get("name").AsString());
        if (PartIdOf(sceneName) != puid)
            Fault(place, fmt::format("part {} is '{}' in the scene template", puid, sceneName));
        for (const char* key : {"pos", "rot"})
            if (SimVector(sim, key) != SceneVector(scene, key))
                Fault(place, fmt::format("part {} has another \"{}\" in the scene template", puid, key));

        std::map<int, int> components; // part id -> type
        for (const core::Json& comp : sim.Get("comp").Items())
            components[comp.Get("_puid").AsInt()] = comp.Get("_type").AsInt();
        std::map<int, int> views;
        for (const core::Json& view : scene.Get("components").Items()) {
            if (!view.Has("_puid")) continue;
            const int id = view.Get("_puid").AsInt();
            if (!components.count(id))
                Fault(place, fmt::format("view '{}' of part {} names component {}, which that part lacks",
                                         view.Get("type").AsString(), puid, id));
            ++views[id];
        }
        for (const auto& [id, type] : components) {
            // This count must come before the views[id] below, which inserts a zero entry for a
            // missing id.
            if (NeedsView(type) && !views.count(id))
                Fault(place, fmt::format("component {} (type {}) of part {} has no view", id, type, puid));
            if (views[id] > 1) Fault(place, fmt::format("component {} of part {} has two views", id, puid));
        }

        // Scene children numbered 0 are decoration; the rest must pair with the simulation's.
        std::vector<core::Json> numbered;
        // A child without a readable number yields -1 and is kept, so it still takes a place in
        // the pairing and shows up as a fault.
        for (const core::Json& child : scene.Get("children").Items())
            if (PartIdOf(child.Get("name").AsString()) != 0) numbered.push_back(child);
        const auto simChildren = sim.Get("childs").Items();
        if (numbered.size() != simChildren.size()) {
            Fault(place, fmt::format("part {} has {} numbered children in the scene template and {} in the "
                                     "simulation's",
                                     puid, numbered.size(), simChildren.size()));
            // With unequal counts the pairing by index would compare unrelated parts, so this
            // branch ends here; its siblings are still checked.
            return;
        }
        for (size_t i = 0; i < numbered.size(); ++i)
            Object(simChildren[i], numbered[i], fmt::format("{}.childs[{}]", place, i));
    }

private:
    void Fault(const std::string& place, std::string message) { faults.push_back(place + ": " + message); }
};

} // namespace

std::vector<std::string> CheckTwins(const core::Json& simulation, const core::Json& scene) {
    Checker checker;
    checker.Object(simulation.Get("root"), scene, "root");
    return checker.faults;
}

} // namespace bake::entities
