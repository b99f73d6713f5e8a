#pragma once
// The hangar's second tab: a sideways list of cards, one per jet of the hangar, over
// the jets scene, and a button that makes the selected jet the active one. Selecting
// a card shows its jet in the scene and lets the title block compare it with the
// active jet. Locked jets can be looked at but not made main.
#include "presentation/home/hangar/HangarScopedSubSection.h"
#include "presentation/home/hangar/JetListItem.h"
#include "presentation/home/hangar/MakeMainButton.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/text/label/Label.h"

#include <vector>

namespace Tarvok::GUI::Helpers {
class ScrollBarHorizontal;
}

namespace Tarvok::Emvironments::Base {

class HangarShipTitleBlock;

class JetSubSection : public HangarScopedSubSection {
public:
    static constexpr const char* kScopePath = "RenderScopes/Hangar/Jets/JetsScope";
    static constexpr float kCardStepPoints = 280.0f;
    static constexpr float kCardLeftPoints = 32.0f;
    static constexpr float kListTailPoints = 60.0f;

    explicit JetSubSection(HangarShipTitleBlock& infoBlock);
    ~JetSubSection() override;

    std::string SubsectionName() const override { return "Hanger.Jets"; }

    void SelectSlot(JetListItem& slotUI);
    void UpdateMainButton();
    void MakeMainAction();

    const std::vector<core::Ref<JetListItem>>& Cards() const { return _slots; }
    JetListItem* Selected() const { return _Selected.Get(); }
    MakeMainButton& makeMainButton() const { return *_makeMainButton; }
    Nimbra::UI::ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    Nimbra::UI::Label& titleLabel() const { return *titleLabel_; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateList();
    void CreateCards();

    core::Weak<HangarShipTitleBlock> _infoBlock;
    core::Ref<Nimbra::UI::TexturedRect> jetListBack_, jetListTitleBack_;
    core::Ref<Nimbra::UI::Label> titleLabel_;
    core::Ref<Nimbra::UI::ScrollingZoneHorizontal> scrollingZone_;
    core::Ref<GUI::Helpers::ScrollBarHorizontal> scrollBar_;
    std::vector<core::Ref<JetListItem>> _slots;
    core::Weak<JetListItem> _Selected;
    core::Ref<MakeMainButton> _makeMainButton;
};

} // namespace Tarvok::Emvironments::Base
