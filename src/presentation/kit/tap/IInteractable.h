#pragma once
// What an element offers to take taps through a TapController: its pressed and
// released looks, and the element that stands for the control.

namespace Nimbra::UI {
class Element;
}

namespace Tarvok::GUI::Components {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Out() = 0;
    virtual void Hover() = 0;
    virtual Nimbra::UI::Element& RefElement() = 0;
};

} // namespace Tarvok::GUI::Components
