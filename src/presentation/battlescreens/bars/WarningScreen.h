#pragma once
// The warning band: two halves slide in from opposite sides with the text, hold for
// three seconds and slide out, while hazard stripes run along their edges in
// opposite directions. It removes itself.
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

#include <string>

namespace Tarvok::Emvironments::Battle {

class WarningScreen : public Nimbra::UI::Chain<WarningScreen, Nimbra::UI::Rect> {
public:
    static constexpr float kLifeSeconds = 4.6f;
    static constexpr const char* kRemoveTimerName = "WarningScreen.remove";

    // The text comes localised already.
    explicit WarningScreen(std::string text);
    void Update(float deltaSeconds) override;
    Nimbra::UI::Element& topHalf() const { return *_topHalf; }
    Nimbra::UI::Element& bottomHalf() const { return *_bottomHalf; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::Rect> Half(bool top);

    std::string _text;
    core::Ref<Nimbra::UI::Rect> _topHalf, _bottomHalf;
    core::Ref<Nimbra::UI::TexturedRect> _topStrip;
    core::Ref<Nimbra::UI::TexturedRect> _bottomStrip;
    float timeOffset = 0.0f;
};

} // namespace Tarvok::Emvironments::Battle
