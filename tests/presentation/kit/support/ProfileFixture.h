#pragma once
// The kit's frame loop with a published player profile: a new profile over the
// shipped configuration, saved in a data folder of the test's own.
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/support/KitFixture.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace Nimbra::Advertisement {
class LocalMediationService;
}

namespace kit_test {

class ProfileFixture : public KitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The published profile, loaded again from its save when asked.
    Tarvok::Progress::GameProgress& Profile() const { return *profile; }
    Tarvok::Progress::GameProgress& Reload();
    void SetGold(int gold);
    void SetFuel(int fuel);
    // Publishes an advert system over the local service; its videos are ready a frame
    // or two later and complete after five seconds.
    Nimbra::Advertisement::LocalMediationService& UseAdverts();

    testing_support::TempFolder temp{"gui"};
    std::filesystem::path folder = temp.Path();
    Tarvok::Progress::ProgressSetup setup;
    core::Ref<Tarvok::Progress::GameProgress> profile;
};

} // namespace kit_test
