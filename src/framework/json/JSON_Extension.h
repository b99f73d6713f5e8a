#pragma once
// Vectors and curves inside JSON texts: "x;y" and "x;y;z", each number a float in
// its seven-digit text form, and curves as "time:value:in:out" keys.
#include "core/Math.h"
#include "core/json/Json.h"
#include "core/math/AnimationCurve.h"
#include "framework/json/JSON_Writer.h"
#include "framework/math/Hermite.h"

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

    // One spline key per curve key, values scaled, tangents as they are.
    static Common::HermiteSpline AnimCurve2HermitSpline(const core::AnimationCurve& curve, float scale);
    // Curves are written as the spline text of the scaled curve.
    static void ToJSON(const core::AnimationCurve& curve, JSON_Writer& writer, const std::string* name,
                       float scale = 1);
    static void ToJSON(const Common::HermiteSpline& spline, JSON_Writer& writer, const std::string* name);

    // The curve text under the key, read afresh on every call (the tree holds JSON
    // values only, so no parsed curve is kept beside it). Without the key the default
    // curve text is read, and stored under the key when saveDefault is set.
    static core::AnimationCurve GetCurve(core::Json& map, std::string_view name,
                                         std::string_view defaultCurve, bool saveDefault = false);
    // Stores the curve's text under the key.
    static void SetCurve(core::Json& map, std::string_view name, const core::AnimationCurve& curve);
};

} // namespace Nimbra::DataProcess
