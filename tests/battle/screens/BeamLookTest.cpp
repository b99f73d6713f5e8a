// Pictures of the jet firing each beam weapon, for a person to look at, not a check:
// set TARVOK_BEAM_LOOK to a folder and the first level is flown with each beam gun
// fitted in turn (the machine gun beside them), drawing frames once it has been firing a while.
#include "support/BattleFixture.h"

#include "battle/simulation/backend/LevelBackend.h"
#include "battle/simulation/player/PlayerDataBack.h"
#include "battle/simulation/player/PlayerPlane.h"
#include "progress/items/Inventory.h"
#include "progress/items/ItemEquipment.h"
#include "progress/items/ItemID.h"
#include "progress/items/ItemRegistry.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "ui/gui/CameraGUI.h"

#include <cstdlib>

namespace screens_test {
namespace {

using Tarvok::Progress::ItemID;

struct Beam {
    const char* name;
    ItemID id;
};

class BeamLook : public BattleFixture, public ::testing::WithParamInterface<Beam> {
protected:
    void SetUp() override {
        if (!DrawInto("TARVOK_BEAM_LOOK")) GTEST_SKIP() << "set TARVOK_BEAM_LOOK to draw the beam guns";
        BattleFixture::SetUp();
    }
};

TEST_P(BeamLook, DrawsTheBeamInFlight) {
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
    core::Ref<Tarvok::Progress::InventoryItem> item = state.Items().Get(GetParam().id)->BuildItem();
    state.Inventory().Storage().AddItem(item, "look");
    state.Inventory().Fitting().MainWeapon().SetEquipment(core::Ref<Tarvok::Progress::ItemEquipment>(
        dynamic_cast<Tarvok::Progress::ItemEquipment*>(item.Get())));
    PushBattle("company_1_01");
    ASSERT_TRUE(StartLevel());
    auto& back = *battle->LevelBack();
    // The jet fires while a finger is down.
    const core::Vec2 finger(Nimbra::UI::CameraGUI::width() * 0.5f, Nimbra::UI::CameraGUI::height() * 0.3f);
    PressGui(finger);
    StepUntil(
        [&] {
            back.Players()[0]->PlaneComponent->TurnOnImmortal(10.0f);
            return false;
        },
        6.0);
    // A pulse gun is dark between its pulses: a few frames apart catch it lit.
    for (int shot = 0; shot < 6; ++shot) {
        game->SavePng(out / (std::string(GetParam().name) + "-" + std::to_string(shot) + ".png"));
        game->StepFor(0.1);
    }
    ReleaseGui(finger);
}

INSTANTIATE_TEST_SUITE_P(Guns, BeamLook,
                         ::testing::Values(Beam{"machinegun", ItemID::WeaponMainMachinegun},
                                           Beam{"flamethrower", ItemID::WeaponMainFlamethrower},
                                           Beam{"plasmagun", ItemID::WeaponMainPlasmaGun},
                                           Beam{"gathling", ItemID::WeaponMainGathling},
                                           Beam{"shotgun", ItemID::WeaponMainShotgun},
                                           Beam{"plazmawhip", ItemID::WeaponMainPlazmaWhip},
                                           Beam{"raycannon", ItemID::WeaponMainRayCannon},
                                           Beam{"flexiblelaser", ItemID::WeaponMainFlexibleLaser},
                                           Beam{"pulselaser", ItemID::WeaponMainPulseLaser},
                                           Beam{"pulsepenetrationlaser",
                                                ItemID::WeaponMainPulsePenetrationLaser}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens_test
