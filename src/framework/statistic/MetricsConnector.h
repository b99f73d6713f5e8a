#pragma once
// A destination of the analytics queue. A connector implements whichever reporter
// interfaces it serves; the queue hands each event to the connectors that take it.
#include "framework/statistic/MetricsEvents.h"

namespace Nimbra::Statistic {

class MetricsConnector {
public:
    virtual ~MetricsConnector() = default;
    virtual void Init() {}
    virtual void BindEvents() {}
    virtual void UnbindEvents() {}
    virtual void Flush() {}
};

class ICustomEventReporter {
public:
    virtual ~ICustomEventReporter() = default;
    virtual void LogCustomEvent(const CustomEvent& e) = 0;
};

class IPurchaseReporter {
public:
    virtual ~IPurchaseReporter() = default;
    virtual void LogPurchasingSuccess(const PurchasingSuccessEvent& e) = 0;
    virtual void LogPurchasingFailed(const PurchasingFailedEvent& e) = 0;
};

class IErrorCrashReporter {
public:
    virtual ~IErrorCrashReporter() = default;
    virtual void LogError(const ErrorEvent& e) = 0;
};

class IAdsRevenueReporter {
public:
    virtual ~IAdsRevenueReporter() = default;
    virtual void LogAdsRevenue(const AdsRevenueEvent& e) = 0;
};

} // namespace Nimbra::Statistic
