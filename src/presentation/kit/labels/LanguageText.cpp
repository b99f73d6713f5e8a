/*
 * Runs a text builder at once and again on each language change, through a subscription that the
 * owner's registered cleanup removes.
 */
#include "presentation/kit/labels/LanguageText.h"

#include "core/Ref.h"
#include "framework/localization/Localization.h"
#include "ui/elements/Element.h"

#include <memory>

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::Common::LocalizationChanged;

void FollowLanguage(UI::Element& owner, std::function<void()> apply) {
    // Each subscription has an identity of its own, so one element may hold several.
    auto identity = std::make_shared<char>();
    // Weak, so the subscription does not keep the element alive.
    core::Weak<UI::Element> weak(&owner);
    auto handler = [weak, apply](LocalizationChanged&) {
        UI::Element* self = weak.Get();
        if (self && !self->IsRemoved()) apply();
    };
    Localization::onLocalizationChanged().Add(
        Nimbra::Events::Delegate<LocalizationChanged&>(static_cast<const void*>(identity.get()), handler));
    // The cleanup rebuilds a matching delegate from the same identity address; holding the shared
    // pointer keeps that address from being reused meanwhile.
    owner.RegisterUsing([identity, handler] {
        Localization::onLocalizationChanged().Remove(Nimbra::Events::Delegate<LocalizationChanged&>(
            static_cast<const void*>(identity.get()), handler));
    });
    apply();
}

} // namespace Tarvok::GUI
