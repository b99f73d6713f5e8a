#pragma once
// A live special offer: made when its template's trigger fired, saved with the store
// section, shown as a window and a shop banner, bought up to its products' limits.
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/root/OwnedValue.h"

namespace Tarvok::Progress {

class IPlayerProgress;

class Offer : public core::Object {
public:
    static constexpr const char* JSON_PREFAB_UID = "puid";
    static constexpr const char* JSON_IS_NEW = "in";
    static constexpr const char* JSON_BUY_COUNT = "bc";
    static constexpr const char* JSON_NEED_SHOW = "sw";

    explicit Offer(core::Ref<OfferPrefab> prefab);

    const OfferPrefab& Prefab() const { return *prefab_; }
    Tarvok::Progress::ExpireMethod& ExpireMethod() const { return *_expireMethod; }
    Nimbra::Common::IObservableValueProvider<bool>& IsNew() const { return isNew_.Get(); }
    Nimbra::Common::IObservableValueProvider<int>& BuyCount() const { return buyCount_.Get(); }
    bool NeedForcedShow() const { return needForcedShow_; }
    bool Removed() const { return removed_; }

    const std::string& Name() const { return prefab_->Name(); }
    const LazyIcon& Icon() const { return prefab_->IconRect(); }
    bool HaveWindow() const { return prefab_->HaveWindow(); }
    // Some product of the offer can be taken in the game: one not sold for money. An
    // offer sold only for money is shown in the shop, marked not for sale, but never
    // opens by itself.
    bool CanBeTaken() const;
    // The offer may open its window by itself: it has one and it can be taken.
    bool ShowsItself() const { return HaveWindow() && CanBeTaken(); }
    bool HaveBanner() const { return prefab_->HaveBanner(); }
    const std::vector<core::Ref<OfferProduct>>& OfferIapProducts() const { return prefab_->OfferIaps(); }
    const core::Ref<OfferProduct>& OfferIapFirstProduct() const { return prefab_->OfferIaps().front(); }
    // The rewards the offer shows: those of its first product.
    const std::vector<core::Ref<Reward>>& Rewards() const;
    bool IsFromPrefab(const OfferPrefab& prefab) const { return prefab_.Get() == &prefab; }

    // The offer's window from its template, opened: the offer is no longer new, and
    // an automatic opening ends the forced show. None when the template names none,
    // and none for an automatic opening of an offer that cannot be taken.
    core::Ref<core::Object> CreateWindow(IOfferWindows& windows, bool autoShow);
    // The offer's shop banner from its template; none when the template names none.
    core::Ref<core::Object> CreateBanner(IOfferBanners& banners);
    void UnNew() { isNew_.Set(false); }
    void SetForcedShow(bool value);
    void CountBuy();
    bool IsExpired() const { return _expireMethod->IsExpired(); }
    void InitNew();
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const;
    void Parse(const core::Json& map);
    void MarkRemoved() { removed_ = true; }

    // The profile that hears the offer's changes.
    void SetOwner(IPlayerProgress* owner) { owner_ = owner; }

private:
    void Changed();

    core::Ref<OfferPrefab> prefab_;
    std::unique_ptr<Tarvok::Progress::ExpireMethod> _expireMethod;
    OwnedValue<bool> isNew_{"offerIsNew", true};
    OwnedValue<int> buyCount_{"OfferBuyCount", 0};
    bool needForcedShow_ = false;
    bool removed_ = false;
    IPlayerProgress* owner_ = nullptr;
};

// The offer of a whole bundle of rewards.
class BundleRewardOffer final : public Offer {
public:
    using Offer::Offer;
};

// The offer of one reward, the first of its first product.
class SingleRewardOffer final : public Offer {
public:
    using Offer::Offer;
    core::Ref<Tarvok::Progress::Reward> Reward() const {
        return Rewards().empty() ? nullptr : Rewards().front();
    }
};

// The offer of several products, one to choose.
class OneToChooseRewardOffer final : public Offer {
public:
    using Offer::Offer;
};

} // namespace Tarvok::Progress
