#pragma once
// A key-framed curve over time: keys stay sorted by time on every change, and
// evaluation holds the end values outside the keys.
#include "core/math/Hermite.h"

#include <vector>

namespace core {

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // Straight line from (t0, v0) to (t1, v1); constant outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const { return EvaluateClamped(keys_, time); }

    // Inserts after any keys with the same time; returns the key's index.
    int AddKey(const CurveKey& key);
    int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0.0f, 0.0f}); }
    // Replaces the key at `index` and re-sorts; returns its new index.
    int MoveKey(int index, const CurveKey& key);
    void RemoveKey(int index);
    void Clear() { keys_.clear(); }

    int Length() const { return static_cast<int>(keys_.size()); }
    bool Empty() const { return keys_.empty(); }
    // Checked: throws core::IndexOutOfRange.
    const CurveKey& operator[](int index) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    void CheckIndex(int index) const;
    std::vector<CurveKey> keys_;
};

} // namespace core
