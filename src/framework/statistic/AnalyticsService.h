#pragma once
// What the analytics connector needs of an analytics service: named events with an
// optional JSON parameter text, errors with their stack text, ad revenue, flush.
#include "framework/statistic/MetricsEvents.h"

#include <string_view>

namespace Nimbra::Statistic {

// The service's own numbering of advert kinds.
enum class ServiceAdType { Native = 0, Banner = 1, Rewarded = 2, Interstitial = 3, Mrec = 4, Other = 5 };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SetSendingEnabled(bool enabled) = 0;
    virtual void Event(std::string_view name) = 0;
    virtual void Event(std::string_view name, std::string_view jsonParams) = 0;
    virtual void Error(std::string_view group, std::string_view message, std::string_view stack) = 0;
    virtual void AdRevenue(const AdsRevenueData& data, ServiceAdType type) = 0;
    virtual void Flush() = 0;
};

} // namespace Nimbra::Statistic
