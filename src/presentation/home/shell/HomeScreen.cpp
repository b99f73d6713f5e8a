/*
 * Builds the home's pages, bars and offer check. SetUp creates the slider with its pages, then the
 * top bar and bottom menu, and last binds to the active full-screen window. That binding hides the
 * slider while a window is active and shows it again afterwards. Each return to a clear screen
 * queues CheckOffers, which picks an offer and, after a delay, tries to open its window through
 * HomeLinks.
 */
#include "presentation/home/shell/HomeScreen.h"

#include "core/Deferred.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/Timer.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/home/hangar/HangarSection.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HomeLinks.h"
#include "presentation/home/shell/Section.h"
#include "presentation/home/shell/screens/ScreenManager.h"
#include "presentation/home/shell/topbar/TopBar.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/controls/PageSlider.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::FullScreenWindow;
using GUI::Components::SceneOverridedWindow;

namespace {
// The pages that other parts of the home fill; until then they show the console ground.
constexpr core::Vec4 kEmptyPageColor{0.0824f, 0.149f, 0.2078f, 1.0f};
} // namespace

HomeScreen::HomeScreen()
    : CanvasScreen("Home") {}

HomeScreen::~HomeScreen() = default;

void HomeScreen::SetUp() {
    CanvasScreen::SetUp();
    CreateComponents();
    // Binding comes last because its callbacks use pageSlider_, which CreateComponents has to fill
    // first.
    BindData();
}

void HomeScreen::CreateComponents() {
    // The sections come first because the bottom menu is built on a reference to the slider they
    // create.
    CreateSections();
    topBar_ = UI::New<TopBar>();
    topBar_->AppendTo(Container());
    bottomMenu_ = UI::New<BottomMenu>(*pageSlider_);
    bottomMenu_->AppendTo(Container());
}

void HomeScreen::CreateSections() {
    pageSlider_ = UI::New<UI::Advanced::PageSlider>(kPages);
    pageSlider_->Style("width:100%;height:100%;").SetName("pageSlider").AppendTo(Container());
    // Every index from 0 to kPages - 1 must be listed here, since page() dereferences its slot
    // without a check.
    for (int i : {Page::Shop, Page::Hangar, Page::Map, Page::Storage}) {
        core::Ref<Section> page;
        if (i == Page::Map) {
            page = UI::New<MapSection>();
        } else if (i == Page::Storage) {
            page = UI::New<StorageSection>();
        } else if (i == Page::Shop && Progress::Game::HasState()) {
            // The shop and hangar need game state. Without it they fall through to a plain
            // coloured Section, and since pages are built only here, state that arrives later does
            // not replace them.
            page = UI::New<ShopSection>(Progress::Game::State().Store());
        } else if (i == Page::Hangar && Progress::Game::HasState()) {
            page = UI::New<HangarSection>();
        } else {
            page = UI::New<Section>();
            page->SetColor(kEmptyPageColor);
        }
        page->AppendTo(pageSlider_->GetPage(i));
        pages_[static_cast<size_t>(i)] = page;
    }
    pageSlider_->ShowPage(Page::Map);
}

void HomeScreen::BindData() {
    GUI::BindWhileAlive<core::Ref<FullScreenWindow>>(
        Container(), SceneOverridedWindow::Active(),
        core::Weakly(this, [](HomeScreen& self, const core::Ref<FullScreenWindow>& window) {
            if (window)
                self.ScreenOverrided();
            else
                self.ScreenCleaned();
        }));
}

void HomeScreen::ScreenCleaned() {
    pageSlider_->Show();
    // Put off until after the update, so offers are not examined in the middle of the window's
    // change notice; the weak capture covers a screen that goes away before then.
    Nimbra::FApplication::AfterUpdate().Add(core::Weakly(this, [](HomeScreen& self) { self.CheckOffers(); }),
                                            "CheckOffers");
}

void HomeScreen::ScreenOverrided() { pageSlider_->Hide(); }

void HomeScreen::CheckOffers() {
    if (!Progress::Game::HasState()) return;
    Progress::OffersSection& offers = Progress::Game::State().Store().OffersSection();
    Progress::Offer* offer = nullptr;
    // The flag is cleared only once game state exists, so a check made too early does not use up
    // the first-start choice. The first real check asks for the auto-show offer, later ones for a
    // new offer.
    if (firstStart_) {
        firstStart_ = false;
        offer = offers.GetOfferForAutoShow();
    } else {
        offer = offers.GetNewOfferToShow();
    }
    if (!offer) return;
    core::Object* env = nullptr;
    if (GUI::Screen::ScreenManager* manager = Owner()) env = manager->OwnerEnvironment();
    // The timer holds the offer strongly but the screen weakly: the offer stays valid through the
    // one-second wait, while a screen gone or removed by then just skips the opening.
    Nimbra::Common::Timer::Create(
        kOfferDelaySeconds,
        [weak = core::Weak<HomeScreen>(this), kept = core::Ref<Progress::Offer>(offer)] {
            HomeScreen* self = weak.Get();
            if (self && !self->IsRemoved()) self->TryOpenOfferWindow(*kept);
        },
        kOfferTimerName, false, env);
}

void HomeScreen::TryOpenOfferWindow(Progress::Offer& offer) {
    // Checked when the timer fires rather than when it is set, because another window may have
    // opened or the offer may have been removed during the wait.
    if (!GUI::Components::PopUpWindow::isSafeToOpen() || offer.Removed()) return;
    if (auto& open = HomeLinks::Get().openOfferWindow) open(offer, true);
}

void HomeScreen::SwitchToPage(int pageIndex) {
    // Accepts 0 to 3; -1 and 4 are ignored without an error.
    if (pageIndex < 0 || pageIndex >= kPages) return;
    pageSlider_->SwitchToPage(pageIndex);
}

// Gives null when there is no environment, GUI or manager, or when the current screen is of
// another type, so callers must test the result.
HomeScreen* HomeScreen::Current() {
    Nimbra::Environments::Environment* env = Nimbra::FApplication::Environments().Current();
    if (!env || !env->Gui) return nullptr;
    GUI::Screen::ScreenManager* manager =
        GUI::Screen::ScreenManager::Get(dynamic_cast<UI::GUI*>(env->Gui.Get()));
    return manager ? dynamic_cast<HomeScreen*>(manager->CurrentScreen()) : nullptr;
}

} // namespace Tarvok::Emvironments::Base
