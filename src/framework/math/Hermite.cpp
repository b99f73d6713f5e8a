/*
 * Reads key-frame curves from text, evaluates them and writes them back. Parse splits the text
 * into keys and sorts them; Evaluate finds the first segment that holds the time and passes its
 * two keys to Hermite::Cubic. Evaluate and Length rely on ascending times, but AddKey and MoveKey
 * do not sort, so SortKeys must follow them.
 */
#include "framework/math/Hermite.h"

#include "core/Errors.h"
#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbra::Common {

// The first try that parses wins. If the text "1,5" is refused as it stands and again by the
// second try, the third reads it as "1.5".
float HermiteKeyframe::ParseString(std::string_view input) {
    std::string_view text = core::TrimAscii(input);
    if (auto v = core::ParseFloat(text)) return *v;
    std::string swapped = core::ReplaceAll(text, ".", ",");
    if (auto v = core::ParseFloat(swapped)) return *v;
    std::string dotted = core::ReplaceAll(text, ",", ".");
    if (auto v = core::ParseFloat(dotted)) return *v;
    throw std::invalid_argument("Input string was not in a correct format: '" + std::string(input) + "'");
}

HermiteKeyframe HermiteKeyframe::Parse(std::string_view serialized) {
    auto parts = core::Split(serialized, ':');
    if (parts.size() < 4) {
        throw std::invalid_argument("a key needs time:value:in:out, got '" + std::string(serialized) + "'");
    }
    return {ParseString(parts[0]), ParseString(parts[1]), ParseString(parts[2]), ParseString(parts[3])};
}

void HermiteKeyframe::Serialize(std::string& sb) const {
    sb += core::FloatToText(time);
    sb += ':';
    sb += core::FloatToText(value);
    sb += ':';
    sb += core::FloatToText(inTangent);
    sb += ':';
    sb += core::FloatToText(outTangent);
}

float Hermite::CubicSimple(float t1, float t2, float time) {
    const float s = time, s2 = s * s, s3 = s2 * s;
    return (3 * s2 - 2 * s3) + t1 * (s3 - 2 * s2 + s) + t2 * (s3 - s2);
}

// Maps time to s from 0 to 1 and scales the tangents by d, which must not be zero. With keys
// 0:0:0:1 and 2:2:1:0 at time 1, d is 2, s is 0.5 and the sum is 0.25 + 1 - 0.25 = 1.
float Hermite::Cubic(const HermiteKeyframe& k0, const HermiteKeyframe& k1, float time) {
    const float d = k1.time - k0.time;
    const float s = (time - k0.time) / d, s2 = s * s, s3 = s2 * s;
    return k0.value * (2 * s3 - 3 * s2 + 1) + k0.outTangent * d * (s3 - 2 * s2 + s) +
           k1.value * (3 * s2 - 2 * s3) + k1.inTangent * d * (s3 - s2);
}

// The last key's time, not the span from the first; an empty spline asks for index -1, which fails
// the range check.
float HermiteSpline::Length() const { return (*this)[KeysCount() - 1].time; }

const HermiteKeyframe& HermiteSpline::operator[](int index) const {
    if (index < 0 || index >= KeysCount())
        core::ThrowIndexOutOfRange(static_cast<size_t>(index), keyFrames_.size());
    return keyFrames_[static_cast<size_t>(index)];
}

float HermiteSpline::Evaluate(float time) const {
    const HermiteKeyframe& first = (*this)[0];
    // The negated test also sends a NaN time to the first value. A time equal to the first key's
    // stops here too, so with sorted keys a segment of zero length never reaches the division in
    // Cubic.
    if (!(time > first.time) || keyFrames_.size() == 1) return first.value;
    for (size_t i = 1; i < keyFrames_.size(); ++i) {
        const HermiteKeyframe& k0 = keyFrames_[i - 1];
        const HermiteKeyframe& k1 = keyFrames_[i];
        if (k0.time <= time && time <= k1.time) return Hermite::Cubic(k0, k1, time);
    }
    return keyFrames_.back().value;
}

void HermiteSpline::MoveKey(int index, const HermiteKeyframe& key) {
    (void)(*this)[index];
    keyFrames_[static_cast<size_t>(index)] = key;
}

void HermiteSpline::SortKeys() { std::sort(keyFrames_.begin(), keyFrames_.end()); }

// Gives both tangents of a key the slope between its neighbours; at either end the key itself
// stands in for the missing one. Keys at (0, 0), (1, 1) and (2, 4) get slopes 1, 2 and 3. A single
// key has no slope and ends in the index error.
void HermiteSpline::SmoothTangents() {
    const int n = KeysCount();
    if (n == 0) return;
    if (n == 1) core::ThrowIndexOutOfRange(1, 1);
    std::vector<float> slopes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const HermiteKeyframe& a = keyFrames_[static_cast<size_t>(i == 0 ? 0 : i - 1)];
        const HermiteKeyframe& b = keyFrames_[static_cast<size_t>(i == n - 1 ? n - 1 : i + 1)];
        slopes[static_cast<size_t>(i)] = (b.value - a.value) / (b.time - a.time);
    }
    for (int i = 0; i < n; ++i)
        keyFrames_[static_cast<size_t>(i)].inTangent = keyFrames_[static_cast<size_t>(i)].outTangent =
            slopes[static_cast<size_t>(i)];
}

HermiteSpline HermiteSpline::Parse(std::string_view input) {
    HermiteSpline spline;
    for (std::string_view piece : core::Split(input, ';')) {
        if (piece.empty()) continue;
        spline.AddKey(HermiteKeyframe::Parse(piece));
    }
    spline.SortKeys();
    return spline;
}

void HermiteSpline::Serialize(std::string& sb) const {
    for (const HermiteKeyframe& key : keyFrames_) {
        key.Serialize(sb);
        sb += ';';
    }
}

std::string HermiteSpline::serializedText() const {
    std::string text;
    text.reserve(keyFrames_.size() * 20);
    Serialize(text);
    // Changes number text only, since the separators are ":" and ";".
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace Nimbra::Common
