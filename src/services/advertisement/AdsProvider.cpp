/*
 * Keeps the one advert system of a run. The base constructor raises s_constructing, and Publish
 * stores the finished object and lowers the flag, so a factory has to construct first and publish
 * second. Until Publish runs, active() throws even though an object already exists. The two
 * reporting methods keep no state and pass straight on to the metrics controller.
 */
#include "services/advertisement/AdsProvider.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>

namespace Nimbra::Advertisement {

namespace {
core::Ref<AdsProvider> s_active;
bool s_constructing = false;
const core::ResetHook kReset([] {
    s_active = nullptr;
    s_constructing = false;
});
} // namespace

AdsProvider& AdsProvider::active() {
    if (!s_active) throw std::runtime_error("Advirtisement system is not inited");
    return *s_active;
}

bool AdsProvider::HasActive() { return s_active != nullptr; }

AdsProvider::AdsProvider(IAdvertisementConfigProvider& configProvider)
    : configProvider_(configProvider) {
    // s_active is still null while the first system is being built, so the flag is what refuses a
    // second one in that gap.
    if (s_active || s_constructing) throw std::runtime_error("Advirtisement system already inited");
    s_constructing = true;
}

void AdsProvider::Publish(core::Ref<AdsProvider> system) {
    s_active = std::move(system);
    s_constructing = false;
}

void AdsProvider::ReportNoBanner(const std::string& placement) {
    core::Log::Message("No bottom banner for {}", placement);
    Statistic::MetricsController::LogCustomEvent("advertisement",
                                                 Statistic::CustomEventParam("failed", "no banner"));
}

void AdsProvider::ImpressionSuccess(const Statistic::AdsRevenueData& revenueData) {
    Statistic::MetricsController::LogAdsRevenue(revenueData);
}

} // namespace Nimbra::Advertisement
