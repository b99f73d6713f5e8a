#pragma once
// An offer's icon on the map: a tap opens the offer's window, and an offer that runs
// out in time carries a count-down slanted across the icon.
#include "presentation/kit/tap/IInteractable.h"
#include "ui/elements/Rect.h"

namespace Nimbra::UI {
class TexturedRect;
}
namespace Tarvok::GUI::Components {
class TapController;
}
namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}
namespace Tarvok::Progress {
class Offer;
}

namespace Tarvok::Emvironments::Base {

class OfferButton : public Nimbra::UI::Chain<OfferButton, Nimbra::UI::Rect>,
                    public GUI::Components::IInteractable {
public:
    static constexpr float kSide = 300.0f;
    static constexpr const char* kClickSound = "sound/gui/map_offer_icon";

    explicit OfferButton(Progress::Offer* offer);
    ~OfferButton() override;

    Progress::Offer* offer() const { return offer_.Get(); }
    GUI::Helpers::ExpireTimer* timer() const { return _timer.Get(); }
    Nimbra::UI::TexturedRect* icon() const { return _icon.Get(); }
    GUI::Components::TapController& tapController() const { return *tapController_; }

    // The tap: a new window of the offer.
    void CreateWindow();

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateComponents();
    void CreateExpireTimer();

    core::Ref<Progress::Offer> offer_;
    GUI::Components::TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::TexturedRect> _icon;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
};

} // namespace Tarvok::Emvironments::Base
