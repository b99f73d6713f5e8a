/*
 * Turns curves into text and back, one key at a time. Reading a curve is lenient about single
 * pieces, while reading one key is all or nothing.
 */
#include "core/math/CurveText.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "core/text/NumberText.h"

namespace core {

std::optional<CurveKey> ParseCurveKey(std::string_view text) {
    std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 4) return std::nullopt;
    float numbers[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        std::optional<float> number = ParseFloat(parts[i]);
        if (!number) return std::nullopt;
        // Numbers are taken by position, so this order must match the one CurveKeyText writes.
        numbers[i] = *number;
    }
    return CurveKey{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string CurveKeyText(const CurveKey& key) {
    return FloatToText(key.time) + ":" + FloatToText(key.value) + ":" + FloatToText(key.inTangent) + ":" +
           FloatToText(key.outTangent);
}

AnimationCurve ParseCurveText(std::string_view text, int* skipped) {
    AnimationCurve curve;
    int bad = 0;
    for (std::string_view piece : Split(text, ';')) {
        if (TrimAscii(piece).empty()) continue;
        // A malformed piece only raises the count; the pieces after it are still read.
        if (std::optional<CurveKey> key = ParseCurveKey(piece))
            curve.AddKey(*key);
        else
            ++bad;
    }
    if (skipped) *skipped = bad;
    return curve;
}

std::string CurveText(const AnimationCurve& curve) {
    std::string text;
    for (const CurveKey& key : curve.Keys()) {
        // Key text holds at least its three colons, so empty text here can only mean the first
        // key.
        if (!text.empty()) text += ';';
        text += CurveKeyText(key);
    }
    return text;
}

} // namespace core
