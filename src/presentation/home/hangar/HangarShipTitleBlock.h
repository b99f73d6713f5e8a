#pragma once
// The strip above the hangar's tabs: the name of the jet on show and the active jet's
// three stats. The jet list shows the jet of its selected card, whose name the strip
// then gives, and sets it to compare against: the stats show the difference that jet
// would make. Elsewhere the jet on show is the active one.
#include "domain/progress/hangar/Hangar.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <array>

namespace Tarvok::Progress {
class Fitting;
}

namespace Tarvok::Emvironments::Base {

class HangarShipTitleBlock : public Nimbra::UI::Chain<HangarShipTitleBlock, Nimbra::UI::Rect> {
public:
    static constexpr int kStars = 5;

    HangarShipTitleBlock();
    ~HangarShipTitleBlock() override;

    // Stores the jet compared against and compares at once.
    void SetCompareSlot(const core::Ref<Progress::ShipSlot>& compareSlot);
    void CheckChangings();
    // Names this jet in place of the active one; none names the active jet again.
    void SetShownSlot(const core::Ref<Progress::ShipSlot>& shownSlot);
    // The tier star row; nothing on the page shows it.
    void CreateStars();

    Progress::ShipSlot* currentSlot() const { return _currentSlot.Get(); }
    Progress::ShipSlot* compareSlot() const { return _compareSlot.Get(); }
    // The jet the name is of.
    Progress::ShipSlot* shownSlot() const { return _shownSlot ? _shownSlot.Get() : _currentSlot.Get(); }
    Nimbra::UI::Label& shipNameLabel() const { return *_shipNameLabel; }
    GUI::Components::ShipStatsBlock& statsBlock() const { return *_statsBlock; }
    const std::array<core::Ref<Nimbra::UI::TexturedRect>, kStars>& stars() const { return start_; }

protected:
    void SetUp() override;

private:
    void ShowName();

    int _shipStarsCount = 3;
    core::Ref<Nimbra::UI::TexturedRect> leftGrad_, rightGrad_;
    core::Ref<Nimbra::UI::Label> _shipNameLabel;
    std::array<core::Ref<Nimbra::UI::TexturedRect>, kStars> start_;
    core::Ref<Progress::ShipSlot> _currentSlot, _compareSlot, _shownSlot;
    core::Ref<GUI::Components::ShipStatsBlock> _statsBlock;
};

} // namespace Tarvok::Emvironments::Base
