/*
 * Fills a scope template with generated icons and route dots and returns it as JSON text. Both
 * input texts are parsed, then each icon place becomes an adjusted clone of the icon template, and
 * each pair of neighbouring icons becomes a run of cloned dots. The finished lists replace the
 * children of the scope's "Icons" and "Route" objects, so the prototypes must be cloned before
 * that happens. A part that is not found raises an error with the file and the path looked for.
 */
#include "baker/map/MapScopeBuilder.h"

#include "baker/framework/BakeError.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

#include <fmt/format.h>

namespace bake::map {

namespace {

// The parser reports failure through the error string, which becomes an exception here so that
// callers get only parsed values.
core::Json Parse(std::string_view text, const char* file) {
    std::string error;
    core::Json value = core::ParseJson(text, &error);
    if (!error.empty()) throw BakeError(file, "", error);
    return value;
}

// The child of an object by name, or null.
core::Json* Child(core::Json& object, std::string_view name) {
    core::Json* children = object.Find("children");
    if (!children || !children->IsArray()) return nullptr;
    for (core::Json& child : children->Items())
        if (const core::Json* n = child.Find("name"); n && n->AsString() == name) return &child;
    return nullptr;
}

// Walks down one name at a time; on the last part the missing slash is clamped to the end of the
// path, and the next start lies past it and ends the loop. The reference returned points into the
// given tree, so it must not be used once that part of the tree is replaced.
core::Json& Need(core::Json& object, std::string_view path, const char* file) {
    core::Json* at = &object;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        at = Child(*at, path.substr(start, slash - start));
        if (!at) throw BakeError(file, std::string(path), "the map needs this object");
        start = slash + 1;
    }
    return *at;
}

// References inside the icon ("#Medals/row0:...") point into the icon; in the scope they
// go through its place below the icons.
void MoveReferences(core::Json& value, const std::string& prefix) {
    if (value.IsString()) {
        const std::string_view text = value.AsString();
        // With the prefix "Icons/Icon_3/", "#Medals/row0" becomes "#Icons/Icon_3/Medals/row0". Any
        // string that starts with '#' is treated as a reference whatever its key, so the icon
        // template cannot hold other values of that form.
        if (!text.empty() && text[0] == '#') value = core::Json("#" + prefix + std::string(text.substr(1)));
        return;
    }
    if (value.IsArray()) {
        for (core::Json& item : value.Items())
            MoveReferences(item, prefix);
        return;
    }
    if (!value.IsObject()) return;
    // The keys are copied first so that the member list is not being walked while its values
    // change.
    std::vector<std::string> keys;
    for (const core::JsonMember& member : value.Members())
        keys.push_back(member.key);
    for (const std::string& key : keys)
        MoveReferences(*value.Find(key), prefix);
}

core::Json Vector(float x, float y, float z) {
    core::Json v = core::Json::NewArray(3);
    v.Push(x);
    v.Push(y);
    v.Push(z);
    return v;
}

// A "pos" that is missing or does not have three entries counts as the origin.
float Coordinate(const core::Json& object, size_t axis) {
    const core::Json* pos = object.Find("pos");
    return pos && pos->IsArray() && pos->Size() == 3 ? pos->At(axis).AsFloat() : 0.0f;
}

// Only components that already have a "mesh" are changed; none is added.
void SetMesh(core::Json& object, const std::string& mesh) {
    if (core::Json* components = object.Find("components"))
        for (core::Json& component : components->Items())
            if (component.Find("mesh")) component.Set("mesh", mesh);
}

core::Json MakeIcon(const core::Json& prototype, const IconPlace& place) {
    core::Json icon = prototype.Clone();
    const std::string name = fmt::format("Icon_{}", place.number);
    // Done before the level id is set, so that only the template's own strings are rewritten.
    MoveReferences(icon, "Icons/" + name + "/");
    icon.Set("name", name);
    icon.Set("pos", Vector(place.x, 0.0f, place.z));
    bool bound = false;
    if (core::Json* components = icon.Find("components"))
        for (core::Json& component : components->Items())
            if (component.Get("type").AsString() == "MapIconDescripter") {
                component.Set("_levelID", place.level);
                bound = true;
            }
    // Without this check an icon tied to no level would be written without a word.
    if (!bound) throw BakeError(kIconSource, "components", "the level icon needs a MapIconDescripter");

    core::Json& number = Need(icon, "Body/number", kIconSource);
    // Cloned because the prototype is one of the children that are replaced at the end of this
    // function.
    const core::Json digit = Need(number, "digit", kIconSource).Clone();
    const std::string digits = std::to_string(place.number);
    core::Json children = core::Json::NewArray(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        core::Json copy = digit.Clone();
        // Centres the digits on the number's middle: for "12" they lie at -0.039 and 0.039, and a
        // single digit lies at 0. Height and depth come from the prototype.
        const float across =
            (static_cast<float>(i) - static_cast<float>(digits.size() - 1) / 2.0f) * kDigitStep;
        copy.Set("name", fmt::format("digit{}", i));
        copy.Set("pos", Vector(across, Coordinate(digit, 1), Coordinate(digit, 2)));
        SetMesh(copy, fmt::format("models/map/digit_{}", digits[i]));
        children.Push(std::move(copy));
    }
    // Replaces the whole list, so the prototype digit does not show beside the copies.
    number.Set("children", std::move(children));
    return icon;
}

} // namespace

std::string BuildMapScope(std::string_view scopeText, std::string_view iconText,
                          const std::vector<IconPlace>& icons) {
    core::Json scope = Parse(scopeText, kScopeSource);
    const core::Json prototype = Parse(iconText, kIconSource);

    core::Json iconList = core::Json::NewArray(icons.size());
    for (const IconPlace& place : icons)
        iconList.Push(MakeIcon(prototype, place));
    // With no icons this still sets an empty list, clearing whatever the template held there.
    Need(scope, "Icons", kScopeSource).Set("children", std::move(iconList));

    core::Json& route = Need(scope, "Route", kScopeSource);
    // A copy again, since setting the route's children below drops the original.
    const core::Json dot = Need(route, "dot", kScopeSource).Clone();
    core::Json dots = core::Json::NewArray();
    // Starts at the second icon, so a chapter with fewer than two levels gets no dots.
    for (size_t i = 1; i < icons.size(); ++i) {
        int n = 0;
        for (const Dot& place : RouteDots(icons[i - 1], icons[i])) {
            core::Json copy = dot.Clone();
            // The name carries the icon the dots lead to and a count that restarts for each
            // stretch: "to_3_1" is the first dot on the way from icon 2 to icon 3.
            copy.Set("name", fmt::format("to_{}_{}", icons[i].number, ++n));
            copy.Set("pos", Vector(place.x, Coordinate(dot, 1), place.z));
            dots.Push(std::move(copy));
        }
    }
    route.Set("children", std::move(dots));
    return core::WriteJson(scope);
}

} // namespace bake::map
