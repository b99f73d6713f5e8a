// Pictures of the jet firing each of its guns and drones, for a person to look at, not a
// check: set TARVOK_GUN_LOOK to a folder and the first level is flown with each fitted
// in turn, drawing frames once it has been firing a while.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "ui/gui/CameraGUI.h"

#include <algorithm>
#include <cstdlib>

namespace screens_test {
namespace {

using Tarvok::Progress::ItemID;
using Slot = Tarvok::Progress::FittingSlotID;

struct Gun {
    const char* name;
    ItemID id;
    Tarvok::Progress::FittingSlotID slot = Tarvok::Progress::FittingSlotID::MainGun;
};

class GunLook : public BattleFixture, public ::testing::WithParamInterface<Gun> {
protected:
    void SetUp() override {
        if (!DrawInto("TARVOK_GUN_LOOK")) GTEST_SKIP() << "set TARVOK_GUN_LOOK to draw the guns";
        BattleFixture::SetUp();
    }
};

TEST_P(GunLook, DrawsItFiring) {
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
    core::Ref<Tarvok::Progress::InventoryItem> item = state.Items().Get(GetParam().id)->BuildItem();
    state.Inventory().Storage().AddItem(item, "look");
    state.Inventory()
        .Fitting()
        .GetSlot(GetParam().slot)
        .SetEquipment(core::Ref<Tarvok::Progress::ItemEquipment>(
            dynamic_cast<Tarvok::Progress::ItemEquipment*>(item.Get())));
    PushBattle("company_1_01");
    ASSERT_TRUE(StartLevel());
    auto& back = *battle->LevelBack();
    // The jet fires while a finger is down.
    const core::Vec2 finger(Nimbra::UI::CameraGUI::width() * 0.5f, Nimbra::UI::CameraGUI::height() * 0.3f);
    PressGui(finger);
    game->StepUntil(
        [&] {
            back.Players()[0]->PlaneComponent->TurnOnImmortal(10.0f);
            return false;
        },
        // A bay launches its first drone one respawn time after the start.
        GetParam().slot == Slot::Drone_1 ? 16.0 : 6.0);
    // A pulse gun is dark between its pulses: a few frames apart catch it lit.
    for (int shot = 0; shot < 6; ++shot) {
        game->SavePng(look / (std::string(GetParam().name) + "-" + std::to_string(shot) + ".png"));
        game->StepFor(0.1);
    }
    ReleaseGui(finger);
}

INSTANTIATE_TEST_SUITE_P(
    Guns, GunLook,
    ::testing::Values(
        Gun{"machinegun", ItemID::WeaponMainMachinegun}, Gun{"flamethrower", ItemID::WeaponMainFlamethrower},
        Gun{"plasmagun", ItemID::WeaponMainPlasmaGun}, Gun{"gathling", ItemID::WeaponMainGathling},
        Gun{"shotgun", ItemID::WeaponMainShotgun}, Gun{"plazmawhip", ItemID::WeaponMainPlazmaWhip},
        Gun{"raycannon", ItemID::WeaponMainRayCannon}, Gun{"flexiblelaser", ItemID::WeaponMainFlexibleLaser},
        Gun{"pulselaser", ItemID::WeaponMainPulseLaser},
        Gun{"pulsepenetrationlaser", ItemID::WeaponMainPulsePenetrationLaser},
        Gun{"energigun", ItemID::WeaponSecondaryEnergiGun, Slot::SecondaryGun},
        Gun{"rocketlauncher", ItemID::WeaponSecondaryRocketlauncher, Slot::SecondaryGun},
        Gun{"drone.machinegun", ItemID::DroneBayMachinegun, Slot::Drone_1},
        Gun{"drone.bumblebee", ItemID::DronBayBambleeBee, Slot::Drone_1},
        Gun{"drone.moloh", ItemID::DronBayMoloh, Slot::Drone_1},
        Gun{"drone.avenger", ItemID::DronBayAvenger, Slot::Drone_1}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace
} // namespace screens_test
