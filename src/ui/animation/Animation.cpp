#include "ui/animation/Animation.h"

#include "ui/elements/Element.h"

namespace Nimbra::UI {

Animation::Animation(float duration, std::optional<core::AnimationCurve> curve,
                     std::function<void()> callback, core::List<core::Ref<KeyFrame>> keys)
    : keys_(std::move(keys))
    , duration_(duration)
    , callback_(std::move(callback))
    , curve_(std::move(curve)) {}

void Animation::Init(Element& target) {
    target_ = &target;
    for (auto& key : keys_)
        if (key) key->Init(target);
}

void Animation::Update(float deltaSeconds) {
    core::Ref<Animation> keep(this);
    progress_ += deltaSeconds;
    float fraction = progress_ / duration_;
    // NaN (zero over zero) compares false and so counts as unfinished.
    if (fraction >= 1.0f) {
        complited_ = true;
        fraction = 1.0f;
    }
    if (curve_) fraction = curve_->Evaluate(fraction);
    for (size_t i = 0; i < keys_.size(); ++i)
        if (core::Ref<KeyFrame> key = keys_[i]) key->Update(fraction);
    // Once only: a callback that stops the animation with forcing must not run itself again.
    if (complited_ && callback_ && !called_) {
        called_ = true;
        callback_();
    }
}

} // namespace Nimbra::UI
