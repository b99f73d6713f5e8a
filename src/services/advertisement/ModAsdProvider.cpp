#include "services/advertisement/ModAsdProvider.h"

#include <stdexcept>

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

bool ModAsdProvider::bottomBannerReadyReady() const { throw std::logic_error("not implemented"); }
void ModAsdProvider::ShowBottomBanner(const std::string&) { throw std::logic_error("not implemented"); }
void ModAsdProvider::HideBottomBanner() { throw std::logic_error("not implemented"); }
void ModAsdProvider::DisableGDPRAgreement() { throw std::logic_error("not implemented"); }
void ModAsdProvider::EnableGDPRAgreement() { throw std::logic_error("not implemented"); }

} // namespace Nimbra::Advertisement
