#pragma once
// Which press effect a control shows, and the phase the effect is in.

namespace Tarvok::GUI::Components {

enum class HoveringType : int {
    Custom = 0,       // only the owner's Hover and Out
    StyleOnly = 1,    // the owner's pressed look only
    SizeOnly = 2,     // the controller's shrink only
    SizeAndStyle = 3, // both
};

// Whether the owner shows its own pressed look for this type.
constexpr bool ShowsPressedStyle(HoveringType type) {
    return type == HoveringType::StyleOnly || type == HoveringType::SizeAndStyle;
}
// Whether the controller shrinks the owner for this type.
constexpr bool ShrinksOwner(HoveringType type) {
    return type == HoveringType::SizeOnly || type == HoveringType::SizeAndStyle;
}

enum class HoverState : int {
    Idle = 0,
    Hover = 1,   // fading back after the finger left or lifted
    Release = 2, // growing after a press
    Hovered = 3, // fully shown
};

} // namespace Tarvok::GUI::Components
