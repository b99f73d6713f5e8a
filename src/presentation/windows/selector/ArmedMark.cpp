/*
 * Fades a label and its border together, each starting from its current visibility.
 */
#include "presentation/windows/selector/ArmedMark.h"

#include "presentation/kit/params/Fades.h"
#include "ui/elements/Element.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

void FadeArmed(UI::Element& label, UI::Element& border, bool armed) {
    for (UI::Element* e : {&label, &border}) {
        if (armed) {
            // Opacity drops to zero before Show, or a hidden mark would appear at its old opacity
            // before fading.
            if (!e->bVisible()) e->SetOpacity(0.0f).Show();
            FadeTo(*e, 1.0f, kArmedFadeSeconds);
        } else if (e->bVisible()) {
            FadeAway(*e, kArmedFadeSeconds);
        }
    }
}

} // namespace Tarvok::GUI::Components
