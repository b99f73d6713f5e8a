/*
 * Each fade here becomes a single key frame, which one helper queues on the element with its
 * duration, optional curve and end callback. Appear and Disappear only fix the time and the curve.
 * FadeAway also wraps the callback, so that the element is hidden before the caller hears of the
 * end.
 */
#include "presentation/kit/params/Fades.h"

#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/elements/Element.h"

#include <optional>

namespace Tarvok::GUI {

namespace {

namespace UI = Nimbra::UI;

void Run(UI::Element& e, float seconds, const core::AnimationCurve* curve, std::function<void()> done,
         core::Ref<UI::KeyFrame> key) {
    // The curve is copied, so the caller's pointer has to stay valid only during this call,
    // however long the animation waits in the queue. Null leaves the shape empty.
    std::optional<core::AnimationCurve> shape;
    if (curve) shape = *curve;
    e.Animate(core::Make<UI::Animation>(seconds, std::move(shape), std::move(done),
                                        core::List<core::Ref<UI::KeyFrame>>{std::move(key)}));
}

} // namespace

void FadeTo(UI::Element& e, float alpha, float seconds, const core::AnimationCurve* curve,
            std::function<void()> done) {
    Run(e, seconds, curve, std::move(done), core::Make<UI::Animations::Opacity>(alpha));
}

void ColorTo(UI::Element& e, const core::Vec4& color, float seconds, const core::AnimationCurve* curve,
             std::function<void()> done) {
    Run(e, seconds, curve, std::move(done), core::Make<UI::Animations::Color>(color));
}

void Appear(UI::Element& e, std::function<void()> done) {
    e.Show();
    FadeTo(e, 1.0f, UIParams::appearTime, &UIParams::smoothStop(), std::move(done));
}

void FadeAway(UI::Element& e, float seconds, const core::AnimationCurve* curve, std::function<void()> done) {
    core::Weak<UI::Element> weak(&e);
    FadeTo(e, 0.0f, seconds, curve, [weak, done = std::move(done)] {
        // An appear asked for while the fade ran waits behind it and has shown the
        // element already: the fade's end leaves it shown.
        UI::Element* target = weak.Get();
        const UI::Animation* running = target ? target->animation() : nullptr;
        if (target && !(running && running->next)) target->Hide();
        // Runs even when the element is gone or was left shown, so a caller must not take it as
        // proof that the element is hidden.
        if (done) done();
    });
}

void Disappear(UI::Element& e, std::function<void()> done) {
    FadeAway(e, UIParams::appearTime, &UIParams::smoothStart(), std::move(done));
}

} // namespace Tarvok::GUI
