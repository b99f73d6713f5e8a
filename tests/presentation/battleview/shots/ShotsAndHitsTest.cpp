#include "presentation/battleview/ProbeViews.h"
#include "presentation/battleview/RecordingHost.h"
#include "presentation/battleview/ViewHarness.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/destroy/DestroyableEnemyViews.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/shots/FrontShotManager.h"
#include "presentation/battleview/shots/ShotView.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

TEST(ShotsAndHits, ShotsFlyOnThePlaneHitsReachTheTargetAndAKillIsAnnouncedOnce) {
    ViewContent content;
    DeclareProbes();
    RecordingHost host;
    ViewBattle battle("skirmish", &host);
    battle.StartRunning();
    FrontEnd::FrontShotManager& shots = battle.front->ShotManager();

    // Shots appear on the battle plane and keep to it.
    int onPlane = 0;
    auto checkShots = [&] {
        for (const auto& shot : shots.ActiveShots())
            if (engine::SceneObject* model = shot->ModelTransform(); model && !shot->Removed()) {
                EXPECT_FLOAT_EQ(model->Position().y, 100.0f);
                ++onPlane;
            }
    };

    // The enemy is hit to half health, shows a bar, and is destroyed by the next hit.
    FrontEnd::EntityView* enemy = battle.front->GetEntity(3);
    ASSERT_NE(enemy, nullptr);
    core::Weak<FrontEnd::ComponentView> destroyable = enemy->GetComponentView(1);
    ASSERT_TRUE(destroyable);
    core::Vec3 enemyAt{0.0f};
    ASSERT_TRUE(battle.RunUntil([&] {
        if (destroyable && destroyable->IsAlive()) enemyAt = destroyable->Owner().Position();
        checkShots();
        return !host.events.empty();
    }));
    EXPECT_GT(onPlane, 0);
    for (int i = 0; i < 30; ++i)
        battle.Frame(16);
    ASSERT_EQ(host.bars.size(), 1u);
    ASSERT_FALSE(host.bars[0]->values.empty());
    EXPECT_FLOAT_EQ(host.bars[0]->values[0], 32767.0f / 65535.0f);
    EXPECT_TRUE(host.bars[0]->closed);
    EXPECT_EQ(host.events, std::vector<std::string>{"EntityDestroyed"});
    // The entity's data flags go with it, for the achievements to sort by kind.
    EXPECT_EQ(host.destroyedFlags, std::vector<int32_t>{1073741826});
    EXPECT_TRUE(!destroyable || !destroyable->IsAlive());

    // Its score floats as voxel text five spreads above it, within one spread sideways.
    auto scores = engine::SceneManager::Get().FindComponents<ProbeScore>(true);
    ASSERT_EQ(scores.size(), 1u);
    ASSERT_EQ(scores[0]->shown.size(), 1u);
    EXPECT_GT(scores[0]->shown[0], 0);
    const core::Vec3 offset = scores[0]->Owner().Position() - enemyAt;
    EXPECT_NEAR(offset.y, 15.0f, 1e-3f);
    EXPECT_LE(std::abs(offset.x), 3.0f);
    EXPECT_LE(std::abs(offset.z), 3.0f);

    // Steady fire reuses the pooled shots once the pool has grown.
    for (int i = 0; i < 60; ++i)
        battle.Frame(16);
    const int made = battle.front->Instances().Instantiations();
    for (int i = 0; i < 120; ++i)
        battle.Frame(16);
    EXPECT_EQ(battle.front->Instances().Instantiations(), made);
    EXPECT_LT(shots.ActiveCount(), 64u); // the list is trimmed as shots go
}

} // namespace
} // namespace view_test
