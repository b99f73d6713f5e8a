#pragma once
// The key frames screens build: offsets and sizes follow the fraction unclamped (an
// overshooting curve overshoots them); colour, opacity, rotation, scale and
// scrolling clamp it to 0..1.
#include "ui/animation/Animation.h"
#include "ui/elements/StyleRect.h"
#include "ui/elements/Unit.h"

#include <optional>

namespace Nimbra::UI::Animations {

// Which offset or size a unit key frame drives.
enum class Side { left, top, right, bottom, center, middle, width, height };

class UnitKey : public KeyFrame {
public:
    UnitKey(Side side, float dest)
        : side_(side)
        , end_(dest) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    Side side_;
    float start_ = 0.0f;
    float end_;
    UnitType type_ = UnitType::pixel;
};

#define TARVOK_UI_UNIT_KEY(Name, side)                                                                       \
    struct Name : UnitKey {                                                                                  \
        explicit Name(float dest)                                                                            \
            : UnitKey(Side::side, dest) {}                                                                   \
    };
TARVOK_UI_UNIT_KEY(Left, left)
TARVOK_UI_UNIT_KEY(Top, top)
TARVOK_UI_UNIT_KEY(Right, right)
TARVOK_UI_UNIT_KEY(Bottom, bottom)
TARVOK_UI_UNIT_KEY(Center, center)
TARVOK_UI_UNIT_KEY(Middle, middle)
TARVOK_UI_UNIT_KEY(Width, width)
TARVOK_UI_UNIT_KEY(Height, height)
#undef TARVOK_UI_UNIT_KEY

class Opacity : public KeyFrame {
public:
    explicit Opacity(float dest)
        : end_(dest) {}
    // The alpha straight from the curve.
    explicit Opacity(core::AnimationCurve curve)
        : end_(1.0f)
        , curve_(std::move(curve)) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    float start_ = 0.0f, end_;
    std::optional<core::AnimationCurve> curve_;
};

class Color : public KeyFrame {
public:
    explicit Color(const core::Vec4& dest)
        : end_(dest) {}
    Color(const core::Vec4& src, const core::Vec4& dest)
        : start_(src)
        , end_(dest)
        , needInit_(false) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    core::Vec4 start_{0.0f}, end_;
    bool needInit_ = true;
};

class Saturation : public KeyFrame {
public:
    explicit Saturation(float dest)
        : end_(dest) {}
    Saturation(float src, float dest)
        : start_(src)
        , end_(dest)
        , needInit_(false) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    float start_ = 0.0f, end_;
    bool needInit_ = true;
};

class Rotation : public KeyFrame {
public:
    explicit Rotation(float dest)
        : end_(dest) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    float start_ = 0.0f, end_;
};

class Scale : public KeyFrame {
public:
    explicit Scale(const core::Vec2& dest, bool sync = false)
        : end_(dest)
        , sync_(sync) {}
    Scale(const core::Vec2& src, const core::Vec2& dest)
        : start_(src)
        , end_(dest)
        , startGiven_(true) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    core::Vec2 start_{1.0f}, end_;
    bool sync_ = false;
    bool startGiven_ = false;
    Unit primeLeft_, primeTop_;
    core::Vec2 primeScale_{1.0f};
};

class Scrolling : public KeyFrame {
public:
    explicit Scrolling(const core::Vec2& dest)
        : end_(dest) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    core::Vec2 start_{0.0f}, end_;
};

class PixrlCorrection : public KeyFrame {
public:
    explicit PixrlCorrection(const StyleRect& dest)
        : end_(dest) {}
    explicit PixrlCorrection(float margin)
        : end_(margin, margin, margin, margin) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    StyleRect start_, end_;
};

class PerspectiveScale : public KeyFrame {
public:
    PerspectiveScale(float start, float end)
        : start_(start)
        , end_(end) {}
    PerspectiveScale(const core::Vec2& start, const core::Vec2& end)
        : start_(start)
        , end_(end) {}
    void Init(Element& target) override;
    void Update(float p) override;

private:
    core::Vec2 start_, end_;
};

class Perspective : public KeyFrame {
public:
    Perspective(const PerspectiveParams& src, const PerspectiveParams& dst)
        : src_(src)
        , dst_(dst) {}
    void Update(float p) override;

private:
    PerspectiveParams src_, dst_;
};

// Clips the element and its subtree to a rectangle moving from start to end (GUI pixels).
class CropRect : public KeyFrame {
public:
    CropRect(const StyleRect& start, const StyleRect& end)
        : start_(start)
        , end_(end) {}
    void Update(float p) override;

private:
    static void CropSubtree(Element& e, const StyleRect& parentCrop);
    StyleRect start_, end_;
};

// The stencil mask's fade edges, low and high, each from its start to its end.
class Stencil_Fade : public KeyFrame {
public:
    Stencil_Fade(float srcLow, float destLow, float srcHigh, float destHigh)
        : start_(srcLow, srcHigh)
        , end_(destLow, destHigh) {}
    void Update(float p) override;

private:
    core::Vec2 start_, end_;
};

class SetVisibility : public KeyFrame {
public:
    explicit SetVisibility(bool visibility)
        : visibility_(visibility) {}
    void Update(float p) override;

private:
    bool visibility_;
};

struct Delay : KeyFrame {
    void Update(float) override {}
};

} // namespace Nimbra::UI::Animations
