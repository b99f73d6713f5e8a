/*
 * Shows one crate slot of the shop as a card with a picture, texts, an info button and buttons for
 * buying one crate or a whole stack. SetUp builds the parts transparent, and Appear later slides
 * the card in and fades them up. Buying one goes straight to CratePurchase, while buying a stack
 * first opens a confirmation pop-up whose confirm action makes the purchase. The card keeps a
 * pointer to its slot and reads price, stack size and crate from it.
 */
#include "home/shop/SmallCrateItem.h"

#include "core/Deferred.h"
#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/buttons/BuyButton.h"
#include "gui/kit/buttons/LabelButton.h"
#include "gui/kit/buttons/SpriteButton.h"
#include "gui/kit/params/Fades.h"
#include "gui/kit/params/UIParams.h"
#include "gui/kit/pictures/LazyTexture.h"
#include "home/shop/CratePurchase.h"
#include "home/shop/ShopCardParts.h"
#include "home/shop/ShopConfirmPopUp.h"
#include "progress/economy/ChestSlot.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using GUI::Components::ButtonStyles;
using GUI::Components::BuyButtonSmall;
using GUI::Components::HoveringType;
using GUI::Components::LabelButton;
using GUI::Components::SpriteButton;

// The slot is kept by pointer and not copied, so it must outlive the card.
SmallCrateItem::SmallCrateItem(Progress::BuyableSlot& slot)
    : _slot(&slot) {}

SmallCrateItem::~SmallCrateItem() = default;

void SmallCrateItem::SetUp() {
    Chain::SetUp();
    Style("width:398;height:700;opacity:0;").SetName("SmallCrateItem");
    CreateComponents();
}

void SmallCrateItem::CreateComponents() {
    const UI::Atlas& home = UI::Atlas::Get("home");
    _canvas = UI::New<UI::TexturedRect>()
                  ->SetSprite(home["shop.crate.canvas"])
                  .Style("top:27;center:0;width:370;height:649;z-index:2;opacity:0;")
                  .SetName("_canvas")
                  .AppendTo(*this)
                  .Ref();
    Progress::Chest& crate = _slot->Crate();
    _crateName = ShopCardParts::CrateName(*_canvas, crate, 28.0f, "top:34;center:0;width:100%;opacity:0;");
    _crateDesc = ShopCardParts::CrateDescription(*_canvas, crate, 20.0f,
                                                 "top:306;center:0;width:82%;height:0;opacity:0;z-index:5;");
    _icon = ShopCardParts::CratePicture(*_canvas, crate, 1.05f, "middle:-124;center:0;opacity:0;");
    CreateButtons();
    // Both flags are read here once, so they have to be set before SetUp; changing them later adds
    // or removes nothing. The matching members stay null when a flag is off.
    if (_oneEpicItemInX10) CreateEpicItemHint();
    if (_rareLoot) CreateRareLootMark();
}

// Each button is paired with a tap zone placed beside it on the canvas, larger than the picture
// the player sees: the info button is 79 by 75 and its zone 250 by 250.
void SmallCrateItem::CreateButtons() {
    _infoButton = UI::New<SpriteButton>(ButtonStyles::InfoButton, HoveringType::StyleOnly);
    _infoButton->Style("width:79;height:75;top:62;right:24;z-index:10;")
        .SetName("infoButton")
        .AppendTo(*_canvas);
    _infoButton->BindEventAdapter(ShopCardParts::TapZone(
        *_canvas, "width:250;height:250;top:-40;right:-40;z-index:11;", "infoButton_eventAdapter"));
    _infoButton->SetAction(
        core::Weakly(this, [](SmallCrateItem& self) { CratePurchase::ShowInfo(self._slot->Crate()); }));

    _butStackButton = UI::New<LabelButton>(ButtonStyles::GreenButton, 44.0f,
                                           "x" + std::to_string(_slot->StackSize()), false);
    _butStackButton->Style("width:330;height:116;center:0;bottom:108;")
        .SetName("_butStackButton")
        .AppendTo(*_canvas);
    // This zone starts at 124 from the bottom, just above the one for buying a single crate, which
    // runs from -17 to -17 + 140 = 123. Change either height or offset with the other in mind, or
    // the two will overlap.
    _butStackButton->BindEventAdapter(ShopCardParts::TapZone(
        *_canvas, "width:350;height:150;center:0;bottom:124;z-index:10;", "_butStackButton_eventAdapter"));
    _butStackButton->SetAction(core::Weakly(this, [](SmallCrateItem& self) { self.OpenBuyStackMenu(); }));

    _buyOneButton = UI::New<BuyButtonSmall>(_slot->IsGold(), _slot->Price());
    _buyOneButton->Style("center:0;bottom:22;").SetName("_buyOneButton").AppendTo(*_canvas);
    _buyOneButton->BindEventAdapter(ShopCardParts::TapZone(
        *_canvas, "width:350;height:140;center:0;bottom:-17;z-index:10;", "buyButton_eventAdapter"));
    _buyOneButton->SetAction(core::Weakly(this, [](SmallCrateItem& self) { self.BuyAction(); }));
}

void SmallCrateItem::CreateEpicItemHint() {
    _epicItemHintBack = UI::New<UI::TexturedRect>()
                            ->SetSprite(UI::Atlas::Sprite("home", "shop.crate.hint.back"))
                            .Style("top:376;center:0;width:350;height:90;z-index:7;opacity:0;")
                            .SetName("_epicItemHintBack")
                            .AppendTo(*this)
                            .Ref();
    _epicItemHintLabel =
        ShopCardParts::HintLabel(*_epicItemHintBack, "crate.epic.item.loot", 24.0f, 1.1f,
                                 "top:6;center:0;width:88%;opacity:0;", "_epicItemHintLabel");
    // The limit of 300 stays inside the label's own width, which is 88% of 350, or 308.
    ShopCardParts::FitOnOneLine(*_epicItemHintLabel, 300.0f, 24.0f);
}

void SmallCrateItem::CreateRareLootMark() {
    _rareLootMarkBack = UI::New<UI::Panel>(UI::Unit(40.0f, UI::UnitType::points));
    _rareLootMarkBack->SetSprite(UI::Atlas::Sprite("home", "shop.confirm.canvas"), UI::Unit(40.0f));
    _rareLootMarkBack->Style("top:2;center:1;width:364;height:80;opacity:0;")
        .SetName("_rareLootMarkBack")
        .AppendTo(*this);
    _rareLootMarkBack->SetOuter(true, nullptr);
    _rareLootLabel = ShopCardParts::HintLabel(*_rareLootMarkBack, "crate.rare.loot", 25.0f, 1.0f,
                                              "top:22;center:0;width:100%;opacity:0;", "_rareLootLabel");
}

// A pop-up that has been removed but is still reachable counts as none, so the stack menu can be
// opened again after closing.
ShopConfirmPopUp* SmallCrateItem::confirmPopUp() const {
    ShopConfirmPopUp* popUp = _confirm.Get();
    return popUp && !popUp->IsRemoved() ? popUp : nullptr;
}

void SmallCrateItem::BuyAction() { CratePurchase::BuyOne(*_slot); }

// Does nothing while a pop-up is open, so repeated taps cannot stack several. The epic item hint,
// if the card has one, is hidden meanwhile and shown again by the pop-up's close action.
void SmallCrateItem::OpenBuyStackMenu() {
    if (confirmPopUp()) return;
    if (_epicItemHintBack) _epicItemHintBack->Hide();
    auto popUp =
        UI::New<ShopConfirmPopUp>(core::Weakly(this, [](SmallCrateItem& self) { self.BuyStackAction(); }),
                                  _slot->IsGold(), _slot->Price() * _slot->StackSize(), 330, 200);
    // A z-index of 15 puts the pop-up above the tap zones on the same canvas, which use 10 and 11.
    popUp->Style("bottom:108;center:0;z-index:15;").AppendTo(*_canvas);
    popUp->closeAction.Connect(core::Weakly(this, [](SmallCrateItem& self) {
        if (self._epicItemHintBack) self._epicItemHintBack->Show();
    }));
    _confirm = popUp.Get();
}

void SmallCrateItem::BuyStackAction() { CratePurchase::BuyStack(*_slot); }

void SmallCrateItem::Appear() {
    Show();
    // The resting position has to be read before the card is shifted, because it is the
    // animation's target. A card resting at 100 is placed at 50 and slides back to 100.
    const float top = this->top().value;
    Top(top - 50.0f);
    StopAnimation(false);
    Animate(UIParams::appearTime, UIParams::smoothStop(),
            {core::Make<UI::Animations::Top>(top), core::Make<UI::Animations::Opacity>(1.0f)});
    // Each part was created with its own zero opacity, so fading the card alone would leave them
    // invisible. The hint and mark entries are null when their flags are off and are skipped. An
    // element added to the card with zero opacity needs an entry here too.
    for (UI::Element* e : std::initializer_list<UI::Element*>{
             _canvas.Get(), _icon.Get(), _crateName.Get(), _crateDesc.Get(), _epicItemHintBack.Get(),
             _epicItemHintLabel.Get(), _rareLootMarkBack.Get(), _rareLootLabel.Get()})
        if (e) GUI::FadeTo(*e, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    _infoButton->Appear();
    _butStackButton->Appear();
    _buyOneButton->Appear();
}

} // namespace Tarvok::Emvironments::Base
