#pragma once
// The kit's frame loop with a published profile of the shipped configuration in a
// save folder of its own, and helpers that hand the player items.
#include "presentation/kit/support/KitFixture.h"

#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/root/GameProgress.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace Tarvok::Progress {
class Fitting;
class Storage;
} // namespace Tarvok::Progress

namespace items_test {

class ItemsFixture : public kit_test::KitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Tarvok::Progress::GameProgress& Profile() const { return *profile; }
    Tarvok::Progress::Storage& Storage() const;
    Tarvok::Progress::Fitting& Fitting() const;
    // A new stored item of the id at a tier and level.
    core::Ref<Tarvok::Progress::ItemEquipment> GiveEquipment(Tarvok::Progress::ItemID id, int tier = 1,
                                                             int level = 1);
    core::Ref<Tarvok::Progress::ItemBooster> GiveBooster(Tarvok::Progress::ItemID id);
    // Stars, every upgrade resource and the tutorial flag that unlocks upgrades.
    void AllowUpgrades(int stars = 100000, int units = 1000);
    // Taps the element in the middle, after a layout.
    void TapOn(const Nimbra::UI::Element& e);

    testing_support::TempFolder temp{"items"};
    std::filesystem::path folder = temp.Path();
    core::Ref<Tarvok::Progress::GameProgress> profile;
};

} // namespace items_test
