#pragma once
// Adapts the analytics queue to an analytics service: custom events with their
// parameters as one JSON text, errors, and ad revenue.
#include "framework/statistic/AnalyticsService.h"
#include "framework/statistic/MetricsConnector.h"

#include <memory>
#include <string>

namespace Nimbra::Statistic {

class AnalyticsSdkConnector : public MetricsConnector,
                              public ICustomEventReporter,
                              public IPurchaseReporter,
                              public IErrorCrashReporter,
                              public IAdsRevenueReporter {
public:
    explicit AnalyticsSdkConnector(std::shared_ptr<AnalyticsService> service)
        : service_(std::move(service)) {}

    void Init() override;
    void Flush() override { service_->Flush(); }
    void LogCustomEvent(const CustomEvent& e) override;
    void LogPurchasingSuccess(const PurchasingSuccessEvent& e) override;
    void LogPurchasingFailed(const PurchasingFailedEvent& e) override;
    void LogError(const ErrorEvent& e) override;
    void LogAdsRevenue(const AdsRevenueEvent& e) override;

    // The parameter text the service receives: "{member}" for one, "[{..},{..}]" for a list.
    static void BuildParams(const CustomEvent& e, std::string& out);
    static ServiceAdType MapAdType(AdsType type);

private:
    std::shared_ptr<AnalyticsService> service_;
    std::string paramsBuilder;
};

} // namespace Nimbra::Statistic
