#pragma once
// The green "fitted" mark of a selector row: its label and border fade in while the
// row's item is in a slot and out when it leaves.
namespace Nimbra::UI {
class Element;
}

namespace Tarvok::GUI::Components {

inline constexpr float kArmedFadeSeconds = 0.3f;

// Fades the mark (label and border) in or out; a hidden mark stays hidden.
void FadeArmed(Nimbra::UI::Element& label, Nimbra::UI::Element& border, bool armed);

} // namespace Tarvok::GUI::Components
