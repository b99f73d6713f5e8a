/*
 * Builds the scaled shop card with its optional marks and fades it in. SetUp creates the canvas,
 * title, icon and button; SetMark and SetSaleMark create a back and label on first use and
 * afterwards only change the text. Changes of a label's text call back into FitMark and
 * FitSaleMark, which set the width of the back. Title, icon and mark backs start at zero opacity
 * and Appear brings them in, so marks must be set before it.
 */
#include "presentation/windows/shop/ShopItem.h"

#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr core::Vec4 kTitleTop{1.0f, 0.9804f, 0.7804f, 1.0f};
constexpr core::Vec4 kTitleBottom{1.0f, 0.949f, 0.1882f, 1.0f};
constexpr core::Vec4 kTitleStroke{0.4275f, 0.2392f, 0.7451f, 1.0f};
constexpr float kRiseGap = 50.0f;

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

// A label's laid-out text width in points.
float TextWidthPoints(const UI::Label& label) {
    // Turns the laid-out size into points: 300 at a point scale of 1.5 gives 200. The lower bound
    // keeps a scale of 0 from dividing by zero.
    return label.fontParams.calculatedSize.x / std::max(UI::Metrics::pointScale, 1e-6f);
}

} // namespace

ShopItem::ShopItem(float scaleFactor)
    : _scaleFactor(scaleFactor) {}

ShopItem::~ShopItem() = default;

void ShopItem::SetUp() {
    QuadApi::SetUp();
    const UI::AtlasSprite canvas = UI::Atlas::Sprite("home", "shop.item.canvas") * _scaleFactor;
    SetSprite(canvas, UI::SpriteSetMode::textureAndSize);
    SetName("ShopItem");
    // The card stays hidden until Appear animates its opacity to 1.
    SetOpacity(0.0f);

    _titleLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Pt(S(70.0f)), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:70;opacity:0;")
            .SetName("titleLabel")
            .AppendTo(*this)
            .Ref();
    _titleLabel->Top(S(65.0f)).Center(0.0f);
    // The title ignores events, as do the icon's holder and the marks, so that they do not take
    // taps meant for the card or its button.
    _titleLabel->IgnoreEvents(true);
    _titleLabel->SetColorFilling(kTitleTop, kTitleBottom, UI::FontColorFilling::verticalGradient);
    _titleLabel->SDF_Effect_Stroke(kTitleStroke, 0.2f, 0.07f);

    _iconHold = UI::New<UI::Rect>()->SetName("_iconHold").AppendTo(*this).Ref();
    _iconHold->Top(S(32.0f)).Center(0.0f).Size(S(333.0f), S(410.0f));
    _iconHold->IgnoreEvents(true);
    _itemIcon = UI::New<UI::TexturedRect>()->SetName("itemIcon").AppendTo(*_iconHold).Ref();
    _itemIcon->Center(0.0f).Middle(S(50.0f)).SetOpacity(0.0f);

    _buyButton = UI::New<BuyButton>(_scaleFactor);
    _buyButton->SetLabelStyle(S(47.0f), S(39.0f));
    _buyButton->SetHoveringType(HoveringType::StyleOnly);
    // At a factor of 0.5 the button is 180 by 65 points.
    _buyButton->Center(0.0f).Bottom(S(20.0f)).Size(S(360.0f), S(130.0f)).ZIndex(5);
    _buyButton->SetName("buyButton").AppendTo(*this);
}

ShopItem& ShopItem::SetSaleMark(float salePercent) {
    _salePercent = salePercent;
    _saleMark = true;
    // Made once: a later call keeps the back, label and rebuild handler and only sets a new text.
    if (!_saleMarkBack) {
        _saleMarkBack = UI::New<UI::TexturedRect>()
                            ->SetSprite(UI::Atlas::Sprite("home", "shop.item.mark.2") * _scaleFactor,
                                        UI::SpriteSetMode::textureAndSize)
                            .Style("z-index:10;opacity:0;")
                            .SetName("_saleMarkBack")
                            .AppendTo(*this)
                            .Ref();
        _saleMarkBack->Top(S(15.0f)).Left(S(23.0f)).Width(S(240.0f));
        _saleMarkBack->IgnoreEvents(true);
        _saleMarkLabel =
            UI::New<UI::Label>(UIParams::mainFont(), Pt(S(32.0f)), UI::TextAlign::center, UI::TextVAlign::top)
                ->SetName("_saleMarkLabel")
                .AppendTo(*_saleMarkBack)
                .Ref();
        _saleMarkLabel->Top(S(6.0f)).Center(S(-2.0f));
        _saleMarkLabel->IgnoreEvents(true);
        _saleMarkLabel->SetMultyline(false).SetAutosize(true, false);
        // Every rebuild, a change of language included, fits the back to the text.
        _saleMarkLabel->OnTextRebuild([weak = core::Weak<ShopItem>(this)](UI::Element&, UI::Event&) {
            // The weak reference and the removal check let a late rebuild pass without touching a
            // card that is gone.
            if (ShopItem* self = weak.Get(); self && !self->IsRemoved()) self->FitSaleMark();
        });
    }
    // The cast drops the fraction: 33.7 shows as 33.
    _saleMarkLabel->SetFormatedTextByID("shop.mark.sale", nullptr,
                                        {UI::LabelArg(static_cast<int>(salePercent))});
    return *this;
}

void ShopItem::FitMark(float textWidthPoints) {
    // Texts under 200 points count as 200: at factor 1, a width of 150 gives a back of 220 and 250
    // gives 270.
    if (_markBack) _markBack->Width(std::max(textWidthPoints, 200.0f) * _scaleFactor + 20.0f);
}

void ShopItem::FitSaleMark() {
    if (!_saleMarkBack || !_saleMarkLabel) return;
    const float width = TextWidthPoints(*_saleMarkLabel);
    // A width of 0 leaves the back as it is; at factor 1 a 100-point text gives 120.
    if (width > 0.0f) _saleMarkBack->Width((width + 20.0f) * _scaleFactor);
}

ShopItem& ShopItem::SetMark(const std::string& markTextID) {
    // Kept so that SetMarkLabel can set the same text again later.
    _markTextID = markTextID;
    _mark = true;
    if (!_markBack) {
        _markBack = UI::New<UI::TexturedRect>()
                        ->SetSprite(UI::Atlas::Sprite("home", "shop.item.mark") * _scaleFactor,
                                    UI::SpriteSetMode::textureAndSize)
                        .Style("z-index:10;opacity:0;")
                        .SetName("_markBack")
                        .AppendTo(*this)
                        .Ref();
        _markBack->Bottom(S(145.0f)).Right(S(30.0f));
        _markBack->IgnoreEvents(true);
        _markLabel = UI::New<UI::Label>(UIParams::mainFont(), Pt(S(32.0f)), UI::TextAlign::center,
                                        UI::TextVAlign::middle)
                         ->SetName("_markLabel")
                         .AppendTo(*_markBack)
                         .Ref();
        _markLabel->Middle(S(-5.0f)).Center(S(4.0f));
        _markLabel->IgnoreEvents(true);
        _markLabel->SetMultyline(false).SetAutosize(true, false);
        // The font shrinks a long text to its room, and the back follows each new fit; a
        // text that fits at full size keeps the back at the sprite's own width.
        LabelExtention::AutoRecalcSizeByWidth(*_markLabel, S(300.0f), S(32.0f),
                                              [weak = core::Weak<ShopItem>(this)](float textWidthPoints) {
                                                  if (ShopItem* self = weak.Get(); self && !self->IsRemoved())
                                                      self->FitMark(textWidthPoints);
                                              });
    }
    _markLabel->SetTextByID(markTextID);
    return *this;
}

ShopItem& ShopItem::SetMarkLabel() {
    if (!_markLabel || !_markBack) return *this;
    _markLabel->SetTextByID(_markTextID);
    // The width is read on the next line, so the text must be laid out now.
    _markLabel->RebuildImmediately();
    // Padding of 20 with a floor of 170: at factor 1 a 130-point text gives 170 and a 200-point
    // one 220.
    _markBack->Width(std::max(TextWidthPoints(*_markLabel) + 20.0f, 170.0f) * _scaleFactor);
    return *this;
}

ShopItem& ShopItem::SetIconMiddle(int middle) {
    // Not run through S, so the caller must give a value that already suits the card's scale.
    _itemIcon->Middle(static_cast<float>(middle));
    return *this;
}

void ShopItem::Appear() {
    Show();
    // The present top is the resting place, read before the card is moved: from 100 at factor 1 it
    // jumps to 50, then slides back to 100 while fading in.
    const float top = this->top().value;
    Top(top - S(kRiseGap));
    StopAnimation(false);
    Animate(UIParams::appearTime, UIParams::smoothStop(),
            {core::Make<UI::Animations::Top>(top), core::Make<UI::Animations::Opacity>(1.0f)});
    FadeTo(*_itemIcon, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    FadeTo(*_titleLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    _buyButton->Appear();
    // A mark that was never set has null parts, which the loop skips.
    for (UI::Element* e : std::initializer_list<UI::Element*>{_markBack.Get(), _markLabel.Get(),
                                                              _saleMarkBack.Get(), _saleMarkLabel.Get()})
        if (e) FadeTo(*e, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

} // namespace Tarvok::GUI::Components
