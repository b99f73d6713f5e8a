#pragma once
// The one analytics queue of the process. Events queue from the first moment of the
// run; once connectors are given, everything queued goes to every connector once a
// frame and one last time when the application closes.
#include "framework/statistic/MetricsConnector.h"

#include <memory>
#include <string>
#include <vector>

namespace Nimbra::Statistic {

class MetricsController {
public:
    static void LogCustomEvent(std::string name);
    static void LogCustomEvent(std::string name, CustomEventParam data);
    static void LogCustomEvent(std::string name, std::vector<CustomEventParam> data);
    static void LogError(std::string group, std::string message, std::string stackTrace);
    static void LogAdsRevenue(const AdsRevenueData& data);
    static void LogPurchasing(StoreProduct product, std::string reciept);
    static void LogPurchasingFailure(StoreProduct product, std::string reason);

    // Takes the connectors once; a second call is ignored. The caller owns delivery
    // timing: it calls Update every frame and Deliver when the application closes.
    static bool Init(std::vector<std::shared_ptr<MetricsConnector>> connectors);
    static bool Inited();
    // Delivers the events queued when it starts and removes them; each connector call
    // is guarded, its failure logged.
    static void Update(float dT);
    static void FlushData();

    // Events waiting, for diagnostics and tests.
    static const std::vector<std::unique_ptr<MetricsEvent>>& Queued();
};

} // namespace Nimbra::Statistic
