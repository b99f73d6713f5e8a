/*
 * Writes vectors as separated number text and reads them back, with one template for each
 * direction serving the overloads for two, three and four components.
 */
#include "core/math/VectorText.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "core/text/NumberText.h"

namespace core {
namespace {

template <class V>
std::string Join(V v, char separator) {
    std::string text;
    for (int i = 0; i < V::length(); ++i) {
        if (i > 0) text += separator;
        text += FloatToText(v[i]);
    }
    return text;
}

template <class V>
std::optional<V> Read(std::string_view text, char separator) {
    std::vector<std::string_view> parts = Split(text, separator);
    // Split keeps empty pieces, so "1;2;" counts as three and is refused for a Vec2.
    if (parts.size() != static_cast<size_t>(V::length())) return std::nullopt;
    // No start values are needed: v is returned only after the loop has written each component,
    // and one piece that does not parse discards the whole vector.
    V v;
    for (int i = 0; i < V::length(); ++i) {
        std::optional<float> number = ParseFloat(parts[static_cast<size_t>(i)]);
        if (!number) return std::nullopt;
        v[i] = *number;
    }
    return v;
}

} // namespace

std::string VectorText(Vec2 v, char separator) { return Join(v, separator); }
std::string VectorText(Vec3 v, char separator) { return Join(v, separator); }
std::string VectorText(Vec4 v, char separator) { return Join(v, separator); }
std::optional<Vec2> ParseVec2(std::string_view text, char separator) { return Read<Vec2>(text, separator); }
std::optional<Vec3> ParseVec3(std::string_view text, char separator) { return Read<Vec3>(text, separator); }
std::optional<Vec4> ParseVec4(std::string_view text, char separator) { return Read<Vec4>(text, separator); }

} // namespace core
