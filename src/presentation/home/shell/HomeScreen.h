#pragma once
// The one screen of the home: the four-page carousel (shop, hangar, map, storage)
// under the top bar and over the bottom menu. It hides the pages while a full-screen
// window covers them, and each time the last such window closes, or when it is first
// built, it looks for an offer whose window should open on its own.
#include "presentation/home/shell/screens/Screen.h"
#include "presentation/home/shell/screens/ScreenManager.h"

#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/Section.h"
#include "presentation/home/shell/topbar/TopBar.h"
#include "ui/controls/PageSlider.h"

#include <array>

namespace Tarvok::Progress {
class Offer;
}

namespace Tarvok::Emvironments::Base {

class BottomMenu;
class Section;
class TopBar;

class HomeScreen : public GUI::Screen::CanvasScreen {
public:
    enum Page : int { Shop = 0, Hangar = 1, Map = 2, Storage = 3 };
    static constexpr int kPages = 4;
    static constexpr float kOfferDelaySeconds = 1.0f;
    static constexpr const char* kOfferTimerName = "ScreenCleaned";

    HomeScreen();
    ~HomeScreen() override;

    // The animated switch; ignored for the current page or while one runs.
    void SwitchToPage(int pageIndex);
    // The home screen current in the current environment's GUI, or none.
    static HomeScreen* Current();

    Nimbra::UI::Advanced::PageSlider& pageSlider() const { return *pageSlider_; }
    Section& page(int index) const { return *pages_.at(static_cast<size_t>(index)); }
    TopBar& topBar() const { return *topBar_; }
    BottomMenu& bottomMenu() const { return *bottomMenu_; }
    std::string TypeName() const override { return "HomeScreen"; }

    void ScreenCleaned();
    void ScreenOverrided();
    void CheckOffers();

protected:
    void SetUp() override;

private:
    void CreateComponents();
    void CreateSections();
    void BindData();
    void TryOpenOfferWindow(Progress::Offer& offer);

    bool firstStart_ = true;
    core::Ref<Nimbra::UI::Advanced::PageSlider> pageSlider_;
    std::array<core::Ref<Section>, kPages> pages_;
    core::Ref<TopBar> topBar_;
    core::Ref<BottomMenu> bottomMenu_;
};

} // namespace Tarvok::Emvironments::Base
