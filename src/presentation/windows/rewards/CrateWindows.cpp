/*
 * Builds the windows for owning, lacking and inspecting crates. A purchase in
 * CratesNotEnoughWindow runs from BuyAction through CheckMoney, adds the crates to the slot,
 * charges the wallet and then creates a CratePurshasedWindow, which reads the new count from the
 * same slot. From there the player goes to the storage or opens a stack, whose rewards are applied
 * before RewardTakedWindow is created. The flags _bought and _acted are never reset, so repeated
 * presses do not act twice. CrateContantInfo stands apart: it lays out a crate's content in a
 * scrolling grid and runs its own entrance.
 */
#include "presentation/windows/rewards/CrateWindows.h"

#include "core/Deferred.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/Chest.h"
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "framework/common/Timer.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/widgets/CrateChanceBlock.h"
#include "presentation/kit/widgets/ScrollBars.h"
#include "presentation/windows/navigation/HomeNavigation.h"
#include "presentation/windows/rewards/CrateSlotContent.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::Common::Timer;

namespace {

constexpr int kPopUpWidth = 930;
constexpr int kPopUpHeight = 1300;

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

core::Ref<UI::Label> TextLabel(UI::Element& parent) {
    auto label =
        UI::New<UI::Label>(UIParams::mainFont(), Pt(42.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:60;center:0;width:95%;")
            .SetName("_textLabel")
            .AppendTo(parent)
            .Ref();
    label->SetLineHeight(1.4f);
    return label;
}

// The slot's card in its frame with its shadow; the count label is the caller's.
struct CratePicture {
    core::Ref<UI::Panel> shadow;
    core::Ref<UI::Border> border;
    core::Ref<CrateSlotContent> crate;
    core::Ref<UI::Label> count;
};

// The border and the shadow both hang on the parent with the same middle and center, so a caller
// that moves one has to move the other by the same amount. The card is a child of the border and
// the count a child of the card, so these two follow by themselves. The shadow is 52 larger than
// the border each way, 327 against 275 and 484 against 432, which leaves 26 showing on every side.
CratePicture MakePicture(UI::Element& parent, Progress::BuyableSlot& slot, int count) {
    const UI::Atlas& home = UI::Atlas::Get("home");
    CratePicture p;
    p.shadow = UI::New<UI::Panel>(Pt(28.0f))
                   ->SetSprite(home["shadow.universal"], UI::Unit(28.0f))
                   .Style("width:327;height:484;middle:-50;center:0;z-index:3;")
                   .SetName("_shadow")
                   .AppendTo(parent)
                   .Ref();
    p.border = UI::New<UI::Border>(Pt(7.0f))
                   ->SetSprite(home["storage.chests.slot.border.normal"], UI::Unit(7.0f))
                   .Style("width:275;height:432;middle:-50;center:0;z-index:4;")
                   .SetName("_border")
                   .AppendTo(parent)
                   .Ref();
    p.crate = UI::New<CrateSlotContent>(slot);
    p.crate->Style("middle:0;center:0;padding:3;").AppendTo(*p.border);
    p.count = UI::New<UI::Label>(UIParams::mainFont(), Pt(50.0f), UI::TextAlign::right)
                  ->Style("width:70;top:90;color:#fffeee;right:10;")
                  .SetName("_countLabel")
                  .AppendTo(*p.crate)
                  .Ref();
    p.count->SDF_SetThreshold(0.1f, 0.42f);
    // The number is whatever the caller passes: the owned total after a purchase, or the crates on
    // offer when some are lacking. It is written once here and does not follow later changes of
    // the slot.
    p.count->SetText(std::to_string(count));
    return p;
}

} // namespace

CratePurshasedWindow::CratePurshasedWindow(Progress::BuyableSlot& slot, std::function<void()> goToAction)
    : PopUpWindow(kPopUpWidth, kPopUpHeight, true)
    , _slot(&slot)
    , _customGoToAction(std::move(goToAction)) {}

CratePurshasedWindow::~CratePurshasedWindow() = default;

void CratePurshasedWindow::SetUp() {
    PopUpWindow::SetUp();
    SetName("CratesNotEnoughWindow");
    // TitleKey and TextKey are virtual and are asked here rather than in the constructor, where
    // the calls would still resolve to this class and CrateTakedWindow would get the purchase
    // texts.
    SetTitle(TitleKey());
    UI::Element& content = *canvas();
    _textLabel = TextLabel(content);
    _textLabel->SetTextByID(TextKey());
    CratePicture picture = MakePicture(content, *_slot, _slot->Count().Value());
    _shadow = picture.shadow;
    _border = picture.border;
    _crate = picture.crate;
    _countLabel = picture.count;

    _goToStorageButton = UI::New<LabelButton>(ButtonStyles::GreenButton, 43.0f, "button.gotostorage", true);
    _goToStorageButton->Style("width:610;height:172;center:0;bottom:100;z-index:10;")
        .SetName("_goToStorageButton")
        .AppendTo(content);
    _goToStorageButton->SetAction(core::Keep(this,
                                             [](CratePurshasedWindow& self) {
                                                 // An empty std::function, such as the nullptr passed
                                                 // by BuyAction, selects the default route to the
                                                 // storage.
                                                 if (self._customGoToAction) {
                                                     // The action decides what closes.
                                                     std::function<void()> go = self._customGoToAction;
                                                     // Called through the local copy, so the callable
                                                     // stays alive until it returns, even if the action
                                                     // lets go of the window and its member with it.
                                                     go();
                                                 } else {
                                                     self.GoToStorageAction();
                                                 }
                                             }),
                                  true);
    _goToStorageButton->Appear();

    // Compared once, while the window is built: with a stack of 10, a count of 10 or 12 brings the
    // second button and 9 does not. OpenStackNowAction asks the slot again, since the count may
    // have changed by the time of the press.
    if (_slot->Count().Value() >= _slot->StackSize()) {
        _openStackNowButton =
            UI::New<LabelButton>(ButtonStyles::GreenButton, 43.0f, "button.crate.opennow", true, nullptr,
                                 std::vector<UI::LabelArg>{UI::LabelArg(_slot->StackSize())});
        _openStackNowButton->Style("width:610;height:172;center:0;bottom:180;z-index:10;")
            .SetName("_openStackNowButton")
            .AppendTo(content);
        _openStackNowButton->SetAction(
            core::Keep(this, [](CratePurshasedWindow& self) { self.OpenStackNowAction(); }), true);
        _openStackNowButton->Appear();
        // Makes room for the second button: this one drops from bottom 100 to 20 while the new one
        // sits at 180. Border and shadow both rise from -50 to -95, which keeps them aligned, and
        // the card moves with its border.
        _goToStorageButton->Bottom(20.0f);
        _border->Middle(-95.0f);
        _shadow->Middle(-95.0f);
        if (_rareLoot) {
            const UI::Atlas& home = UI::Atlas::Get("home");
            _rareLootMarkBack = UI::New<UI::Panel>(Pt(40.0f))
                                    ->SetSprite(home["shop.confirm.canvas"], UI::Unit(40.0f))
                                    .Style("bottom:310;center:0;width:454;height:85;")
                                    .SetName("_rareLootMarkBack")
                                    .AppendTo(content)
                                    .Ref();
            _rareLootMarkBack->SetOuter(*this);
            _rareLootLabel = UI::New<UI::Label>(UIParams::mainFont(), Pt(31.0f), UI::TextAlign::center)
                                 ->Style("top:21;center:0;width:100%;")
                                 .SetName("_rareLootLabel")
                                 .AppendTo(*_rareLootMarkBack)
                                 .Ref();
            _rareLootLabel->SetColorFilling();
            _rareLootLabel->SetTextByID("crate.rare.loot");
        }
    }
}

void CratePurshasedWindow::GoToStorageAction() {
    // The flag is shared with OpenStackNowAction, so once either action has run, the other does
    // nothing. The slot is still read after Close, so the window object has to outlive its
    // closing; the button's handler reaches it through Keep.
    if (_acted) return;
    _acted = true;
    Close();
    HomeNavigation::GoToCrates(_slot.Get());
}

void CratePurshasedWindow::OpenStackNowAction() {
    if (_acted) return;
    _acted = true;
    Close();
    // The pop-up is already closed at this point, so a slot that is no longer ready ends the press
    // with nothing opened or granted.
    if (!_slot->IsReadyToOpenStack()) return;
    // The loop that applies the rewards has to stay ahead of the std::move below, which gives the
    // list away and would leave nothing to iterate over.
    std::vector<core::Ref<Progress::Reward>> rewards = _slot->OpenStack();
    if (Progress::Game::HasState())
        for (const auto& reward : rewards)
            reward->Apply(Progress::Game::State(), kOpenSource);
    UI::New<RewardTakedWindow>(std::move(rewards),
                               RewardSource::FromCrate(core::Ref<Progress::Chest>(&_slot->Crate())))
        ->AppendToRoot();
}

// The price is worked out once, for instance 4 crates at 25 give 100. The same _stackPrice is then
// shown on the button, checked in CheckMoney and charged in BuyAction, so a later change of the
// slot's price does not reach an open pop-up.
CratesNotEnoughWindow::CratesNotEnoughWindow(Progress::BuyableSlot& slot, int cratesCount)
    : PopUpWindow(kPopUpWidth, kPopUpHeight, true)
    , _slot(&slot)
    , _cratesCount(cratesCount)
    , _stackPrice(cratesCount * slot.Price()) {}

CratesNotEnoughWindow::~CratesNotEnoughWindow() = default;

void CratesNotEnoughWindow::SetUp() {
    PopUpWindow::SetUp();
    SetName("CratesNotEnoughWindow");
    SetTitle("window.crate.notenough.title");
    UI::Element& content = *canvas();
    _textLabel = TextLabel(content);
    _textLabel->SetText(Localization::GetString("window.crate.notenough.text"));
    CratePicture picture = MakePicture(content, *_slot, _cratesCount);
    _shadow = picture.shadow;
    _border = picture.border;
    _crate = picture.crate;
    _countLabel = picture.count;
    _buyButton = UI::New<BuyButton>(_slot->IsGold() ? BuyButtonIconType::coin : BuyButtonIconType::star,
                                    std::to_string(_stackPrice), 1.0f);
    _buyButton->Style("center:0;bottom:100;z-index:10;").SetName("_buyButton").AppendTo(content);
    // Repeatable, so a refused payment leaves the button working; the flag keeps a
    // purchase to one.
    _buyButton->SetAction(core::Keep(this, [](CratesNotEnoughWindow& self) { self.BuyAction(); }), false);
    _buyButton->Appear();
}

// More than a plain test, because the two currencies behave differently. For gold the presenter
// judges the shortage from price and balance. Stars are compared here, and equality is enough: 120
// stars pay a price of 120, while 119 return false and leave the pop-up open. Without a game state
// the answer is false for both.
bool CratesNotEnoughWindow::CheckMoney() {
    if (!Progress::Game::HasState()) return false;
    Progress::GameProgress& progress = Progress::Game::State();
    if (_slot->IsGold()) {
        if (progress.Presenter().GoldShortage(_stackPrice, progress.Consumables().Gold().Value())) {
            Close();
            return false;
        }
        return true;
    }
    return progress.Consumables().Stars().Value() >= _stackPrice;
}

void CratesNotEnoughWindow::BuyAction() {
    // The order counts: _bought and IsRemoved stop a late press before CheckMoney, which can close
    // the window. The flag is set after the check has passed, so a refused payment can be tried
    // again. A true answer also means a game state exists, which the wallet line below relies on.
    if (_bought || IsRemoved() || !CheckMoney()) return;
    _bought = true;
    Progress::Consumables& wallet = Progress::Game::State().Consumables();
    // Has to happen before the new CratePurshasedWindow is set up, since that window takes both
    // its count label and its open-stack button from the slot's count.
    _slot->IncrementCount(_cratesCount);
    // This text goes with the charge in either currency; a uid of 7 and 3 crates give CrateNE.7.3.
    const std::string target =
        "CrateNE." + std::to_string(_slot->Prefab().Uid()) + "." + std::to_string(_cratesCount);
    if (_slot->IsGold()) {
        wallet.ReduceGold(_stackPrice, target);
    } else {
        wallet.ReduceStars(_stackPrice, target);
    }
    Close();
    UI::New<CratePurshasedWindow>(*_slot, nullptr);
}

CrateContantInfo::CrateContantInfo(Progress::Chest& currentCrate)
    : SceneOverridedWindow(true)
    , _currentCrate(&currentCrate) {}

CrateContantInfo::~CrateContantInfo() = default;

// The inherited title is hidden because _titleLine takes its place. The bottom line and the back
// button may be absent, hence the checks. The back button's z-index of 35 puts it above the title
// line and the bottom gradient at 30, while the scroll bar goes higher still at 40.
void CrateContantInfo::SetUp() {
    SceneOverridedWindow::SetUp();
    titleLabel().Hide();
    if (bottomLine_) bottomLine_->Hide();
    if (backButton()) backButton()->ZIndex(35);

    _titleLine = UI::New<Helpers::TitleLine>(_currentCrate->Prefab().Name(), true);
    _titleLine->Top(554.0f).ZIndex(30).AppendTo(*this);
    _crateIcon = UI::New<UI::TexturedRect>()
                     ->Style("middle:-890;center:0;opacity:0;")
                     .SetName("_crateIcon")
                     .AppendTo(*this)
                     .Ref();
    const auto& picture = _currentCrate->Picture();
    Common::LazyTexture::For(picture)->SimpleBindTo(*_crateIcon, 1.6f);
    _crateChanceBlock = UI::New<CrateChanceBlock>(_currentCrate);
    _crateChanceBlock->Top(250.0f).Left(30.0f).AppendTo(*this);

    _scrollingZone = UI::New<UI::ScrollingZoneVertical>();
    _scrollingZone->Style("top:630;center:0;width:100%;height:1600;")
        .SetName("_scrollingZone")
        .AppendTo(*this);
    const auto& content = _currentCrate->Content();
    const int n = static_cast<int>(content.size());
    // The division is on integers: 7 entries make 2 * 405 + 505 = 1315, and their last row,
    // starting at 880, has 435 left below its top. 6 entries also give 1315, and an empty list
    // gives 505. The total is multiplied by pointScale, unlike the positions given to the icons.
    _scrollingZone->scrollingZoneSize(UI::Metrics::pointScale * static_cast<float>((n / 3) * 405 + 505));
    _scrollBar = UI::New<Helpers::ScrollBarVertical>(*_scrollingZone);
    _scrollBar->SetScrollBarColor(core::Vec4(0.1451f, 0.3098f, 0.4706f, 1.0f));
    _scrollBar->Style("top:700;center:520;height:1430;z-index:40;").AppendTo(*this);
    for (int k = 0; k < n; ++k) {
        auto icon = Common::RewardIconExtended::Create(content[static_cast<size_t>(k)], 1.0f);
        // Three columns stand at -320, 0 and 320 around the centre, with rows 405 apart: entry 4
        // is in column 1 and row 1, so it lands at center 0 and top 475. A change to the row step
        // has to be made in the zone height above as well.
        icon->Center(static_cast<float>((k % 3) * 320 - 320)).Top(static_cast<float>((k / 3) * 405 + 70));
        icon->AppendTo(*_scrollingZone);
    }
    const core::Vec4 c{0.0902f, 0.1843f, 0.2314f, 1.0f};
    // The same colour with zero alpha, so the strip fades in opacity without shifting its hue. The
    // strip is 80 high and starts at bottom 300, exactly where the solid body of height 300 ends.
    const core::Vec4 clear{c.x, c.y, c.z, 0.0f};
    _bottomGradient = UI::New<UI::TexturedRect>()
                          ->VertexPaint(std::array<core::Vec4, 4>{clear, clear, c, c})
                          .Style("bottom:300;center:0;width:100%;height:80;z-index:30;")
                          .SetName("_bottomGradient")
                          .AppendTo(*this)
                          .Ref();
    _bottomGradientBody = UI::New<UI::TexturedRect>()
                              ->SetColor(c)
                              .Style("bottom:0;center:0;width:100%;height:300;z-index:30;")
                              .SetName("_bottomGradientBody")
                              .AppendTo(*this)
                              .Ref();
    // Comes last because Appear dereferences the scroll bar and the title line at once, and its
    // timers use the icon and the chance block.
    Appear();
}

// The steps overlap: the icon starts at 0.2 s and finishes at 0.4 s, while the chance block
// already starts at 0.35 s. The timers take the window through Weakly, so a waiting step is no
// reason to keep a closed window alive.
void CrateContantInfo::Appear() {
    _scrollBar->Appear();
    _titleLine->ShowAnimation();
    Timer::Create(0.2f,
                  core::Weakly(this,
                               [](CrateContantInfo& self) {
                                   self._crateIcon->Animate(0.2f,
                                                            {core::Make<UI::Animations::Middle>(-860.0f),
                                                             core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  "show _crateIcon");
    Timer::Create(0.35f,
                  core::Weakly(this, [](CrateContantInfo& self) { self._crateChanceBlock->ShowAnimation(); }),
                  "show _crateChanceBlock");
}

} // namespace Tarvok::GUI::Components
