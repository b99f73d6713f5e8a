/*
 * Vectors are stored in JSON as one string of float texts joined by semicolons, and curves as
 * their serialized text. The ToJSON overloads build that string and hand it to a JSON_Writer,
 * while the Get methods fetch it from a parsed map through DictionaryExtension and turn it back
 * into a value. Nothing is remembered between calls: the writer and the map passed in carry all
 * the state.
 */
#include "framework/json/JSON_Extension.h"

#include "framework/common/Common.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/NumberFormatError.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "core/text/NumberText.h"

#include <optional>
#include <stdexcept>

namespace Nimbra::DataProcess {

std::string JSON_Extension::ToFormattedString(core::Vec2 v) {
    return core::FloatToText(v.x) + ";" + core::FloatToText(v.y);
}
std::string JSON_Extension::ToFormattedString(core::Vec3 v) {
    return core::FloatToText(v.x) + ";" + core::FloatToText(v.y) + ";" + core::FloatToText(v.z);
}

void JSON_Extension::ToJSON(core::Vec2 vector, JSON_Writer& writer, const std::string* name) {
    // A null name picks the anonymous form, which the writer accepts only directly inside an
    // array; the named form needs an open document or map.
    name ? writer.WriteString(*name, ToFormattedString(vector))
         : writer.WriteString(ToFormattedString(vector));
}
void JSON_Extension::ToJSON(core::Vec3 vector, JSON_Writer& writer, const std::string* name) {
    name ? writer.WriteString(*name, ToFormattedString(vector))
         : writer.WriteString(ToFormattedString(vector));
}

namespace {
// Null when the text does not hold exactly two pieces.
std::optional<core::Vec2> Vector2From(std::string_view text) {
    // "1;2" gives two pieces and the vector (1, 2), while "1;2;3" gives three and returns null. A
    // piece that is not a number throws instead, so callers can meet either kind of failure.
    auto pieces = core::Split(text, ';');
    if (pieces.size() != 2) return std::nullopt;
    return core::Vec2(ParseFloatOrThrow(pieces[0]), ParseFloatOrThrow(pieces[1]));
}
} // namespace

core::Vec2 JSON_Extension::GetVector2(const core::Json& map, std::string_view name) {
    // The default goes through the same parser as stored text, so a missing key needs no branch of
    // its own.
    if (auto v = Vector2From(DictionaryExtension::GetString(map, name, "0;0"))) return *v;
    throw std::invalid_argument("invalid format for vector2 '" + std::string(name) +
                                "' parsing.  Expected 'x;y'");
}

core::Vec2 JSON_Extension::ParseVector2(std::string_view text) {
    if (auto v = Vector2From(text)) return *v;
    throw std::invalid_argument("invalid format for vector2  parsing.  Expected 'x;y'");
}

core::Vec3 JSON_Extension::ParseVector3(std::string_view text) {
    auto pieces = core::Split(text, ';');
    if (pieces.size() != 3)
        throw std::invalid_argument("invalid format for vector2  parsing.  Expected 'x;y;z'");
    // Braces fix the order of evaluation from left to right, so with several bad pieces the first
    // one is reported.
    return {ParseFloatOrThrow(pieces[0]), ParseFloatOrThrow(pieces[1]), ParseFloatOrThrow(pieces[2])};
}

core::Vec3 JSON_Extension::GetVector3(const core::Json& map, std::string_view name) {
    std::string text = DictionaryExtension::GetString(map, name, "");
    // An empty text under the key is treated like a missing key and also reads as the zero vector.
    if (text.empty()) text = "0;0;0";
    auto pieces = core::Split(text, ';');
    // Both throws below share this opening. It ends inside an open quote, which each of them
    // closes after its own text.
    std::string message =
        "invalid format for vector3 '" + std::string(name) + "' parsing.  Expected 'x;y;z' but '";
    if (pieces.size() == 3) {
        // The pieces are parsed without throwing so that the error can show all three at once:
        // "1;a;3" is reported as '1' , 'a' , '3' followed by the whole text.
        auto x = core::ParseFloat(core::TrimAscii(pieces[0]));
        auto y = core::ParseFloat(core::TrimAscii(pieces[1]));
        auto z = core::ParseFloat(core::TrimAscii(pieces[2]));
        if (x && y && z) return {*x, *y, *z};
        throw std::invalid_argument(message + std::string(pieces[0]) + "' , '" + std::string(pieces[1]) +
                                    "' , '" + std::string(pieces[2]) + "' " + text);
    }
    throw std::invalid_argument(message + text + "' ");
}

Common::HermiteSpline JSON_Extension::AnimCurve2HermitSpline(const core::AnimationCurve& curve, float scale) {
    Common::HermiteSpline spline;
    for (const core::CurveKey& key : curve.Keys())
        spline.AddKey({key.time, key.value * scale, key.inTangent, key.outTangent});
    return spline;
}

void JSON_Extension::ToJSON(const core::AnimationCurve& curve, JSON_Writer& writer, const std::string* name,
                            float scale) {
    // The converted argument selects the HermiteSpline overload below, so this call does not
    // recurse.
    ToJSON(AnimCurve2HermitSpline(curve, scale), writer, name);
}

void JSON_Extension::ToJSON(const Common::HermiteSpline& spline, JSON_Writer& writer,
                            const std::string* name) {
    name ? writer.WriteString(*name, spline.serializedText()) : writer.WriteString(spline.serializedText());
}

core::AnimationCurve JSON_Extension::GetCurve(core::Json& map, std::string_view name,
                                              std::string_view defaultCurve, bool saveDefault) {
    if (map.Has(name)) return Common::Common::CurveDeserealize(DictionaryExtension::GetString(map, name));
    core::AnimationCurve curve = Common::Common::CurveDeserealize(defaultCurve);
    // What gets stored is the parsed curve serialized again, not the characters of defaultCurve,
    // so the two texts may differ in form.
    if (saveDefault) SetCurve(map, name, curve);
    return curve;
}

void JSON_Extension::SetCurve(core::Json& map, std::string_view name, const core::AnimationCurve& curve) {
    map.Set(name, core::Json(Common::Common::CurveSerilize(curve)));
}

} // namespace Nimbra::DataProcess
