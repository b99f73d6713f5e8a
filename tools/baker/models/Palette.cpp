/*
 * Fills a name-to-colour map from JSON and turns a colour reference into its red, green and blue,
 * trying the map before reading the text as a hex literal.
 */
#include "baker/models/Palette.h"

#include "core/math/Color.h"

#include <fmt/format.h>

namespace bake::models {

Palette Palette::FromJson(const Json& object) {
    Palette palette;
    for (const auto& [name, value] : object.Members()) {
        auto color = core::ParseHexColor(value.String());
        // The dereference below relies on Fail not returning.
        if (!color) value.Fail(fmt::format("'{}' is not a colour like \"#8A96A3\"", value.String()));
        palette.Set(name, {color->r, color->g, color->b});
    }
    return palette;
}

std::optional<core::Vec3> Palette::Find(const std::string& name) const {
    auto it = colors_.find(name);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

core::Vec3 Palette::Resolve(const Json& value) const { return Resolve(value.String(), value); }

core::Vec3 Palette::Resolve(const std::string& name, const Json& placeOfName) const {
    // The map is tried first, so an entry named "#FF0000" would win over that literal.
    if (auto color = Find(name)) return *color;
    if (!name.empty() && name[0] == '#') {
        if (auto color = core::ParseHexColor(name)) return {color->r, color->g, color->b};
    }
    placeOfName.Fail(fmt::format("no colour '{}' in the palette", name));
}

} // namespace bake::models
