/*
 * Gives a test a player profile built from the project's content directory and puts items into it
 * on request. SetUp points persistent data at the fixture's folder, loads the configuration,
 * creates the profile and publishes it through Game, in that order. The accessors and helpers then
 * work on that one profile, so they need a SetUp that ran to its end. TearDown withdraws the
 * profile before the kit goes down.
 */
#include "presentation/windows/support/ItemsFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/Game.h"
#include "framework/common/Utillities.h"

namespace items_test {

using namespace Tarvok::Progress;

void ItemsFixture::SetUp() {
    KitFixture::SetUp();
    // A skipped test leaves the profile null, which is why TearDown checks it and test bodies
    // return early.
    if (IsSkipped()) return;
    Nimbra::Common::PersistentData::SetFolder(folder);
    ProgressSetup setup = LoadProgressSetup(FolderConfigSource(TARVOK_SOURCE_DIR "/content"));
    profile = GameProgress::TryLoadOrCreate(setup, nullptr);
    Game::SetState(profile);
}

void ItemsFixture::TearDown() {
    if (profile) {
        Game::SetState(nullptr);
        profile = nullptr;
    }
    KitFixture::TearDown();
}

Storage& ItemsFixture::Storage() const { return profile->Inventory().Storage(); }
Fitting& ItemsFixture::Fitting() const { return profile->Inventory().Fitting(); }

core::Ref<ItemEquipment> ItemsFixture::GiveEquipment(ItemID id, int tier, int level) {
    core::Ref<InventoryItem> item = profile->Items().Get(id)->BuildItem();
    auto* equipment = dynamic_cast<ItemEquipment*>(item.Get());
    EXPECT_NE(equipment, nullptr);
    equipment->ChangeTier(static_cast<ItemTier>(tier));
    equipment->SetLevel(level);
    Storage().AddItem(item, "test");
    return core::Ref<ItemEquipment>(equipment);
}

core::Ref<ItemBooster> ItemsFixture::GiveBooster(ItemID id) {
    core::Ref<InventoryItem> item = profile->Items().Get(id)->BuildItem();
    Storage().AddItem(item, "test");
    return core::Ref<ItemBooster>(dynamic_cast<ItemBooster*>(item.Get()));
}

void ItemsFixture::AllowUpgrades(int stars, int units) {
    profile->Consumables().AddStars(stars, "test");
    // Tops up the stacks that storage lists; a resource with no stack there gains nothing.
    for (const core::Ref<ItemResourse>& stack : Storage().Resources())
        stack->AddCount(units, "test");
    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
}

void ItemsFixture::TapOn(const Nimbra::UI::Element& e) {
    // The frame comes first because the tap position is computed from the element's current
    // layout.
    Frame();
    Tap(CentreOf(e));
    Run(0.3);
}

} // namespace items_test
