/*
 * Builds the pop-up once in set-up: the close action is connected, the frame and title are placed,
 * two localized lines are added, and a shop-opened event is raised last, when the labels exist.
 * The line builder is a free function because the sale's pop-up uses it for its own texts as well.
 */
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"

#include "core/Deferred.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr float kGoldTitleSizePoints = 50.0f;
constexpr float kTitleTopPoints = 65.0f;
constexpr float kPanelMiddlePoints = -90.0f;
constexpr float kTextSizePoints = 40.0f;

} // namespace

// The value is shown as it stands, so callers look up the localized string first. The style must
// give the line its place, since only font, size and alignment are set here.
core::Ref<Nimbra::UI::Label> GoldWindowText(Nimbra::UI::Element& canvas, const std::string& value,
                                            const char* style, const char* name) {
    auto label = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(kTextSizePoints, UI::UnitType::points),
                                    UI::TextAlign::center, UI::TextVAlign::top)
                     ->Style(style)
                     .SetName(name)
                     .AppendTo(canvas)
                     .Ref();
    label->SetText(value);
    return label;
}

GoldNotEnoughWindow::GoldNotEnoughWindow(std::function<void()> closeAction,
                                         std::function<void()> afterBuyAction)
    : PopUpWindow(kWidth, kHeight, true)
    , AfterBuyAction(std::move(afterBuyAction))
    , closeAction_(std::move(closeAction)) {}

GoldNotEnoughWindow::~GoldNotEnoughWindow() = default;

void GoldNotEnoughWindow::SetUp() {
    PopUpWindow::SetUp();
    // An empty action is left unconnected, since calling an empty std::function throws.
    if (closeAction_) CustomCloseAction.Connect(closeAction_);
    SetName("GoldNotEnoughOfferWindow");
    SetTitle("window.gold.notenough.title");
    window()->Middle(kPanelMiddlePoints);
    SetTitleSize(kGoldTitleSizePoints);
    title()->Top(kTitleTopPoints);

    auto text = [&](const std::string& value, const char* style, const char* name) {
        return GoldWindowText(*canvas(), value, style, name);
    };
    using Nimbra::Common::Localization;
    // The two lines have fixed tops, 80 and 145, and nothing here measures them: the first has 65
    // to itself before the second begins.
    textLabel1_ = text(Localization::GetString("window.gold.notenough.text"), "top:80;center:0;width:95%;",
                       "_textLabel1");
    textLabel2_ = text(Localization::GetString("window.gold.notenough.text.2"), "top:145;center:0;width:95%;",
                       "_textLabel2");

    // The event goes out on the profile's bus, so without a loaded state the pop-up still opens
    // but reports nothing. Its shop ID differs from the sale pop-up's, which lets listeners tell
    // the two apart.
    if (Progress::Game::HasState()) {
        Progress::ShopOpened opened(kShopID);
        Progress::Game::State().EventBus().RaiseImmediately(opened);
    }
}

} // namespace Tarvok::GUI::Components
