#include "framework/json/JSON_Extension.h"

#include "framework/json/DictionaryExtension.h"
#include "framework/json/NumberFormatError.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "core/text/NumberText.h"

#include <stdexcept>

namespace Nimbra::DataProcess {

std::string JSON_Extension::ToFormattedString(core::Vec2 v) {
    return core::FloatToText(v.x) + ";" + core::FloatToText(v.y);
}
std::string JSON_Extension::ToFormattedString(core::Vec3 v) {
    return core::FloatToText(v.x) + ";" + core::FloatToText(v.y) + ";" + core::FloatToText(v.z);
}

void JSON_Extension::ToJSON(core::Vec2 vector, JSON_Writer& writer, const std::string* name) {
    name ? writer.WriteString(*name, ToFormattedString(vector))
         : writer.WriteString(ToFormattedString(vector));
}
void JSON_Extension::ToJSON(core::Vec3 vector, JSON_Writer& writer, const std::string* name) {
    name ? writer.WriteString(*name, ToFormattedString(vector))
         : writer.WriteString(ToFormattedString(vector));
}

namespace {
core::Vec2 Vector2From(std::string_view text, std::string_view name) {
    auto pieces = core::Split(text, ';');
    if (pieces.size() != 2) {
        throw std::invalid_argument("invalid format for vector2 " +
                                    (name.empty() ? std::string() : "'" + std::string(name) + "'") +
                                    " parsing.  Expected 'x;y'");
    }
    return {ParseFloatOrThrow(pieces[0]), ParseFloatOrThrow(pieces[1])};
}
} // namespace

core::Vec2 JSON_Extension::GetVector2(const core::Json& map, std::string_view name) {
    return Vector2From(DictionaryExtension::GetString(map, name, "0;0"), name);
}

core::Vec2 JSON_Extension::ParseVector2(std::string_view text) { return Vector2From(text, {}); }

core::Vec3 JSON_Extension::ParseVector3(std::string_view text) {
    auto pieces = core::Split(text, ';');
    if (pieces.size() != 3)
        throw std::invalid_argument("invalid format for vector2  parsing.  Expected 'x;y;z'");
    return {ParseFloatOrThrow(pieces[0]), ParseFloatOrThrow(pieces[1]), ParseFloatOrThrow(pieces[2])};
}

core::Vec3 JSON_Extension::GetVector3(const core::Json& map, std::string_view name) {
    std::string text = DictionaryExtension::GetString(map, name, "");
    if (text.empty()) text = "0;0;0";
    auto pieces = core::Split(text, ';');
    std::string message =
        "invalid format for vector3 '" + std::string(name) + "' parsing.  Expected 'x;y;z' but '";
    if (pieces.size() == 3) {
        auto x = core::ParseFloat(core::TrimAscii(pieces[0]));
        auto y = core::ParseFloat(core::TrimAscii(pieces[1]));
        auto z = core::ParseFloat(core::TrimAscii(pieces[2]));
        if (x && y && z) return {*x, *y, *z};
        throw std::invalid_argument(message + std::string(pieces[0]) + "' , '" + std::string(pieces[1]) +
                                    "' , '" + std::string(pieces[2]) + "' " + text);
    }
    throw std::invalid_argument(message + text + "' ");
}

} // namespace Nimbra::DataProcess
