#pragma once
// Vectors inside JSON texts: "x;y" and "x;y;z", each number a float in its
// seven-digit text form.
#include "core/Math.h"
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"

#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

class JSON_Extension {
public:
    static void ToJSON(core::Vec2 vector, JSON_Writer& writer, const std::string* name);
    static void ToJSON(core::Vec3 vector, JSON_Writer& writer, const std::string* name);
    static std::string ToFormattedString(core::Vec2 vector);
    static std::string ToFormattedString(core::Vec3 vector);

    // Missing and null read as the zero vector; a wrong number of pieces throws
    // std::invalid_argument naming the key.
    static core::Vec2 GetVector2(const core::Json& map, std::string_view name);
    static core::Vec3 GetVector3(const core::Json& map, std::string_view name);
    static core::Vec2 ParseVector2(std::string_view text);
    static core::Vec3 ParseVector3(std::string_view text);
};

} // namespace Nimbra::DataProcess
