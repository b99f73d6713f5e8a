/*
 * Supplies what the shop banners share: a canvas, a back panel, and the labels and pictures listed
 * in the prefab. Subclasses call this set-up first and then add their own parts, using the helpers
 * for the bundle check, the count of purchases left and the count-down. Callbacks from the offer's
 * counter and the timer hold the banner weakly, so they do not keep it alive. Removal, whatever
 * sets it off, is announced once through onRemoved, which is then emptied.
 */
#include "presentation/home/offers/OfferShopBanner.h"

#include "core/Deferred.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

OfferShopBanner::OfferShopBanner(const Progress::_OfferBannerPrefab& prefab, Progress::Offer& offer)
    : Panel(UI::Unit(80.0f, UI::UnitType::points))
    , prefab_(&prefab)
    , offer_(&offer) {}

OfferShopBanner::~OfferShopBanner() = default;

void OfferShopBanner::SetUp() {
    Panel::SetUp();
    BaseInit();
    // The back must exist before the labels and pictures, which are appended to it.
    CreateBack();
    CreateLables();
    CreatePictures();
}

// Runs before a subclass's own steps, so a size, sprite or opacity set there replaces the one
// given here.
void OfferShopBanner::BaseInit() { Offers::BannerCanvas(*this); }

void OfferShopBanner::CreateBack() {
    back_ =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "offer.setof3.canvas"), UI::SpriteSetMode::textureAndSize)
            .Style("middle:0;center:1;width:100%;height:100%;padding:26,27,26,27;z-index:5;")
            .SetName("_back")
            .AppendTo(*this)
            .Ref();
}

void OfferShopBanner::CreateLables() {
    for (const Progress::StringDefinition& definition : prefab_->Strings()) {
        auto label =
            UI::New<UI::Label>(Offers::DesignerFont(definition.Font()), Offers::Points(definition.Size()),
                               static_cast<UI::TextAlign>(definition.AlignH()),
                               static_cast<UI::TextVAlign>(definition.AlignV()));
        const auto& c = definition.ColorFill();
        label->SetColorFilling(core::Vec4(c[0], c[1], c[2], c[3]), UI::FontColorFilling::solid);
        // A default depth, set before the designer's style so that a z-index in that style can
        // take its place.
        label->ZIndex(15);
        if (!definition.Style().empty()) label->Style(definition.Style());
        label->SetName("#config_label").AppendTo(*back_);
        // Set once: designer labels do not follow a later language change.
        label->SetText(definition.Text());
    }
}

void OfferShopBanner::CreatePictures() {
    for (const Progress::PictureData& data : prefab_->Pictures()) {
        auto picture = UI::New<UI::TexturedRect>();
        picture->ZIndex(15).SetName("#config_picture").AppendTo(*back_);
        // A sprite takes precedence over a picture path. With neither, the element is still added
        // and styled, but has no image.
        if (data.UseSprite()) {
            picture->SetSprite(UI::Atlas::Sprite("main", data.Sprite()), UI::SpriteSetMode::textureAndSize);
        } else if (!data.Picture().path.empty()) {
            Common::LazyTexture::For(data.Picture())->SimpleBindTo(*picture, 1.0f);
        }
        // Comes after the sprite, which brings its own size, so that a size in the designer's
        // style has the last word.
        if (!data.Style().empty()) picture->Style(data.Style());
    }
}

// The ribbon hangs on the banner and not on the back, with a z-index of 17 against the back's 5.
// Its label is a child of the ribbon and moves with it.
void OfferShopBanner::SetMark(const std::string& markTextID) {
    markBack_ =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "shop.item.mark.2"), UI::SpriteSetMode::textureAndSize)
            .Style("top:128;left:24;z-index:17;")
            .SetName("_markBack")
            .AppendTo(*this)
            .Ref();
    markLabel_ =
        UI::New<UI::Label>(GUI::UIParams::titleFont(), Offers::Points(GUI::UIParams::readableTextPoints),
                           UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:6;center:-4;width:100%;")
            .SetName("_markLabel")
            .AppendTo(*markBack_)
            .Ref();
    // One line on the ribbon's own length: each language words the mark short enough.
    markLabel_->SetMultyline(false);
    markLabel_->SetTextByID(markTextID);
}

void OfferShopBanner::OnRemove() {
    // A listener may let go of the last outside reference to the banner. This one keeps it alive
    // until the method returns, so that clearing the event below does not touch a destroyed
    // object.
    core::Ref<OfferShopBanner> keep(this);
    Panel::OnRemove();
    // Listeners are called after the panel's own removal work, so they meet a banner that is
    // already taken down.
    onRemoved(*this);
    // Dropping the listeners also frees whatever their callbacks hold.
    onRemoved.Clear();
}

void OfferShopBanner::RequireBundleOffer() {
    if (dynamic_cast<Progress::BundleRewardOffer*>(&Offer())) return;
    // The banner is removed before the throw, so a failed set-up does not leave a half-built panel
    // on show.
    Remove();
    throw std::invalid_argument("Offer must be BundleRewardOffer");
}

core::Ref<UI::Label> OfferShopBanner::CreateLeftCount(float sizePoints, const char* style) {
    core::Ref<UI::Label> label = UI::New<UI::Label>(Offers::OfferFont(), Offers::Points(sizePoints),
                                                    UI::TextAlign::center, UI::TextVAlign::middle)
                                     ->Style(style)
                                     .SetName("_buysLeftLabel")
                                     .AppendTo(Back())
                                     .Ref();
    // Stored before the binding is made, because BuyCountChanged looks the label up here and does
    // nothing when it finds none.
    buysLeftLabel_ = label.Get();
    // The offer's counter can outlive the banner, so the callback reaches the banner through a
    // weak reference.
    GUI::BindWhileAlive<int>(
        *this, Offer().BuyCount(),
        core::Weakly(this, [](OfferShopBanner& self, int count) { self.BuyCountChanged(count); }));
    return label;
}

void OfferShopBanner::BuyCountChanged(int buyCount) {
    // The count may change after the label has gone. The number shown is the purchases still left,
    // worked out from the count already made.
    if (UI::Label* label = buysLeftLabel_.Get(); label && !label->IsRemoved())
        label->SetFormatedTextByID("offer.count.left", nullptr, {Offers::TimesLeft(Offer(), buyCount)});
}

core::Ref<GUI::Helpers::ExpireTimer> OfferShopBanner::TryCreateTimer(UI::Element& parent, const char* style) {
    const Progress::TimerExpired* rule = Offers::TimerPart(Offer());
    // An empty reference tells the caller that the offer has no time limit; it is not an error.
    if (!rule) return {};
    auto timer = UI::New<GUI::Helpers::ExpireTimer>(
        true, std::nullopt, GUI::Helpers::TimerStringType::lettersAndNumbers, 1.3f, 4.0f, 0.0f);
    timer->TextSetting(Offers::Points(46.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    timer->Style(style).SetName("timer").AppendTo(parent);
    timer->StartTimer(rule->ExpireTime());
    // A subclass may hold the timer this returns, so a strong reference to the banner here could
    // tie the two in a cycle. The removal test keeps a late stop from removing the banner twice.
    timer->onTimerStopping.Connect([weak = core::Weak<OfferShopBanner>(this)] {
        OfferShopBanner* self = weak.Get();
        if (self && !self->IsRemoved()) self->Remove();
    });
    timer->Appear();
    return timer;
}

void OfferShopBanner::Appear() { Offers::SlideIn(*this); }

} // namespace Tarvok::Emvironments::Base
