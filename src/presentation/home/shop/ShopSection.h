#pragma once
// The shop page: a tab strip over one tab at a time, offers, crates or the
// currency catalogue. A tab switch lets the old tab play out, removes it and
// builds the new one a moment later; taps that come in meanwhile only change
// which tab that will be, so the page always ends on the last tab asked for.
#include "core/Signal.h"
#include "presentation/home/shell/Section.h"

#include <cstdint>

namespace Tarvok::Progress {
class StoreState;
}
namespace Tarvok::GUI::Helpers {
class TabMenu;
}

namespace Tarvok::Emvironments::Base {

class ShopSubsection;

class ShopSection : public Nimbra::UI::Chain<ShopSection, Section> {
public:
    static constexpr float SWITCH_DELAY = 0.3f;
    static constexpr float kShowDelaySeconds = 0.3f;
    static constexpr const char* kShowTimerName = "show section delay timer";
    static constexpr int kOffersTab = 0;
    static constexpr int kCratesTab = 1;
    static constexpr int kResourcesTab = 2;

    explicit ShopSection(Progress::StoreState& storeState);
    ~ShopSection() override;

    void SwitchSection(int sectionIndex);
    void CreateGlow();
    // A new sub-section for a tab: 0 offers, 1 crates, 2 resources.
    static core::Ref<ShopSubsection> CreateSubsection(int sectionIndex, Progress::StoreState& storeState);

    GUI::Helpers::TabMenu& storageMenu() const { return *_storageMenu.Get(); }
    ShopSubsection* currentSection() const { return _currentSection.Get(); }
    // The tab being switched to, or -1 while no switch runs.
    int pendingSection() const { return _pendingIndex; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateBands();
    void OldSectionGone(uint64_t switchRun);
    void ShowPending(uint64_t switchRun);

    Progress::StoreState& _storeState;
    core::Ref<GUI::Helpers::TabMenu> _storageMenu;
    core::Ref<Nimbra::UI::TexturedRect> _topBack, _topBackGrad, _topGradient, _topGradientBody,
        _bottomGradient;
    core::Ref<Nimbra::UI::TexturedRect> _topGlow, _bottomGlow;
    core::Ref<ShopSubsection> _currentSection;
    core::Token _menuToken;
    int _pendingIndex = -1;
    uint64_t _switchRun = 0;
};

} // namespace Tarvok::Emvironments::Base
