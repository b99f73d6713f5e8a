/*
 * Gives each kind of report its own class under MetricsEvent, so one queue can own them all
 * through base pointers and tell them apart by dynamic type. Constructors take their data by value
 * and move it in, so a record stays whole after the caller that logged it has returned.
 */
#pragma once
// The records the analytics queue carries: custom events, errors, ad revenue and
// purchases.
#include "framework/statistic/CustomEventParam.h"

#include <map>
#include <string>
#include <vector>

namespace Nimbra::Statistic {

enum class AdsType { none = 0, Native = 1, Banner = 2, Rewarded = 3, Interstitial = 4, Mrec = 5, Other = 6 };

struct AdsRevenueData {
    AdsRevenueData() = default;
    // Fills only the four basic values; network, unit, precision, payload and country stay empty
    // until the caller sets them.
    AdsRevenueData(std::string placementName, double revenue, std::string currency, AdsType adsType)
        : Revenue(revenue)
        , Currency(std::move(currency))
        , AdType(adsType)
        , AdPlacementName(std::move(placementName)) {}
    // Decimal in the service's terms; a double keeps the cents the services report.
    double Revenue = 0;
    std::string Currency;
    AdsType AdType = AdsType::none;
    std::string AdNetwork, AdUnitId, AdUnitName, AdPlacementId, AdPlacementName, Precision;
    std::map<std::string, std::string> Payload;
    std::string Country;
};

class MetricsEvent {
public:
    // Makes deletion through a base pointer correct and the type polymorphic, which the
    // dynamic_cast in the controller's Deliver requires.
    virtual ~MetricsEvent() = default;
};

class CustomEvent : public MetricsEvent {
public:
    explicit CustomEvent(std::string name)
        : Name(std::move(name)) {}
    CustomEvent(std::string name, CustomEventParam single)
        : Name(std::move(name))
        , SingleParam(std::move(single))
        , HaveParams(true) {}
    // An empty list still sets both flags, so a reader has to check the size of ParamsList as
    // well.
    CustomEvent(std::string name, std::vector<CustomEventParam> list)
        : Name(std::move(name))
        , HaveParams(true)
        , ParamsList(std::move(list))
        , MultiplyParams(true) {}
    std::string Name;
    CustomEventParam SingleParam;
    // False only for an event logged by name alone; then neither SingleParam nor ParamsList
    // carries anything.
    bool HaveParams = false;
    std::vector<CustomEventParam> ParamsList;
    // Chooses the field to read when HaveParams is true: ParamsList if set, SingleParam if not.
    bool MultiplyParams = false;
};

class ErrorEvent : public MetricsEvent {
public:
    ErrorEvent(std::string g, std::string m, std::string s)
        : group(std::move(g))
        , message(std::move(m))
        , stackTrace(std::move(s)) {}
    std::string group, message, stackTrace;
};

class AdsRevenueEvent : public MetricsEvent {
public:
    explicit AdsRevenueEvent(AdsRevenueData data)
        : Data(std::move(data)) {}
    AdsRevenueData Data;
};

// A store product as the purchase reports name it; nothing in the game sells for money.
struct StoreProduct {
    std::string id;
};

class PurchasingSuccessEvent : public MetricsEvent {
public:
    PurchasingSuccessEvent(StoreProduct p, std::string r)
        : product(std::move(p))
        , reciept(std::move(r)) {}
    StoreProduct product;
    std::string reciept;
};

class PurchasingFailedEvent : public MetricsEvent {
public:
    PurchasingFailedEvent(StoreProduct p, std::string reason)
        : product(std::move(p))
        , failureReason(std::move(reason)) {}
    StoreProduct product;
    std::string failureReason;
};

} // namespace Nimbra::Statistic
