/*
 * Animates two small indicators. UpgradeArrow advances a progress value on each update and turns
 * it into a height through a curve, with the show and hide actions switching this on and off.
 * AnimatedLock starts transparent, is faded in by Appear, and then lifts its shackle in
 * UnlockAnimation.
 */
#include "presentation/kit/widgets/indicators/UpgradeArrow.h"

#include "presentation/kit/params/Fades.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

#include <cmath>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kShackleOpenTopPoints = 15.0f;
constexpr float kUnlockSeconds = 0.5f;
} // namespace

UpgradeArrow::~UpgradeArrow() = default;

void UpgradeArrow::SetUp() {
    Chain::SetUp();
    Style("width:64;height:71;").SetName("UpgradeArrow");
    // Height over one period: from 0 up to 1 at 0.3, then back to 0 at the end. Both ends are 0,
    // so the loop closes without a jump.
    animCurve_ = core::AnimationCurve(
        {{0.0f, 0.0f, 2.32f, 2.32f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -0.26f, -0.26f}});
    arrow_ = UI::New<UI::TexturedRect>()
                 ->SetSprite(UI::Atlas::Sprite("main", "item.upgradeAvailable.small"))
                 .Style("center:0;top:0;")
                 .SetName("_arrow")
                 .AppendTo(*this)
                 .Ref();
    arrow_->SetOuter(*this);
}

UpgradeArrow& UpgradeArrow::SetArrowColor(const core::Vec4& color) {
    arrow_->SetColor(color);
    return *this;
}

void UpgradeArrow::ShowAction() {
    Chain::ShowAction();
    _animate = true;
}

// Progress is not reset, so the bob goes on from the same point when the arrow is shown again.
void UpgradeArrow::HideAction() {
    Chain::HideAction();
    _animate = false;
}

void UpgradeArrow::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    // A period of 0 or less leaves the arrow still and keeps the division below valid.
    if (!_animate || period_ <= 0.0f) return;
    progress_ += deltaSeconds / period_;
    // Keeps only the fraction, so a long frame loses no phase: 0.9 plus a step of 0.35 gives 1.25
    // and becomes 0.25.
    if (progress_ > 1.0f) progress_ -= std::floor(progress_);
    // The value is negated because a smaller top offset is higher up; at the peak the arrow stands
    // the full distance above its place.
    arrow_->Top(-(_animationDistance * animCurve_.Evaluate(progress_)));
}

AnimatedLock::~AnimatedLock() = default;

void AnimatedLock::SetUp() {
    Chain::SetUp();
    Style("width:150;height:150;").SetName("AnimatedLock");
    const UI::Atlas& home = UI::Atlas::Get("home");
    body_ = UI::New<UI::TexturedRect>()
                ->SetSprite(home["lock.anim.body"])
                .Style("bottom:0;center:0;opacity:0;")
                .SetName("_body")
                .AppendTo(*this)
                .Ref();
    shackle_ = UI::New<UI::TexturedRect>()
                   ->SetSprite(home["lock.anim.shackle"])
                   .Style("top:29;center:0;opacity:0;")
                   .SetName("_shackle")
                   .AppendTo(*this)
                   .Ref();
}

// Sets the alpha of both parts to 0 whatever the argument holds, so the colour belongs before
// Appear.
AnimatedLock& AnimatedLock::SetLockColor(const core::Vec4& color) {
    body_->SetColor(core::Vec4(color.r, color.g, color.b, 0.0f));
    shackle_->SetColor(core::Vec4(color.r, color.g, color.b, 0.0f));
    return *this;
}

void AnimatedLock::Appear() {
    GUI::Appear(*body_);
    GUI::Appear(*shackle_);
}

void AnimatedLock::UnlockAnimation() {
    // Ends whatever animation is still running on the shackle before the lift starts.
    shackle_->StopAnimation(false);
    // The shackle rises from its top offset of 29 to 15 while the body stays in place.
    shackle_->Animate(kUnlockSeconds, {core::Make<UI::Animations::Top>(kShackleOpenTopPoints)});
}

} // namespace Tarvok::GUI::Helpers
