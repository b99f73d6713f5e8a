/*
 * Checks ray casts, plane steering and the enemy-and-bullet battle by running real scene frames on
 * small hand-built scenes. Time comes from a small stepper that feeds the shared scene manager a
 * chosen frame length, so a test decides how many frames pass before it looks at the result. The
 * battle tests build a vertical line of camera, bullet and enemy, fire by placing a bullet, and
 * then step the frames in which the hit is worked out. The scene manager and the key source are
 * reached globally, so a test must put back the key source it replaces.
 */
#include "apart/prototype/PrototypeBattle.h"
#include "core/math/Ray.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvok::Battle::Prototype;
using engine::SceneObject;

// The clock and frame number start again for each instance, while the scene manager it drives is
// shared by the whole program. The number is raised before use, so the first frame is 1.
struct Frames {
    double now = 0.0;
    uint64_t frame = 0;
    void Step(float seconds = 0.02f, int count = 1) {
        for (int i = 0; i < count; ++i) {
            now += seconds;
            engine::SceneManager::Get().RunFrame({seconds, now, ++frame});
        }
    }
};

TEST(PhysicsTest, RaysHitTheNearestColliderOnTheirLayers) {
    Frames frames;
    auto near = SceneObject::Create("near");
    near->SetPosition({0.0f, 0.0f, 10.0f});
    near->AddComponent<engine::SphereCollider>().radius = 1.0f;
    auto far = SceneObject::Create("far");
    far->SetPosition({0.0f, 0.0f, 20.0f});
    // The box is centred at z 20 and scaled by 2, and the expected distance of 19 puts its near
    // face one unit before the centre. The sphere's near side is likewise at 10 - 1 = 9.
    far->SetLocalScale(core::Vec3(2.0f));
    far->AddComponent<engine::BoxCollider>();
    far->SetLayer(15);
    frames.Step();

    const core::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    auto hit = engine::Physics::Raycast(ray, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, near.Get());
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);

    // The mask holds layer 15 alone, so the ray passes through the nearer sphere and reports the
    // box. With a reach of 18 the same ray ends one unit short of the box.
    hit = engine::Physics::Raycast(ray, 100.0f, engine::Physics::LayerMask(15));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, far.Get());
    EXPECT_NEAR(hit->distance, 19.0f, 1e-4f);
    EXPECT_FALSE(engine::Physics::Raycast(ray, 18.0f, engine::Physics::LayerMask(15)));

    // No frame runs between the deactivation and the next cast, so the query itself must leave out
    // inactive objects at once.
    near->SetActive(false);
    hit = engine::Physics::Raycast(ray, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, far.Get());
    EXPECT_FALSE(engine::Physics::Raycast(core::Ray({5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 100.0f));
}

TEST(PrototypeBattleTest, ThePlaneStopsAtItsBound) {
    Frames frames;
    // The Right key counts as held through all 40 steps, 4 s in total, which is long enough to
    // reach the bound. There the x velocity must drop to zero rather than keep pushing.
    SetKeySource([](engine::Key key) { return key == engine::Key::Right; });
    auto plane = SceneObject::Create("plane");
    auto& controller = plane->AddComponent<PlaneController>();
    frames.Step(0.1f, 40);
    EXPECT_FLOAT_EQ(plane->Position().x, 69.99f);
    EXPECT_FLOAT_EQ(controller.Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(plane->Position().z, 0.0f);
    SetKeySource(nullptr);
    frames.Step(0.1f, 40);
    EXPECT_FLOAT_EQ(controller.Velocity().x, 0.0f);
}

// A camera above the world plane looking down, the managers, and an enemy with five
// hit points under the line of fire.
struct Battlefield {
    // Members are initialised in declaration order, and live and wreck take the enemy as an
    // argument, so the enemy must stay declared above them.
    Frames frames;
    core::Ref<SceneObject> camera = SceneObject::Create("camera");
    core::Ref<SceneObject> managers = SceneObject::Create("managers");
    core::Ref<SceneObject> enemy = SceneObject::Create("enemy");
    core::Ref<SceneObject> live = SceneObject::Create("live", enemy.Get());
    core::Ref<SceneObject> wreck = SceneObject::Create("wreck", enemy.Get());
    // Not an owning pointer: it is valid only while the enemy object lives.
    EnemyCollider* collider = nullptr;

    Battlefield() {
        camera->SetPosition({0.0f, 200.0f, 0.0f});
        managers->AddComponent<BulletsManager>().ViewCamera = &camera->AddComponent<engine::Camera>();
        enemy->SetPosition({0.0f, 50.0f, 0.0f});
        enemy->AddComponent<engine::SphereCollider>().radius = 5.0f;
        collider = &enemy->AddComponent<EnemyCollider>();
        collider->Live = live.Get();
        collider->Destroyed = wreck.Get();
        enemy->AddComponent<CoinsSpawner>();
        auto coin = SceneObject::CreateDetached("coin");
        coin->AddComponent<Coin>();
        auto& coins = managers->AddComponent<CoinsManager>();
        coins._coinPrefab = core::Make<engine::Template>(coin);
        coins.Plane = camera.Get();
    }

    // A player bullet standing on the world plane right above the enemy.
    void Shoot() {
        // With a speed of 0 the bullet stays at y 100.3, while the enemy's sphere reaches up to 50
        // + 5 = 55. The two never touch, so a hit has to come from the line that runs from the
        // camera at y 200 through the bullet.
        auto bullet = SceneObject::Create("bullet");
        bullet->SetPosition({0.0f, 100.3f, 0.0f});
        bullet->AddComponent<PlayerBullet>().Speed = 0.0f;
    }
};

TEST(PrototypeBattleTest, AnEnemyGoesOnTheFifthHitAndDropsCoins) {
    Battlefield field;
    field.frames.Step();
    EXPECT_EQ(field.enemy->Layer(), EnemyCollider::ENEMY_COLLIDER_LAYER);
    EXPECT_TRUE(field.live->ActiveSelf());
    EXPECT_FALSE(field.wreck->ActiveSelf());
    // Two frames run per shot but one hit point goes, so a bullet must not count twice. The points
    // read 4, 3, 2 and 1.
    for (int shot = 1; shot <= 4; ++shot) {
        field.Shoot();
        field.frames.Step(0.02f, 2);
        EXPECT_EQ(field.collider->CurrentHP(), 5 - shot);
    }
    EXPECT_TRUE(field.enemy->IsAlive());
    // The weak handle is taken before the test drops its own references, which would otherwise
    // keep the enemy and its children in memory after the last hit. Dead is asked first below, so
    // Get is not followed on an object that is gone.
    core::Weak<SceneObject> enemy = field.enemy.Get();
    field.enemy = nullptr;
    field.live = nullptr;
    field.wreck = nullptr;
    field.Shoot();
    field.frames.Step(0.02f, 2);
    EXPECT_TRUE(enemy.Dead() || !enemy.Get()->IsAlive());
    EXPECT_NE(engine::SceneManager::Get().ActiveScene().Find("coin"), nullptr);
}

TEST(PrototypeBattleTest, BulletsPassOverObjectsOnOtherLayers) {
    Battlefield field;
    field.frames.Step();
    // The layer is changed after the first frame, by whose end the collider's own layer is in
    // place.
    field.enemy->SetLayer(3);
    field.Shoot();
    field.frames.Step(0.02f, 3);
    EXPECT_EQ(field.collider->CurrentHP(), 5);
}

} // namespace
