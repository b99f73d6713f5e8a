/*
 * Builds the card of one buyable slot from shared card parts and a CrateCardButtons object. SetUp
 * creates the canvas, its texts and picture first, then the buttons, then the optional hint and
 * mark. The pieces start transparent, and Appear hands them over for their entrance. Purchases are
 * not handled here: the buy methods and button accessors forward to the buttons object, so they
 * need SetUp to have run.
 */
#include "presentation/home/shop/SmallCrateItem.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/home/shop/CrateCardButtons.h"
#include "presentation/home/shop/ShopCardParts.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

SmallCrateItem::SmallCrateItem(Progress::BuyableSlot& slot)
    : _slot(&slot) {}

SmallCrateItem::~SmallCrateItem() = default;

void SmallCrateItem::SetUp() {
    Chain::SetUp();
    Style("width:398;height:700;opacity:0;").SetName("SmallCrateItem");
    CreateComponents();
}

void SmallCrateItem::CreateComponents() {
    _canvas = UI::New<UI::TexturedRect>()
                  ->SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas"))
                  .Style("top:27;center:0;width:398;height:649;z-index:2;opacity:0;")
                  .SetName("_canvas")
                  .AppendTo(*this)
                  .Ref();
    // The crate is read once, while the card is built; nothing in this class refreshes its name,
    // description or picture later.
    Progress::Chest& crate = _slot->Crate();
    // Readable on a small phone in the card's own boxes: each language names the crate
    // in one line, centred on the name's top edge above the info button, and describes it
    // in two between the picture and the hint. The picture stands high under the name, so
    // that the two lines end clear of the hint and of the stack question that takes the
    // hint's place.
    _crateName = ShopCardParts::CrateName(*_canvas, crate, GUI::UIParams::readableTextPoints,
                                          "top:34;center:0;width:100%;opacity:0;");
    _crateDesc = ShopCardParts::CrateDescription(*_canvas, crate, GUI::UIParams::readableTextPoints,
                                                 "top:279;center:0;width:88%;height:0;opacity:0;z-index:5;");
    _icon = ShopCardParts::CratePicture(*_canvas, crate, 1.2f, "middle:-152;center:0;opacity:0;");
    // The layout is filled by position and consists mostly of strings, so swapping two of them
    // still compiles but puts a button in the wrong place or gives it the wrong size. Keep the
    // order of the struct's fields.
    _buttons = core::Make<CrateCardButtons>(
        *_slot,
        CrateCardButtons::Layout{
            _canvas.Get(), "width:79;height:75;top:62;right:24;z-index:10;",
            "width:250;height:250;top:-40;right:-40;z-index:11;", _canvas.Get(), "_butStackButton",
            "width:330;height:116;center:0;bottom:108;", "_butStackButton_eventAdapter",
            "width:350;height:150;center:0;bottom:124;z-index:10;", "_buyOneButton", "center:0;bottom:22;",
            "width:350;height:140;center:0;bottom:-17;z-index:10;", "bottom:108;center:0;z-index:15;"});
    // This must follow the creation of _buttons, which receives the finished hint. With the flags'
    // defaults in the header the hint is built and the rare loot mark is not, so the mark's
    // handles stay null.
    if (_oneEpicItemInX10) CreateEpicItemHint();
    if (_rareLoot) CreateRareLootMark();
}

void SmallCrateItem::CreateEpicItemHint() {
    // The hint hangs on the card, not on the canvas. The canvas starts at 27, so 388 here is 361
    // in canvas terms, 82 points below the top of the description at 279; moving either one
    // changes the room left for the two lines of text. The label is returned through the last
    // argument.
    _epicItemHintBack = ShopCardParts::EpicItemHint(*this, "top:388;center:0;height:105;z-index:7;opacity:0;",
                                                    _epicItemHintLabel);
    // The buttons get a plain pointer; the card's own handle is the one kept here.
    _buttons->SetHint(_epicItemHintBack.Get());
}

void SmallCrateItem::CreateRareLootMark() {
    _rareLootMarkBack = UI::New<UI::Panel>(UI::Unit(40.0f, UI::UnitType::points));
    _rareLootMarkBack->SetSprite(UI::Atlas::Sprite("home", "shop.confirm.canvas"), UI::Unit(40.0f));
    // Spanning 2 to 82 in the card, the mark straddles the canvas's top edge at 27, which is why
    // it is appended to the card itself.
    _rareLootMarkBack->Style("top:2;center:1;width:364;height:80;opacity:0;")
        .SetName("_rareLootMarkBack")
        .AppendTo(*this);
    _rareLootMarkBack->SetOuter(true, nullptr);
    _rareLootLabel = ShopCardParts::HintLabel(*_rareLootMarkBack, "crate.rare.loot", 25.0f, 1.0f,
                                              "top:22;center:0;width:100%;opacity:0;", "_rareLootLabel");
}

GUI::Components::LabelButton& SmallCrateItem::stackButton() const { return _buttons->stackButton(); }
GUI::Components::BuyButtonSmall& SmallCrateItem::buyOneButton() const { return _buttons->buyButton(); }
GUI::Components::SpriteButton& SmallCrateItem::infoButton() const { return _buttons->infoButton(); }
ShopConfirmPopUp* SmallCrateItem::confirmPopUp() const { return _buttons->confirmPopUp(); }

void SmallCrateItem::BuyAction() { _buttons->BuyAction(); }
void SmallCrateItem::OpenBuyStackMenu() { _buttons->OpenBuyStackMenu(); }
void SmallCrateItem::BuyStackAction() { _buttons->BuyStackAction(); }

void SmallCrateItem::Appear() {
    // The list may contain null entries, since the hint and the mark are optional. The buttons are
    // not in it and make their own entrance afterwards.
    ShopCardParts::Enter(*this, {_canvas.Get(), _icon.Get(), _crateName.Get(), _crateDesc.Get(),
                                 _epicItemHintBack.Get(), _epicItemHintLabel.Get(), _rareLootMarkBack.Get(),
                                 _rareLootLabel.Get()});
    _buttons->Appear();
}

} // namespace Tarvok::Emvironments::Base
