#pragma once
// Key frames driven by a curve of their own instead of a start and an end: the
// curve's value at the fraction is written as it stands, unclamped.
//   panel.Animate(0.6f, {Make<Animations::TopCustom>(bounce), Make<Animations::ScaleCustom>(pop, true)});
#include "core/math/AnimationCurve.h"
#include "ui/animation/KeyFrames.h"

#include <optional>

namespace Nimbra::UI::Animations {

// An offset from the curve, in the unit the element's offset has when the animation starts.
class OffsetCustom : public KeyFrame {
public:
    OffsetCustom(Side side, core::AnimationCurve curve)
        : side_(side)
        , curve_(std::move(curve)) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    Side side_;
    core::AnimationCurve curve_;
    UnitType type_ = UnitType::pixel;
};

#define TARVOK_UI_OFFSET_CUSTOM(Name, side)                                                                  \
    struct Name : OffsetCustom {                                                                             \
        explicit Name(core::AnimationCurve curve)                                                            \
            : OffsetCustom(Side::side, std::move(curve)) {}                                                  \
    };
TARVOK_UI_OFFSET_CUSTOM(LeftCustom, left)
TARVOK_UI_OFFSET_CUSTOM(TopCustom, top)
TARVOK_UI_OFFSET_CUSTOM(CenterCustom, center)
TARVOK_UI_OFFSET_CUSTOM(MiddleCustom, middle)
#undef TARVOK_UI_OFFSET_CUSTOM

// The rotation in degrees from the curve; 0 without one.
class RotationCustom : public KeyFrame {
public:
    explicit RotationCustom(std::optional<core::AnimationCurve> curve)
        : curve_(std::move(curve)) {}
    void Update(float p) override;

private:
    std::optional<core::AnimationCurve> curve_;
};

// The scale from one curve for both axes (optionally keeping the element's anchor
// side still, as Scale with sync does), or from a curve an axis.
class ScaleCustom : public KeyFrame {
public:
    ScaleCustom(std::optional<core::AnimationCurve> curveX, std::optional<core::AnimationCurve> curveY)
        : curveX_(std::move(curveX))
        , curveY_(std::move(curveY))
        , saparate_(true) {}
    explicit ScaleCustom(core::AnimationCurve curveAmbi, bool sync = false)
        : curveAmbi_(std::move(curveAmbi))
        , sync_(sync) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    std::optional<core::AnimationCurve> curveX_, curveY_, curveAmbi_;
    bool saparate_ = false;
    bool sync_ = false;
    Unit primeLeft_, primeTop_;
    core::Vec2 primeScale_{1.0f};
};

// The perspective squash about the element's middle from a curve an axis.
class PerspectiveScaleByCurve : public KeyFrame {
public:
    explicit PerspectiveScaleByCurve(const core::AnimationCurve& scaleCurve)
        : scaleCurveX_(scaleCurve)
        , scaleCurveY_(scaleCurve) {}
    PerspectiveScaleByCurve(core::AnimationCurve scaleCurveX, core::AnimationCurve scaleCurveY)
        : scaleCurveX_(std::move(scaleCurveX))
        , scaleCurveY_(std::move(scaleCurveY)) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    core::AnimationCurve scaleCurveX_, scaleCurveY_;
};

} // namespace Nimbra::UI::Animations
