/*
 * Adds a loaded and published player profile to the GUI frame loop, with helpers that bring it to
 * a wanted state. SetUp points saving at the test's own folder before it loads, and Reload passes
 * the profile through that folder again. Gold and fuel are changed by the domain's own operations,
 * so their usual effects happen as in play.
 */
#include "presentation/kit/support/ProfileFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "framework/common/Utillities.h"
#include "services/advertisement/LocalMediationService.h"
#include "services/advertisement/MediationAds.h"

namespace kit_test {

namespace {

// Every placement enabled, no pauses; it outlives the advert system of each test.
class OpenAdvertConfig : public Nimbra::Advertisement::IAdvertisementConfigProvider {
public:
    // A default-constructed configuration serves every rewarded placement, while the other kind
    // below has to be enabled explicitly.
    Nimbra::Advertisement::RewardedPlacementConfig GetRewardPlacement(std::string_view) const override {
        return {};
    }
    Nimbra::Advertisement::InterstatialPlacementConfig
    GetInterstatialPlacement(std::string_view name) const override {
        Nimbra::Advertisement::InterstatialPlacementConfig c;
        c.Name = std::string(name);
        c.Enabled = true;
        return c;
    }
    int GetRewardDelay() const override { return 0; }
    Nimbra::Events::FEventHandler<>& OnConfigurationChanged() override { return changed; }
    Nimbra::Events::FEventHandler<> changed;
};

} // namespace

void ProfileFixture::SetUp() {
    KitFixture::SetUp();
    // A skip in the base returns only from the base, so without this check a profile would be
    // loaded over a half-built kit.
    if (IsSkipped()) return;
    Nimbra::Common::PersistentData::SetFolder(folder);
    setup = Tarvok::Progress::LoadProgressSetup(
        Tarvok::Progress::FolderConfigSource(TARVOK_SOURCE_DIR "/content"));
    Reload();
    // A new profile fills its tank on the first clock tick.
    Run(1.1);
}

void ProfileFixture::TearDown() {
    // The fixture's handle goes first, while the clock and resources are still in place.
    profile = nullptr;
    KitFixture::TearDown();
}

// Saves the current profile, drops both the fixture's handle and the published one, and then loads
// from the folder. On the first call there is nothing to save. References taken from the old
// profile must not be used afterwards.
Tarvok::Progress::GameProgress& ProfileFixture::Reload() {
    if (profile) profile->SaveImmedeate();
    profile = nullptr;
    Tarvok::Progress::Game::SetState(nullptr);
    profile = Tarvok::Progress::GameProgress::TryLoadOrCreate(
        setup, [](core::Ref<Tarvok::Progress::GameProgress> created) {
            Tarvok::Progress::Game::SetState(std::move(created));
        });
    return *profile;
}

// Applies only the difference: going from 100 to 30 reduces by 70, and an equal amount calls
// nothing.
void ProfileFixture::SetGold(int gold) {
    auto& consumables = profile->Consumables();
    const int now = consumables.Gold().Value();
    if (gold > now) consumables.AddGold(gold - now, "test");
    if (gold < now) consumables.ReduceGold(now - gold, "test");
}

void ProfileFixture::SetFuel(int fuel) {
    auto& tank = profile->Consumables().Fuel();
    const int now = tank.Count.Value();
    if (fuel > now) tank.AddFuel(fuel - now, Tarvok::Progress::RefuelType::Coins);
    // Fuel is spent one unit at a time, and the loop ends early if the tank refuses, so it cannot
    // spin forever.
    while (tank.Count.Value() > fuel && tank.TrySpendFuel(1)) {}
}

Nimbra::Advertisement::LocalMediationService& ProfileFixture::UseAdverts() {
    static OpenAdvertConfig config;
    auto service = core::Make<Nimbra::Advertisement::LocalMediationService>();
    Nimbra::Advertisement::MediationAds::Create("test", true, config, service);
    // The local handle ends here, so the reference relies on the advert system holding the
    // service.
    return *service;
}

} // namespace kit_test
