/*
 * Builds the hangar page's layered decorations, title block and tab menu, then keeps one tab at a
 * time under them. A menu press goes through SwitchSection, which drops the old tab and builds the
 * new one, and the tab now on show is then reported as the current screen. The title block lives
 * as long as the page and is lent to the jets tab.
 */
#include "presentation/home/hangar/HangarSection.h"

#include "core/Deferred.h"
#include "engine/scene/SceneObject.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/hangar/EquipmentSubSection.h"
#include "presentation/home/hangar/HangarShipTitleBlock.h"
#include "presentation/home/hangar/JetSubSection.h"
#include "presentation/home/hangar/PilotSubSection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
constexpr core::Vec4 kTopNavy{0.0824f, 0.149f, 0.2078f, 1.0f};
constexpr core::Vec4 kPageNavy{0.0f, 0.1098f, 0.1373f, 1.0f};
// Both ends are black and differ in alpha alone, so the shade fades from 30 percent to nothing
// without a change of hue.
constexpr core::Vec4 kShadeTop{0.0f, 0.0f, 0.0f, 0.3f};
constexpr core::Vec4 kShadeBottom{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

HangarSection::HangarSection() = default;
HangarSection::~HangarSection() = default;

void HangarSection::SetUp() {
    Chain::SetUp();
    SetName("HangarSection").SetColor(kPageNavy);
    CreateDecorations();
    // Made before the first SwitchSection call, because the jets tab is constructed with a
    // reference to this block.
    _shipTitleBlock = UI::New<HangarShipTitleBlock>();
    _shipTitleBlock->Style("top:398;center:0;z-index:15;").AppendTo(*this);
    _hangarMenu = UI::New<GUI::Helpers::TabMenu>("hangar.equipment", "hangar.jet");
    _hangarMenu->Top(265.0f).ZIndex(15).AppendTo(*this);
    SwitchSection(Equipment);
    // The page is captured weakly, so a press that arrives after the page has gone does not reach
    // it.
    _hangarMenu->OnMenuButtonAction.Connect(core::Weakly(this, [](HangarSection& self, int index) {
        self.SwitchSection(index);
        if (HangarSubSection* shown = self.currentSubSection())
            Nimbra::Statistic::NavigationEvents::NavigatedToScreen(shown);
    }));
}

void HangarSection::CreateDecorations() {
    topBack_ = UI::New<UI::TexturedRect>()
                   ->Style("top:215;center:0;width:100%;height:316;z-index:10;")
                   .SetName("_topBack")
                   .SetColor(kTopNavy)
                   .AppendTo(*this)
                   .Ref();
    // A child of the top band, so its top:0 is the band's upper edge, 215 down the page.
    gradientBack_ = UI::New<UI::TexturedRect>()
                        ->Style("top:0;center:0;width:100%;height:100;")
                        .SetName("_gradientBack")
                        .VerticalGradient(kShadeTop, kShadeBottom)
                        .AppendTo(*topBack_)
                        .Ref();
    topGradient_ =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Get("main")["hangar.gradient.top"], UI::SpriteSetMode::textureOnly)
            .Style("width:100%;height:382;top:215;center:0;z-index:5;opacity:0.8;")
            .SetName("bottomTop")
            .AppendTo(*this)
            .Ref();
    bottomGradient_ = UI::New<UI::TexturedRect>()
                          ->Style("width:100%;height:550;bottom:0;center:0;z-index:2;")
                          .SetName("bottomGradient")
                          .VerticalGradient(core::Vec4(1.0f, 1.0f, 1.0f, 0.0f), core::Vec4(1.0f))
                          .SetColor(kPageNavy)
                          .AppendTo(*this)
                          .Ref();
}

// Choosing the index already on show also rebuilds the tab. An index outside the enum leaves no
// tab at all, and currentSubSection() is then null, which the menu handler checks for.
void HangarSection::SwitchSection(int sectionIndex) {
    if (_currentSubSection) UI::GUI::Release(_currentSubSection);
    _currentSubSection.Reset();
    switch (sectionIndex) {
    case Equipment:
        _currentSubSection = UI::New<EquipmentSubSection>();
        break;
    case Jets:
        _currentSubSection = UI::New<JetSubSection>(*_shipTitleBlock);
        break;
    case Pilot:
        _currentSubSection = UI::New<PilotSubSection>();
        break;
    default:
        return;
    }
    _currentSubSection->AppendTo(*this);
}

} // namespace Tarvok::Emvironments::Base
