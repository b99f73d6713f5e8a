#pragma once
// The strip above the hangar's tabs: the active jet's name and its three stats. The
// jet list sets a jet to compare against, and the stats then show the difference
// that jet would make.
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
    // The tier star row; nothing on the page shows it.
    void CreateStars();

    Progress::ShipSlot* currentSlot() const { return _currentSlot.Get(); }
    Progress::ShipSlot* compareSlot() const { return _compareSlot.Get(); }
    Nimbra::UI::Label& shipNameLabel() const { return *_shipNameLabel; }
    GUI::Components::ShipStatsBlock& statsBlock() const { return *_statsBlock; }
    const std::array<core::Ref<Nimbra::UI::TexturedRect>, kStars>& stars() const { return start_; }

protected:
    void SetUp() override;

private:
    int _shipStarsCount = 3;
    core::Ref<Nimbra::UI::TexturedRect> leftGrad_, rightGrad_;
    core::Ref<Nimbra::UI::Label> _shipNameLabel;
    std::array<core::Ref<Nimbra::UI::TexturedRect>, kStars> start_;
    core::Ref<Progress::ShipSlot> _currentSlot, _compareSlot;
    core::Ref<GUI::Components::ShipStatsBlock> _statsBlock;
};

} // namespace Tarvok::Emvironments::Base
