/*
 * Builds the large card and leaves its purchases to CrateCardButtons. SetUp fixes the offer's end
 * time and creates the picture, the panel, the buttons and the hint; the card starts transparent
 * and Appear brings it in with its parts. The button accessors and the purchase actions forward to
 * the shared controls, so they need SetUp to have run. CreateTimer is a separate step that adds a
 * strip counting down to the end time.
 */
#include "presentation/home/shop/ShopCrateOffer.h"

#include "domain/progress/economy/ChestSlot.h"
#include "framework/FApplication.h"
#include "framework/common/TimeManager.h"
#include "presentation/home/shop/CrateCardButtons.h"
#include "presentation/home/shop/ShopCardParts.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {

constexpr core::Vec4 kNameBack{0.5098f, 0.6627f, 0.8235f, 1.0f};
constexpr core::Vec4 kShade{0.0f, 0.0f, 0.0f, 0.2f};
constexpr core::Vec4 kNoShade{0.0f, 0.0f, 0.0f, 0.0f};
constexpr core::Vec4 kTimerBack{0.0353f, 0.0824f, 0.1529f, 1.0f};
constexpr float kGlowOpacity = 0.1f;

// The element comes back without sprite or colour; each caller paints it as it needs.
core::Ref<UI::TexturedRect> Quad(UI::Element& parent, const char* style, const char* name) {
    return UI::New<UI::TexturedRect>()->Style(style).SetName(name).AppendTo(parent).Ref();
}

} // namespace

ShopCrateOffer::ShopCrateOffer(Progress::BuyableSlot& slot)
    : Chain(UI::Unit(80.0f, UI::UnitType::points))
    , _slot(&slot) {}

ShopCrateOffer::~ShopCrateOffer() = default;

void ShopCrateOffer::SetUp() {
    Chain::SetUp();
    SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large"), UI::Unit(80.0f));
    Style("width:1142;height:554;opacity:0;").SetName("ShopCrateOffer");
    // Counted from set-up and not from the timer's creation: set up at server time 1000, the offer
    // ends at 2220, and a timer created 300 seconds later has 920 left to run.
    _endTime = Nimbra::FApplication::Time().ServerTime() + kOfferSeconds;
    CreateComponents();
}

// The order matters: the buttons take the right panel as a parent, and the hint is handed to the
// buttons, so panel, buttons and hint must be made one after the other.
void ShopCrateOffer::CreateComponents() {
    _icon = ShopCardParts::CratePicture(*this, _slot->Crate(), 2.3f, "middle:5;center:-200;opacity:0;");
    CreateRightCanvas();
    // Each tap zone has a higher z-index than its button, 8 over 3 and 11 over 10, and is larger:
    // the info zone spans -30 to 220 both ways, around a mark that starts at 27 from the left and
    // 23 from the top. The question's 10 lifts it over the purchase zones at 8.
    _buttons = core::Make<CrateCardButtons>(
        *_slot, CrateCardButtons::Layout{
                    this, "width:79;height:75;top:23;left:27;z-index:10;",
                    "width:250;height:250;top:-30;left:-30;z-index:11;", _rightCanvas.Get(), "_butX10",
                    "width:330;height:116;center:0;bottom:100;z-index:3;", "butX10_eventAdapter",
                    "width:350;height:150;center:0;bottom:115;z-index:8;", "_buyButton",
                    "center:0;bottom:14;z-index:3;", "width:350;height:140;center:0;bottom:-25;z-index:8;",
                    "bottom:100;center:0;z-index:10;"});
    if (_oneEpicItemInX10) CreateEpicItemHint();
    if (_rareLoot) CreateRareLootMark();
}

void ShopCrateOffer::CreateRightCanvas() {
    _rightCanvas = UI::New<UI::Panel>(UI::Unit(40.0f, UI::UnitType::points));
    _rightCanvas->SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large.2"), UI::Unit(40.0f));
    _rightCanvas->Style("middle:0;right:20;width:397;height:510;opacity:0;z-index:4;")
        .SetName("_rightCanvas")
        .AppendTo(*this);
    _rightCanvas->SetOuter(true, nullptr);
    _rightCanvasGlow =
        Quad(*_rightCanvas, "width:200%;height:150%;center:0;bottom:-50%;", "_rightCanvasGlow");
    _rightCanvasGlow->SetSprite(UI::Atlas::Sprite("main", "slot.back.glow"), UI::SpriteSetMode::textureOnly)
        .SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    _rightCanvasGlow->IgnoreEvents(true);
    _nameBack = Quad(*_rightCanvas, "top:0;center:0;width:100%;height:77;padding:4;opacity:0;z-index:3;",
                     "_nameBack");
    _nameBack->SetColor(kNameBack);
    // The shadow runs from 65 to 105, while the name strip ends at 77 and has the higher z-index,
    // so the first 12 lie under the strip and 28 show below it.
    _nameBackShadow =
        Quad(*_rightCanvas, "top:65;center:0;width:100%;height:40;padding:2;opacity:0;z-index:2;",
             "_nameBackShadow");
    _nameBackShadow->VerticalGradient(kShade, kNoShade);
    _nameLabel = ShopCardParts::CrateName(*_nameBack, _slot->Crate(), UIParams::readableTextPoints,
                                          "top:18;center:0;width:100%;opacity:0;z-index:3;");
    // The name's line hangs from its top, inside the strip.
    _nameLabel->SetVAlign(UI::TextVAlign::top);
    // Two lines in every language, so that the stack question, which rises from the x10
    // button to just under them, covers none of the description.
    _descLabel = ShopCardParts::CrateDescription(*_rightCanvas, _slot->Crate(), UIParams::readableTextPoints,
                                                 "top:140;center:0;width:90%;opacity:0;z-index:3;");
    // The panel's left edge lies 417 from the card's right side (20 + 397). This strip starts at
    // 412, so 5 of its 25 are tucked beneath the panel, which has the higher z-index, and no gap
    // shows at the seam.
    _rightCanvasShadow =
        Quad(*this, "middle:0;right:412;width:25;height:502;opacity:0;z-index:3;", "_rightCanvasShadow");
    // Two corners are shaded and two are clear, so the strip fades out instead of ending in a hard
    // edge.
    _rightCanvasShadow->VertexPaint(std::array<core::Vec4, 4>{kNoShade, kShade, kShade, kNoShade});
}

void ShopCrateOffer::CreateEpicItemHint() {
    // The call also fills _epicItemHintLabel, which Appear needs to fade the text in.
    _epicItemHintBack = ShopCardParts::EpicItemHint(*_rightCanvas, "top:228;center:0;z-index:7;opacity:0;",
                                                    _epicItemHintLabel);
    _buttons->SetHint(_epicItemHintBack.Get());
}

void ShopCrateOffer::CreateRareLootMark() {
    _rareLootMarkBack = UI::New<UI::StretchHorizontal>(UI::Unit(62.0f, UI::UnitType::points));
    _rareLootMarkBack->SetSprite(UI::Atlas::Sprite("home", "storage.chests.rareloot.back"), UI::Unit(62.0f));
    _rareLootMarkBack->Style("top:30;right:412;width:285;height:110;opacity:0;z-index:2;")
        .SetName("_rareLootMarkBack")
        .AppendTo(*this);
    _rareLootLabel = ShopCardParts::HintLabel(*_rareLootMarkBack, "crate.rare.loot", 27.0f, 1.15f,
                                              "top:18;center:0;width:80%;opacity:0;", "_rareLootLabel");
}

void ShopCrateOffer::CreateTimer() {
    // A second call would otherwise lay another strip and timer over the first.
    if (_timer) return;
    // The strip starts at opacity 0 and Appear is what fades it in, so the timer has to be created
    // before Appear runs.
    _timerBack = Quad(*this, "bottom:27;center:0;width:1082;height:68;opacity:0;", "_timerBack");
    _timerBack->SetColor(kTimerBack);
    _timer = UI::New<GUI::Helpers::ExpireTimer>(
        true, std::nullopt, GUI::Helpers::TimerStringType::lettersAndNumbers, 1.0f, 4.0f, 0.0f);
    _timer->Style("middle:0;center:-200;width:100%;height:100%;").SetName("_timer").AppendTo(*_timerBack);
    _timer->StartTimer(_endTime);
}

GUI::Components::LabelButton& ShopCrateOffer::stackButton() const { return _buttons->stackButton(); }
GUI::Components::BuyButtonSmall& ShopCrateOffer::buyButton() const { return _buttons->buyButton(); }
GUI::Components::SpriteButton& ShopCrateOffer::infoButton() const { return _buttons->infoButton(); }
ShopConfirmPopUp* ShopCrateOffer::confirmPopUp() const { return _buttons->confirmPopUp(); }

void ShopCrateOffer::BuyAction() { _buttons->BuyAction(); }
void ShopCrateOffer::OpenBuyStackMenu() { _buttons->OpenBuyStackMenu(); }
void ShopCrateOffer::BuyStackAction() { _buttons->BuyStackAction(); }

// Enter slides the card to the top it has at this moment, so the owner must place it beforehand.
// Parts that were not built, such as the timer strip when CreateTimer was not called, are null in
// the list and are skipped.
void ShopCrateOffer::Appear() {
    ShopCardParts::Enter(*this, {_icon.Get(), _rightCanvas.Get(), _nameBack.Get(), _nameBackShadow.Get(),
                                 _nameLabel.Get(), _descLabel.Get(), _rightCanvasShadow.Get(),
                                 _epicItemHintBack.Get(), _epicItemHintLabel.Get(), _rareLootMarkBack.Get(),
                                 _rareLootLabel.Get(), _timerBack.Get()});
    // Kept out of the list above because Enter fades parts to full opacity, while the glow has to
    // stop at 0.1; the same time and curve keep it in step.
    GUI::FadeTo(*_rightCanvasGlow, kGlowOpacity, UIParams::appearTime, &UIParams::smoothStop());
    _buttons->Appear();
}

} // namespace Tarvok::Emvironments::Base
