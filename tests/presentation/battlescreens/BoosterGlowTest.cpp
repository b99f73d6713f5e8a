// The glow that marks an enemy carrying a booster lies under that enemy: in a flight
// through a level with booster carriers it never spreads over the screen.
#include "presentation/battlescreens/support/BattleFixture.h"
#include "presentation/battlescreens/support/ScreenBoxes.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "engine/scene/SceneObject.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battleview/destroy/DestroyProcessorViews.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "ui/gui/CameraGUI.h"

namespace screens_test {
namespace {

using Tarvok::Battle::FrontEnd::DestroyProcessor_SpawnBooster;

constexpr int32_t kStartTicks = 20260101;

class BoosterGlow : public BattleFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoosterGlow, EachGlowStaysAboutTheSizeOfItsCarrier) {
    // Which enemies carry a booster is drawn from the start ticks: fixed here, so that
    // every run of the flight meets the same carriers.
    auto record = StartRecord(GetParam());
    record->StartTicks = kStartTicks;
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(record);
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    ASSERT_TRUE(game->StepUntil([&] { return battle->Started(); }, 2.0));
    ASSERT_TRUE(StartLevel());
    auto& back = *battle->LevelBack();
    auto& front = *battle->LevelFront();
    back.Players()[0]->PlayerDest->SetMaxHP(10000000);
    const engine::Camera* camera = front.BattleCamera();
    ASSERT_NE(camera, nullptr);
    const float width = static_cast<float>(Nimbra::UI::CameraGUI::width());
    int seen = 0;
    float widest = 0.0f;
    game->StepUntil(
        [&] {
            for (const auto& entity : front.Entities()) {
                engine::SceneObject* root = entity->RootObject();
                if (!root || !root->ActiveInHierarchy()) continue;
                for (auto* booster : root->GetComponentsInChildren<DestroyProcessor_SpawnBooster>()) {
                    engine::SceneObject* glow = booster->Glow();
                    if (!glow || !glow->ActiveInHierarchy()) continue;
                    const ScreenBox box = MeshesOnScreen(*glow, *camera);
                    if (box.Empty() || box.bottom < 0.0f || box.top > Nimbra::UI::CameraGUI::height())
                        continue;
                    ++seen;
                    widest = std::max(widest, box.Width());
                }
            }
            return false;
        },
        160.0);
    EXPECT_GT(seen, 0) << "no booster carrier came into the picture in " << GetParam();
    EXPECT_LT(widest, width * 0.5f) << "a booster glow spread " << widest << " px over a screen of " << width;
}

// A coast, a snow and a night level, where the glow showed over three different grounds.
INSTANTIATE_TEST_SUITE_P(Levels, BoosterGlow,
                         ::testing::Values("company_1_02", "company_1_09", "company_1_10"));

} // namespace
} // namespace screens_test
