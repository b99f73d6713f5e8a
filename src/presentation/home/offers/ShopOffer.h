#pragma once
// A crate slot's panel in the look of the offer banners: the framed canvas with the
// bundle's title strip and blue bottom strip, under a fixed set name. It stays
// invisible until its entrance slides it into place.
#include "core/Ref.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Progress {
class BuyableSlot;
}

namespace Tarvok::Emvironments::Base {

class ShopOffer : public Nimbra::UI::Panel {
public:
    static constexpr const char* kTitleKey = "offer.crate.set.title";

    explicit ShopOffer(Progress::BuyableSlot& slot);
    ~ShopOffer() override;

    Progress::BuyableSlot& Slot() const { return *_slot; }
    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }
    Nimbra::UI::TexturedRect& bottomStrip() const { return *_bottomStrip; }

    // Slides down into place while fading in, as the banners do.
    void Appear();

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateTitle();
    void CreateBottomStrip();

    core::Ref<Progress::BuyableSlot> _slot;
    core::Ref<Nimbra::UI::TexturedRect> _titleBack, _titleBackBorder1, _titleBackBorder2, _bottomStrip;
    core::Ref<Nimbra::UI::Label> _titleLabel;
};

} // namespace Tarvok::Emvironments::Base
