#pragma once
// Plain square test buttons in a muted green that flush red while pressed. The
// small one takes a repeatable action; the large start button takes taps and does
// nothing with them, standing in for a launch that is wired elsewhere.
#include "presentation/kit/tap/IInteractable.h"
#include "ui/drawables/TexturedRect.h"

#include <functional>

namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::Emvironments::Base {

class TintedTapButton : public Nimbra::UI::QuadApi<TintedTapButton>, public GUI::Components::IInteractable {
public:
    static constexpr core::Vec4 kPressedColor{0.6667f, 0.4667f, 0.4667f, 1.0f};
    static constexpr core::Vec4 kReleasedColor{0.4667f, 0.6667f, 0.4667f, 1.0f};
    static constexpr float kTintSeconds = 0.1f;

    void Hover() override;
    void Out() override;
    Nimbra::UI::Element& RefElement() override { return *this; }
    GUI::Components::TapController& tapController() const { return *tapController_; }

protected:
    explicit TintedTapButton(const char* style)
        : style_(style) {}
    void SetUp() override;

    GUI::Components::TapController* tapController_ = nullptr;

private:
    const char* style_;
};

class SmallButton final : public TintedTapButton {
public:
    SmallButton()
        : TintedTapButton("width:140;height:140;color:#77aa77;") {}
    SmallButton& SetAction(std::function<void()> action);
};

class StartButton final : public TintedTapButton {
public:
    StartButton()
        : TintedTapButton("width:250;height:250;color:#77aa77;") {}

protected:
    void SetUp() override;
};

} // namespace Tarvok::Emvironments::Base
