/*
 * Passes queued metrics events on to the AnalyticsService given at construction, which must not be
 * null. Custom events have their parameters written as JSON into paramsBuilder, a buffer reused
 * from event to event; the other reports go straight through or build a small text of their own.
 */
#include "framework/statistic/AnalyticsSdkConnector.h"

#include "core/json/JsonWriter.h"

namespace Nimbra::Statistic {

void AnalyticsSdkConnector::Init() {
    service_->SetSendingEnabled(true);
    paramsBuilder.reserve(256);
}

// Two list entries give [{"level":"3"},{"mode":"hard"}]: each has its own object, so repeated
// names do not clash. An empty list gives [].
void AnalyticsSdkConnector::BuildParams(const CustomEvent& e, std::string& out) {
    out.clear();
    if (e.MultiplyParams) {
        out += '[';
        for (size_t i = 0; i < e.ParamsList.size(); ++i) {
            if (i) out += ',';
            out += '{';
            e.ParamsList[i].AppendMember(out);
            out += '}';
        }
        out += ']';
    } else {
        out += '{';
        e.SingleParam.AppendMember(out);
        out += '}';
    }
}

void AnalyticsSdkConnector::LogCustomEvent(const CustomEvent& e) {
    if (!e.HaveParams) {
        service_->Event(e.Name);
        return;
    }
    // The service gets a view of the shared buffer, which the next event overwrites, so it must
    // copy whatever it keeps after the call.
    BuildParams(e, paramsBuilder);
    service_->Event(e.Name, paramsBuilder);
}

// Purchases report as plain events: the game sells nothing for money, so they never come.
void AnalyticsSdkConnector::LogPurchasingSuccess(const PurchasingSuccessEvent& e) {
    std::string text = "{\"product\":";
    core::AppendJsonString(text, e.product.id);
    service_->Event("purchase.success", text + "}");
}
void AnalyticsSdkConnector::LogPurchasingFailed(const PurchasingFailedEvent& e) {
    std::string text = "{\"product\":";
    core::AppendJsonString(text, e.product.id);
    text += ",\"reason\":";
    core::AppendJsonString(text, e.failureReason);
    service_->Event("purchase.failed", text + "}");
}

void AnalyticsSdkConnector::LogError(const ErrorEvent& e) {
    service_->Error(e.group, e.message, e.stackTrace);
}

// Mapped by name, so reordering AdsType cannot shift the service's numbers; a kind not listed
// becomes Other.
ServiceAdType AnalyticsSdkConnector::MapAdType(AdsType type) {
    switch (type) {
    case AdsType::Native:
        return ServiceAdType::Native;
    case AdsType::Banner:
        return ServiceAdType::Banner;
    case AdsType::Rewarded:
        return ServiceAdType::Rewarded;
    case AdsType::Interstitial:
        return ServiceAdType::Interstitial;
    case AdsType::Mrec:
        return ServiceAdType::Mrec;
    default:
        return ServiceAdType::Other;
    }
}

void AnalyticsSdkConnector::LogAdsRevenue(const AdsRevenueEvent& e) {
    service_->AdRevenue(e.Data, MapAdType(e.Data.AdType));
}

} // namespace Nimbra::Statistic
