#pragma once
// A special offer's template: a sale of rewards made once in a player's life, when
// its trigger fires. It names the trigger, the expiry rule, its products and the
// window and banner that show it. The template is shared configuration; what a
// profile did with it (fired, and when) lives in that profile's offers section.
#include "progress/offers/ExpireMethod.h"
#include "progress/offers/OfferConditions.h"
#include "progress/offers/OfferProduct.h"
#include "progress/offers/OfferTemplates.h"

#include <optional>

namespace Tarvok::Progress {

class Offer;

enum class OfferKind { Bundle, Single, OneToChoose };

class OfferPrefab : public core::Object {
public:
    int32_t Uid() const { return instanceHash_; }
    const std::string& Name() const { return name_; }
    int32_t Duration() const { return durationHours_; }
    OfferKind Kind() const { return kind_; }
    const ExpireMethodPrefab& ExpireMethod() const { return *expireMethod_; }
    const IconRef& IconRect() const { return icon_; }
    const OfferConditionPrefab& Condition() const { return *condition_; }
    bool HaveWindow() const { return window_.has_value(); }
    bool HaveBanner() const { return banner_.has_value(); }
    const OfferWindowPrefab& Window() const { return *window_; }
    const OfferBannerPrefab& Banner() const { return *banner_; }
    const std::vector<core::Ref<CustomOfferConfig>>& OfferConfigs() const { return offers_; }
    const std::vector<core::Ref<OfferProduct>>& OfferIaps() const { return offerIaps_; }

    // A new live offer of the template's kind.
    core::Ref<Offer> CreateOffer() const;

    // {"uid","name","kind":"bundle"|"single"|"oneToChoose","hours","icon","condition",
    //  "expire","window","banner","products":[...]}; throws ConfigError.
    static core::Ref<OfferPrefab> Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    int32_t instanceHash_ = 0;
    std::string name_;
    int32_t durationHours_ = 24;
    OfferKind kind_ = OfferKind::Bundle;
    core::Ref<ExpireMethodPrefab> expireMethod_;
    IconRef icon_;
    core::Ref<OfferConditionPrefab> condition_;
    std::optional<OfferWindowPrefab> window_;
    std::optional<OfferBannerPrefab> banner_;
    std::vector<core::Ref<CustomOfferConfig>> offers_;
    std::vector<core::Ref<OfferProduct>> offerIaps_;
};

// "config/OffersCollection": every offer template in order.
class OffersCollection : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/OffersCollection";
    static core::Ref<OffersCollection> Load(const ConfigSource& source, const RewardPrefabContext& context);
    static core::Ref<OffersCollection> FromJson(const core::Json& collection, std::string_view file,
                                                const RewardPrefabContext& context);

    const std::vector<core::Ref<OfferPrefab>>& Offers() const { return offers_; }
    // The later of two templates with one uid wins.
    OfferPrefab* GetOfferByID(int32_t uid) const;
    OfferPrefab* GetByName(std::string_view name) const;

private:
    std::vector<core::Ref<OfferPrefab>> offers_;
};

} // namespace Tarvok::Progress
