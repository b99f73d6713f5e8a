#pragma once
// The large card of one offer in the shop: a framed canvas holding an inner back with
// the designer's labels and pictures. Every kind of banner starts from it and adds its
// own content after this part is built. A banner stays invisible until its entrance
// slides it down into place.
#include "core/Signal.h"
#include "domain/progress/economy/Reward.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <string>
#include <vector>

namespace Tarvok::Progress {
class Offer;
class _OfferBannerPrefab;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

class OfferShopBanner : public Nimbra::UI::Panel {
public:
    static constexpr float kWidth = 1142.0f;
    static constexpr float kHeight = 615.0f;

    OfferShopBanner(const Progress::_OfferBannerPrefab& prefab, Progress::Offer& offer);
    ~OfferShopBanner() override;

    Progress::Offer& Offer() const { return *offer_; }
    const Progress::_OfferBannerPrefab& Prefab() const { return *prefab_; }
    Nimbra::UI::TexturedRect& Back() const { return *back_; }
    Nimbra::UI::Label* markLabel() const { return markLabel_.Get(); }

    // The corner mark, its text by key.
    void SetMark(const std::string& markTextID);
    // Slides down into place while fading in.
    void Appear();

    // The observer of the offer's take count: the times-left line, in the kinds that
    // show one, says how many more times the offer can be taken.
    void BuyCountChanged(int buyCount);

    // Raised once when the banner is removed, by its owner or by itself.
    core::Signal<OfferShopBanner&> onRemoved;

protected:
    void SetUp() override;
    void OnRemove() override;
    // The kinds that sell a bundle refuse any other offer, and leave the shop.
    void RequireBundleOffer();
    // The times-left line in the back, kept by BuyCountChanged for the banner's life.
    core::Ref<Nimbra::UI::Label> CreateLeftCount(float sizePoints, const char* style);
    // The count-down of the kinds that end with their offer's time, none when its
    // expiry has no timer part; when it passes zero the banner leaves.
    core::Ref<GUI::Helpers::ExpireTimer> TryCreateTimer(Nimbra::UI::Element& parent, const char* style);

private:
    void BaseInit();
    void CreateBack();
    void CreateLables();
    void CreatePictures();

    const Progress::_OfferBannerPrefab* prefab_;
    core::Ref<Progress::Offer> offer_;
    core::Ref<Nimbra::UI::TexturedRect> back_;
    core::Ref<Nimbra::UI::Label> markLabel_;
    core::Ref<Nimbra::UI::TexturedRect> markBack_;
    core::Weak<Nimbra::UI::Label> buysLeftLabel_;
};

} // namespace Tarvok::Emvironments::Base
