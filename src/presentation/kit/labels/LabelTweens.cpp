/*
 * Blends a label's colours from their current values towards a target, with one key frame class
 * for the two-colour filling and one for the tint. The public functions wrap such a key in an
 * animation and play it on the runner, while the key writes to the label through a weak reference.
 * Starting a change stops the one on the same runner, so changes that overlap need a runner each.
 */
#include "presentation/kit/labels/LabelTweens.h"

#include "presentation/kit/params/UIParams.h"
#include "ui/animation/Animation.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/ColorFillingStyle.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;

namespace {

float Clamp01(float p) { return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p); }

class FillingKey : public UI::KeyFrame {
public:
    FillingKey(UI::Label& label, core::Ref<UI::ColorFillingStyle> dest)
        : label_(&label)
        , dest_(std::move(dest)) {}
    // The start colours are read when Init runs, not at construction, so a change that cuts in on
    // another continues from the colours then set.
    void Init(UI::Element& runner) override {
        KeyFrame::Init(runner);
        if (UI::Label* l = label_.Get()) {
            first_ = l->fontParams.style.textColor;
            second_ = l->fontParams.style.textColor2;
        }
    }
    void Update(float p) override {
        UI::Label* l = label_.Get();
        if (!l || l->IsRemoved()) return;
        const float t = Clamp01(p);
        // The filling kind switches with the first update; only the two colours blend.
        l->SetColorFilling(glm::mix(first_, dest_->firstColor, t), glm::mix(second_, dest_->secondColor, t),
                           dest_->filling);
    }

private:
    core::Weak<UI::Label> label_;
    core::Ref<UI::ColorFillingStyle> dest_;
    core::Vec4 first_{1.0f}, second_{1.0f};
};

class TintKey : public UI::KeyFrame {
public:
    TintKey(UI::Label& label, const core::Vec4& dest)
        : label_(&label)
        , dest_(dest) {}
    void Init(UI::Element& runner) override {
        KeyFrame::Init(runner);
        if (UI::Label* l = label_.Get()) start_ = l->color();
    }
    void Update(float p) override {
        UI::Label* l = label_.Get();
        if (!l || l->IsRemoved()) return;
        const core::Vec3 rgb = glm::mix(core::Vec3(start_), core::Vec3(dest_), Clamp01(p));
        // The alpha is read afresh on each update, so a fade running on the label itself keeps its
        // progress.
        l->SetColor(core::Vec4(rgb, l->color().a));
    }

private:
    core::Weak<UI::Label> label_;
    core::Vec4 dest_, start_{1.0f};
};

void Run(UI::Element& runner, float seconds, const core::AnimationCurve* curve, core::Ref<UI::KeyFrame> key) {
    runner.StopAnimation(false);
    std::optional<core::AnimationCurve> shape;
    if (curve) shape = *curve;
    runner.Animate(core::Make<UI::Animation>(seconds, std::move(shape), nullptr,
                                             core::List<core::Ref<UI::KeyFrame>>{std::move(key)}));
}

} // namespace

void TweenFilling(UI::Element& runner, UI::Label& label, const core::Ref<UI::ColorFillingStyle>& filling,
                  bool animate) {
    // An empty reference returns before the runner is stopped, so a change already under way plays
    // on.
    if (!filling) return;
    if (!animate) {
        runner.StopAnimation(false);
        label.SetColorFilling(*filling);
        return;
    }
    Run(runner, UIParams::appearTime, &UIParams::smoothStop(), core::Make<FillingKey>(label, filling));
}

void TweenTint(UI::Element& runner, UI::Label& label, const core::Vec4& color, float seconds) {
    Run(runner, seconds, nullptr, core::Make<TintKey>(label, color));
}

UI::Element& MakeTweenRunner(UI::Element& parent) {
    return UI::New<UI::Rect>()->Size(0.0f, 0.0f).IgnoreEvents(true).SetName("tween").AppendTo(parent);
}

} // namespace Tarvok::GUI
