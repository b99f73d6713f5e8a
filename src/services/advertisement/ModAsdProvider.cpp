#include "services/advertisement/ModAsdProvider.h"

namespace Nimbra::Advertisement {

ModAsdProvider& ModAsdProvider::Activate(bool, IAdvertisementConfigProvider& configProvider) {
    auto system = core::Make<ModAsdProvider>(configProvider);
    ModAsdProvider& ref = *system;
    Publish(system);
    return ref;
}

void ModAsdProvider::SetUp() {
    _rewarded = core::Make<MocedRewardprovider>(ConfigProvider());
    _interstatial = core::Make<MocedInterstatial>(*_rewarded, ConfigProvider());
}

// The substitute has no banner to show: a request ends as a failed banner load.
bool ModAsdProvider::bottomBannerReadyReady() const { return false; }
void ModAsdProvider::ShowBottomBanner(const std::string& placement) { ReportNoBanner(placement); }
void ModAsdProvider::HideBottomBanner() {}
// No advert service stands behind the substitute, so there is no one to tell of consent.
void ModAsdProvider::DisableGDPRAgreement() {}
void ModAsdProvider::EnableGDPRAgreement() {}

} // namespace Nimbra::Advertisement
