#pragma once
// The named colours models are painted with, so a craft's hull and every enemy's
// red stay one shade across the game and change in one place.
#include "baker/framework/Json.h"
#include "core/Math.h"

#include <map>
#include <optional>
#include <string>

namespace bake::models {

class Palette {
public:
    // An object of name: "#RRGGBB" members; fails at the first bad entry.
    static Palette FromJson(const Json& object);

    void Set(const std::string& name, core::Vec3 color) { colors_[name] = color; }
    std::optional<core::Vec3> Find(const std::string& name) const;
    // A palette name, or a literal "#RRGGBB"; anything else fails at the value's place.
    core::Vec3 Resolve(const Json& value) const;
    core::Vec3 Resolve(const std::string& name, const Json& placeOfName) const;

private:
    std::map<std::string, core::Vec3> colors_;
};

} // namespace bake::models
