/*
 * Keeps curve keys ordered by time: the constructor sorts them once and AddKey inserts at the
 * matching place, so evaluation can rely on the order. The factories build two-key curves through
 * that same constructor.
 */
#include "core/math/AnimationCurve.h"

#include "core/Errors.h"

#include <algorithm>

namespace core {
namespace {
bool Earlier(const CurveKey& a, const CurveKey& b) { return a.time < b.time; }
} // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys)
    : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, which matches AddKey placing a
    // newcomer last among equals.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0. From (0, 1) to (2, 5) it is 2.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const CurveKey& key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, Earlier);
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const CurveKey& key) {
    // Checks the index first, so a bad one throws with the curve unchanged. Moving key 0 of times
    // 0, 1, 2 to 1.5 returns 1.
    RemoveKey(index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

const CurveKey& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[static_cast<size_t>(index)];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) ThrowIndexOutOfRange(static_cast<size_t>(index), keys_.size());
}

} // namespace core
