#pragma once
// Cubic Hermite interpolation and the key-frame spline that levels and entities store
// as "time:value:in:out;" texts and the battle evaluates every step.
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::Common {

struct HermiteKeyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;

    HermiteKeyframe() = default;
    HermiteKeyframe(float t, float v, float in, float out)
        : time(t)
        , value(v)
        , inTangent(in)
        , outTangent(out) {}
    // "time:value:in:out"; fewer than four numbers, or a piece that is no number, throws.
    static HermiteKeyframe Parse(std::string_view serialized);
    // One number, read with "." as the decimal point, then with "," as one.
    static float ParseString(std::string_view input);
    void Serialize(std::string& sb) const;
    bool operator<(const HermiteKeyframe& other) const { return time < other.time; }
};

class Hermite {
public:
    // The unit step from 0 to 1 with start and end tangents, at a normalised time.
    static float CubicSimple(float t1, float t2, float time);
    // The value between two keys; tangents are slopes per unit of time.
    static float Cubic(const HermiteKeyframe& k0, const HermiteKeyframe& k1, float time);
};

class HermiteSpline {
public:
    HermiteSpline() { keyFrames_.reserve(10); }

    int KeysCount() const { return static_cast<int>(keyFrames_.size()); }
    float Length() const;
    const HermiteKeyframe& operator[](int index) const;
    // Constant outside the keys: the first value before, the last value after.
    float Evaluate(float time) const;
    void AddKey(const HermiteKeyframe& key) { keyFrames_.push_back(key); }
    void MoveKey(int index, const HermiteKeyframe& key);
    void SortKeys();
    void SmoothTangents();

    // Keys joined and ended by ";"; empty pieces are skipped and the keys sorted by time.
    static HermiteSpline Parse(std::string_view input);
    void Serialize(std::string& sb) const;
    std::string serializedText() const;

private:
    std::vector<HermiteKeyframe> keyFrames_;
};

} // namespace Nimbra::Common
