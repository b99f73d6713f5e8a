#pragma once
// The nine-slice button: a panel in the style's active sprite with a pressed
// overlay, a disabled overlay while switched off, and appear and disappear fades.
// It is built invisible and shown by Appear; its taps go through a TapController.
#include "presentation/kit/buttons/ButtonStyle.h"
#include "presentation/kit/tap/HoveringType.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Panel.h"

#include <functional>

namespace Tarvok::GUI::Components {

class TapController;

class RectedButton : public Nimbra::UI::Chain<RectedButton, Nimbra::UI::Panel>, public IInteractable {
public:
    static constexpr float FadeTime = 0.01f;

    RectedButton(RectedButtonStyle style, HoveringType hType);

    RectedButton& SetClickSound(core::Ref<engine::AudioClip> sound);
    RectedButton& SetHoveringType(HoveringType hType);
    virtual RectedButton& SetAction(std::function<void()> action, bool singleUse = false);
    core::Token AddAction(std::function<void()> action);
    RectedButton& SetNewButtonStyle(const RectedButtonStyle& style);
    RectedButton& BindEventAdapter(Nimbra::UI::Element& adapter);

    virtual void Appear();
    virtual void Desappear();
    virtual void SetActive(bool active, bool animate);
    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }

    bool isButtonActive() const { return realActive; }
    TapController& tapController() const { return *tapController_; }
    const RectedButtonStyle& buttonStyle() const { return buttonStyle_; }
    HoveringType hoveringType() const { return hType_; }
    Nimbra::UI::Panel* pressedPanel() const { return pressedPanel_.Get(); }
    Nimbra::UI::Panel* inactivePanel() const { return inactivePanel_.Get(); }

protected:
    void SetUp() override;

    HoveringType hType_;
    RectedButtonStyle buttonStyle_;
    TapController* tapController_ = nullptr;
    bool customSound = false;

private:
    Nimbra::UI::Panel& TakeInactivePanel();
    void ReleaseInactivePanel();

    core::Ref<Nimbra::UI::Panel> pressedPanel_;
    core::Ref<Nimbra::UI::Panel> inactivePanel_;
    bool realActive = false;
};

} // namespace Tarvok::GUI::Components
