#pragma once
// Key frames run together over a duration, with an optional easing curve and an
// optional completion callback. An element runs its animations one after another;
// each captures its start values when it becomes current.
#include "core/List.h"
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace Nimbra::UI {

class Element;

// One property of one element, from a start captured at Init towards an end.
struct KeyFrame : core::Object {
    virtual void Init(Element& target) { this->target = &target; }
    // p is the eased fraction; it may leave 0..1 when a curve overshoots.
    virtual void Update(float p) = 0;
    core::Weak<Element> target;
};

class Animation : public core::Object {
public:
    Animation(float duration, std::optional<core::AnimationCurve> curve, std::function<void()> callback,
              core::List<core::Ref<KeyFrame>> keys);
    Animation(float duration, core::List<core::Ref<KeyFrame>> keys)
        : Animation(duration, std::nullopt, nullptr, std::move(keys)) {}

    void Init(Element& target);
    void Update(float deltaSeconds);

    bool complited() const { return complited_; }
    float progress() const { return progress_; }
    float duration() const { return duration_; }
    core::Ref<Animation> next;

private:
    core::List<core::Ref<KeyFrame>> keys_;
    float duration_;
    float progress_ = 0.0f;
    core::Weak<Element> target_;
    std::function<void()> callback_;
    bool complited_ = false;
    bool called_ = false;
    std::optional<core::AnimationCurve> curve_;
};

} // namespace Nimbra::UI
