#pragma once
// The arrow that bobs over a slot whose equipment can be upgraded: a quick rise in
// the first third of each period and a slow fall back. Hiding it pauses the bob.
#include "core/math/AnimationCurve.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Nimbra::UI {
class TexturedRect;
}

namespace Tarvok::GUI::Helpers {

class UpgradeArrow : public Nimbra::UI::Chain<UpgradeArrow, Nimbra::UI::Rect> {
public:
    UpgradeArrow(float periodSeconds, float animationDistancePoints)
        : period_(periodSeconds)
        , _animationDistance(animationDistancePoints) {}
    ~UpgradeArrow() override;

    UpgradeArrow& SetArrowColor(const core::Vec4& color);
    float progress() const { return progress_; }
    Nimbra::UI::TexturedRect& arrow() const { return *arrow_; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;
    void ShowAction() override;
    void HideAction() override;

private:
    float period_, _animationDistance;
    core::AnimationCurve animCurve_;
    core::Ref<Nimbra::UI::TexturedRect> arrow_;
    bool _animate = true;
    float progress_ = 0.0f;
};

// A lock of body and shackle whose shackle lifts when it opens.
class AnimatedLock : public Nimbra::UI::Chain<AnimatedLock, Nimbra::UI::Rect> {
public:
    ~AnimatedLock() override;
    AnimatedLock& SetLockColor(const core::Vec4& color);
    void Appear();
    void UnlockAnimation();
    Nimbra::UI::TexturedRect& shackle() const { return *shackle_; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> body_, shackle_;
};

} // namespace Tarvok::GUI::Helpers
