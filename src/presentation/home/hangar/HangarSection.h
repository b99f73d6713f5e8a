#pragma once
// The hangar page of the home screen: the active jet's name and stats in a title
// block, a strip of two tabs, equipment and jets, and under it the tab on show. A
// tab switch builds the new tab afresh; only the 3-D scenes behind the tabs are
// kept between switches.
#include "presentation/home/hangar/HangarShipTitleBlock.h"
#include "presentation/home/hangar/HangarSubSection.h"
#include "presentation/home/shell/Section.h"
#include "presentation/kit/widgets/selection/TabMenu.h"

namespace Tarvok::Emvironments::Base {

class HangarSection : public Nimbra::UI::Chain<HangarSection, Section> {
public:
    enum Tab : int { Equipment = 0, Jets = 1, Pilot = 2 };

    HangarSection();
    ~HangarSection() override;

    // Replaces the tab on show with a new one of that index.
    void SwitchSection(int sectionIndex);

    GUI::Helpers::TabMenu& hangarMenu() const { return *_hangarMenu; }
    HangarSubSection* currentSubSection() const { return _currentSubSection.Get(); }
    HangarShipTitleBlock& shipTitleBlock() const { return *_shipTitleBlock; }

protected:
    void SetUp() override;

private:
    void CreateDecorations();

    core::Ref<GUI::Helpers::TabMenu> _hangarMenu;
    core::Ref<HangarSubSection> _currentSubSection;
    core::Ref<HangarShipTitleBlock> _shipTitleBlock;
    core::Ref<Nimbra::UI::TexturedRect> topBack_, gradientBack_, topGradient_, bottomGradient_;
};

} // namespace Tarvok::Emvironments::Base
