#pragma once
// The pointer above a highlighted element: a zero-size anchor whose picture bobs up
// and down by one per cent of the screen height, about once every two seconds.
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Tarvok::GUI::Tutorial {

class Arrow : public Nimbra::UI::Chain<Arrow, Nimbra::UI::Rect> {
public:
    static constexpr float kSpeed = 3.0f;
    static constexpr float kAmplitudeOfHeight = 0.01f;

    void Update(float deltaSeconds) override;
    Nimbra::UI::TexturedRect& picture() const { return *_picture; }
    // The picture's offset from the anchor, in pixels.
    float offset() const { return offset_; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> _picture;
    float time = 0.0f;
    float offset_ = 0.0f;
};

} // namespace Tarvok::GUI::Tutorial
