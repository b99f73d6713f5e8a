/*
 * Runs a live offer on top of its shared template: opening its window, counting purchases and
 * saving its state. The template supplies products, rewards and views, while the new mark, the
 * purchase count, the forced show and the expiry rule belong to the offer. Openings, purchases and
 * forced-show changes mark the owner dirty; InitNew and Parse do not.
 */
#include "domain/progress/offers/Offer.h"

#include "domain/progress/offers/OfferProduct.h"
#include "domain/progress/root/IPlayerProgress.h"

#include <algorithm>

namespace Tarvok::Progress {

// The rule is built from prefab_, not from the parameter, which has been moved from by then;
// prefab_ must stay declared before _expireMethod.
Offer::Offer(core::Ref<OfferPrefab> prefab)
    : prefab_(std::move(prefab))
    , _expireMethod(prefab_->ExpireMethod().Build()) {}

const std::vector<core::Ref<Reward>>& Offer::Rewards() const {
    static const std::vector<core::Ref<Reward>> kNone;
    return prefab_->OfferConfigs().empty() ? kNone : prefab_->OfferConfigs().front()->Rewards();
}

void Offer::Changed() {
    if (owner_) owner_->MarkAsDirty();
}

bool Offer::CanBeTaken() const {
    const auto& products = prefab_->OfferIaps();
    return std::any_of(products.begin(), products.end(), [](const core::Ref<OfferProduct>& product) {
        return product && !product->Price().SoldForMoney();
    });
}

core::Ref<core::Object> Offer::CreateWindow(IOfferWindows& windows, bool autoShow) {
    if (autoShow && !CanBeTaken()) return nullptr;
    core::Ref<core::Object> window = prefab_->CreateWindow(*this, windows);
    // Without a window the offer stays new and its forced show stays pending.
    if (!window) return nullptr;
    UnNew();
    if (autoShow) SetForcedShow(false);
    // Opening is saved too: a window seen once is not new after a restart.
    Changed();
    return window;
}

core::Ref<core::Object> Offer::CreateBanner(IOfferBanners& banners) {
    return prefab_->CreateBanner(*this, banners);
}

void Offer::SetForcedShow(bool value) {
    needForcedShow_ = value;
    Changed();
}

void Offer::CountBuy() {
    buyCount_.Set(buyCount_.Value() + 1);
    // As also finds a count inside a combined rule; with a maximum of 1, the first purchase makes
    // the offer expire.
    if (auto* count = _expireMethod->As<CountExpired>()) count->CountBuy();
    Changed();
}

void Offer::InitNew() {
    _expireMethod->InitNew();
    needForcedShow_ = true;
}

void Offer::WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteInt(JSON_PREFAB_UID, prefab_->Uid());
    writer.WriteInt(JSON_IS_NEW, isNew_.Value() ? 1 : 0);
    writer.WriteInt(JSON_BUY_COUNT, buyCount_.Value());
    writer.WriteInt(JSON_NEED_SHOW, needForcedShow_ ? 1 : 0);
    _expireMethod->WriteJSON(writer);
    writer.EndMap();
}

// The template's uid is not read here: the caller needs it earlier, to choose the template this
// offer is built on.
void Offer::Parse(const core::Json& map) {
    isNew_.Set(map.Get(JSON_IS_NEW).AsInt(0) != 0);
    buyCount_.Set(std::max(map.Get(JSON_BUY_COUNT).AsInt(0), 0));
    needForcedShow_ = map.Get(JSON_NEED_SHOW).AsInt(0) > 0;
    _expireMethod->Parse(map);
}

} // namespace Tarvok::Progress
