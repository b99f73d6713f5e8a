#pragma once
// A horizontal value slider drawn as one mesh: a three-slice track, an optional
// progress bar up to the value, and a runner on the value. A finger pressed on it
// is followed until it lifts; every change raises onChange, the lift onEditComplited.
// The three sprites must share one texture.
#include "core/Signal.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/render/MeshRendererElement.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Nimbra::UI {
class FingerTouchState;
}

namespace Nimbra::UI::Advanced {

// The part of the slider that does not depend on the value type.
class SliderBase : public MeshRendererElement {
public:
    SliderBase& SetStretch(Unit capSize, Unit capOffset, const AtlasSprite& stretchSprite, Unit spriteCap);
    SliderBase& SetProgressBar(Unit capSize, Unit topOffset, const AtlasSprite& progressBarSprite,
                               Unit spriteCap);
    SliderBase& SetRunner(Unit runnerOffset, const AtlasSprite& runnerSprite);
    static float TransformUnit(float value, UnitType type);
    static float TransformUnit(Unit u) { return TransformUnit(u.value, u.type); }
    bool fingerBuisy() const { return fingerBuisy_; }
    float currentOffset() const { return currentOffset_; }

protected:
    explicit SliderBase(bool useProgressBar);
    void SetUp() override;
    void ApplySize(const core::Vec2& size) override;
    void Rebuild();
    // Follows the finger: f is the finger's place along the inner track, 0..1.
    virtual void FingerAt(float f) = 0;
    virtual void FingerEnded() = 0;

    float currentOffset_ = 0.0f;

private:
    void PrepareUvAndTriangles(std::span<core::Vec2> uv);

    bool useProgressBar_;
    core::Ref<engine::Texture> texture_;
    bool fingerBuisy_ = false;
    Unit stretchCapSize, stretchCapPadding, spriteCapSize;
    AtlasSprite stretchSprite_;
    float padding_ = 0.0f;
    AtlasSprite runnerSprite_;
    Unit runnerOffset_;
    Unit progressBarCapSize, progressBarTopOffset, spritePBCapSize;
    AtlasSprite progressBarSprite_;
    bool meshInited = false;
};

template <class T>
class SimpleSlider : public SliderBase {
public:
    T value() const { return value_; }
    void value(T v) { value_ = v; }
    T begin() const { return begin_; }
    T end() const { return end_; }

    void SetValue(T v) {
        if (v == value_) return;
        if (v < begin_) v = begin_;
        if (v > end_) v = end_;
        ValueChanged(v);
        currentOffset_ = Divide(Minus(value_, begin_), length_);
        Rebuild();
    }
    virtual void ValueChanged(T v) {
        value_ = v;
        onChange.Raise(*this, v);
    }

    core::Signal<SimpleSlider&, T> onChange;
    core::Signal<SimpleSlider&, T> onEditComplited;

protected:
    SimpleSlider(T begin, T end, T current, bool useProgressBar)
        : SliderBase(useProgressBar)
        , begin_(begin)
        , end_(end)
        , value_(current) {}
    void SetUp() override {
        SliderBase::SetUp();
        length_ = Minus(end_, begin_);
        currentOffset_ = Divide(Minus(value_, begin_), length_);
    }
    // A finger still on a removed slider gets its completion: that handler goes when the finger does.
    void OnRelease() override {
        onChange.Clear();
        if (!fingerBuisy()) onEditComplited.Clear();
        SliderBase::OnRelease();
    }

    virtual bool IsEqual(T a, T b) const = 0;
    virtual T Minus(T a, T b) const = 0;
    virtual T Plus(T a, T b) const = 0;
    virtual T Multiple(T a, float k) const = 0;
    virtual float Divide(T a, T b) const = 0;

private:
    void FingerAt(float f) override {
        const T v = Plus(begin_, Multiple(length_, f));
        if (IsEqual(v, value_)) return;
        currentOffset_ = Divide(Minus(v, begin_), length_);
        ValueChanged(v);
        Rebuild();
    }
    void FingerEnded() override {
        onEditComplited.Raise(*this, value_);
        if (IsRemoved()) onEditComplited.Clear();
    }

    T begin_, end_, value_;
    T length_{};
};

// Keeps the slider's own type through its set-up, so a screen builds one in a
// single expression:
//   New<Advanced::FloatSlider>(0.0f, 1.0f, volume, true)
//       ->SetStretch(Points(30), Points(30), main["bar_back"], Unit(12))
//       .SetRunner(Unit(-8), main["coin"])
//       .OnChange([](float v) { Settings::Volume(v); })
//       .Width(600).Center(0).Top(300).AppendTo(window);
template <class Self, class T>
class SliderChain : public Chain<Self, SimpleSlider<T>> {
public:
    using Chain<Self, SimpleSlider<T>>::Chain;

    Self& SetStretch(Unit capSize, Unit capOffset, const AtlasSprite& stretchSprite, Unit spriteCap) {
        SliderBase::SetStretch(capSize, capOffset, stretchSprite, spriteCap);
        return self();
    }
    Self& SetProgressBar(Unit capSize, Unit topOffset, const AtlasSprite& progressBarSprite, Unit spriteCap) {
        SliderBase::SetProgressBar(capSize, topOffset, progressBarSprite, spriteCap);
        return self();
    }
    Self& SetRunner(Unit runnerOffset, const AtlasSprite& runnerSprite) {
        SliderBase::SetRunner(runnerOffset, runnerSprite);
        return self();
    }
    Self& SetValue(T v) {
        SimpleSlider<T>::SetValue(v);
        return self();
    }
    // Every change of the value, by finger or by SetValue.
    Self& OnChange(std::function<void(T)> handler) {
        this->onChange.Connect([h = std::move(handler)](SimpleSlider<T>&, T v) { h(v); });
        return self();
    }
    // The lift of the finger that moved the slider, with the final value.
    Self& OnEditComplited(std::function<void(T)> handler) {
        this->onEditComplited.Connect([h = std::move(handler)](SimpleSlider<T>&, T v) { h(v); });
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// 16-bit steps that wrap as 16-bit numbers do.
class ShortSlider : public SliderChain<ShortSlider, int16_t> {
public:
    ShortSlider(int16_t begin, int16_t end, int16_t current, bool useProgressBar)
        : SliderChain(begin, end, current, useProgressBar) {}

protected:
    bool IsEqual(int16_t a, int16_t b) const override { return a == b; }
    int16_t Minus(int16_t a, int16_t b) const override { return static_cast<int16_t>(a - b); }
    int16_t Plus(int16_t a, int16_t b) const override { return static_cast<int16_t>(a + b); }
    int16_t Multiple(int16_t a, float k) const override {
        return static_cast<int16_t>(static_cast<int32_t>(static_cast<float>(a) * k + 0.5f));
    }
    float Divide(int16_t a, int16_t b) const override {
        return static_cast<float>(a) / static_cast<float>(b);
    }
};

class FloatSlider : public SliderChain<FloatSlider, float> {
public:
    FloatSlider(float begin, float end, float current, bool useProgressBar)
        : SliderChain(begin, end, current, useProgressBar) {}

protected:
    static constexpr float kEqualWithin = 0.001f;
    bool IsEqual(float a, float b) const override { return b - kEqualWithin < a && a < b + kEqualWithin; }
    float Minus(float a, float b) const override { return a - b; }
    float Plus(float a, float b) const override { return a + b; }
    float Multiple(float a, float k) const override { return a * k; }
    float Divide(float a, float b) const override { return a / b; }
};

} // namespace Nimbra::UI::Advanced
