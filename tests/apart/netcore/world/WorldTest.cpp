// The networked core's world without its cores: contacts by shape and category,
// object steps, death, weapons, shots, clips, the object data entry and the wire
// record of an object.
#include "apart/netcore/NetcoreFixture.h"
#include "apart/netcore/core/ShotsManager.h"
#include "apart/netcore/world/AnimationClip.h"
#include "apart/netcore/world/Bytes.h"
#include "apart/netcore/world/CollisionManager.h"
#include "apart/netcore/world/Components.h"
#include "apart/netcore/world/ObjectData.h"
#include "apart/netcore/world/ShotControllers.h"
#include "apart/netcore/world/ShotObject.h"
#include "framework/json/JsonFacade.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvok::Core::Battle;
using Server::CollisionManager;

// Builds a destroyable object with one collider, enough for the collision manager to work on. The
// caller has to keep the returned pointer, since nothing else owns the object.
std::shared_ptr<ABaseGameObject> Body(uint8_t category, core::Vec3 at, E2DColliderType type, float radius) {
    auto object = std::make_shared<DestroyableGameObject>();
    object->ObjectCategoryID = category;
    object->Position = at;
    auto collider = std::make_shared<Base2DCollider>();
    collider->ShapeType = type;
    collider->Radius = radius;
    // A plain pointer back to the object that holds the collider, so the collider must not be used
    // after that object is gone.
    collider->Owner = object.get();
    object->SetColliders({collider});
    return object;
}

// Compares by component with a small tolerance, because directions obtained by turning carry
// floating-point error.
void ExpectNear(core::Vec3 a, core::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

// Calls the pair check directly, so neither registration nor the category matrix plays a part.
TEST(CollisionTest, ShapesTouchByTheirTable) {
    using T = E2DColliderType;
    struct Case {
        T a;
        float ra;
        T b;
        float rb;
        // Where b stands; a is at the origin, so this is also the vector between them.
        core::Vec3 offset;
        bool touch;
    };
    // Two circles touch when the squared distance is at most the sum of the squared radii, so
    // radii 3 and 4 reach a distance of 5. A rectangle counts as its centre: at (1, 0, 1) it is
    // about 1.41 from a circle of radius 2 and touches, at a distance of 3 it does not.
    const Case cases[] = {
        {T::e2ct_circle, 3, T::e2ct_circle, 4, {6, 0, 0}, false}, // 36 > 9 + 16
        {T::e2ct_circle, 3, T::e2ct_circle, 4, {0, 0, 5}, true},  // 25 <= 25
        {T::e2ct_point, 0, T::e2ct_circle, 2, {2, 0, 0}, true},   // on the edge
        {T::e2ct_circle, 2, T::e2ct_rect, 0, {1, 0, 1}, true},    // rectangles have no size
        {T::e2ct_rect, 0, T::e2ct_circle, 2, {3, 0, 0}, false},
        {T::e2ct_point, 0, T::e2ct_point, 0, {0, 0, 0}, false},
        {T::e2ct_ray, 5, T::e2ct_circle, 5, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        auto a = Body(0, {0, 0, 0}, c.a, c.ra), b = Body(0, c.offset, c.b, c.rb);
        EXPECT_EQ(CollisionManager::CheckColliderPair(*a->GetProjections()[0], *b->GetProjections()[0]),
                  c.touch)
            << static_cast<int>(c.a) << " vs " << static_cast<int>(c.b) << " at " << c.offset.x << ","
            << c.offset.z;
    }
}

TEST(CollisionTest, OnlyEnabledCategoryPairsAreTestedInTheirOrder) {
    // The braces start all 64 cells as false, so the two set below are the only enabled pairs.
    std::array<std::array<bool, 8>, 8> matrix{};
    matrix[2][5] = true;
    matrix[5][7] = true;
    CollisionManager manager(matrix);
    auto two = Body(2, {0, 0, 0}, E2DColliderType::e2ct_circle, 1);
    auto five = Body(5, {0, 0, 0}, E2DColliderType::e2ct_circle, 1);
    auto seven = Body(7, {0, 0, 0}, E2DColliderType::e2ct_circle, 1);
    // Category 255 has no row in the eight by eight matrix. The object shares the others' place,
    // so it would show up in the contacts if it registered.
    auto transform = Body(255, {0, 0, 0}, E2DColliderType::e2ct_circle, 1);
    for (auto* o : {two.get(), five.get(), seven.get(), transform.get()})
        manager.RegisterColliders(*o);
    manager.CheckCollisions();
    ASSERT_EQ(manager.ActiveCollisions.size(), 1u)
        << "category 7 is never the second side; 255 never registers";
    // The first side belongs to the matrix row and the second to the column: [2][5] yields (two,
    // five), not the reverse.
    EXPECT_EQ(manager.ActiveCollisions[0], std::make_pair(two.get(), five.get()));
    manager.UnRegisterColliders(*five);
    // The list is rebuilt by the check. If contacts were only added, the old pair would still be
    // there.
    manager.CheckCollisions();
    EXPECT_TRUE(manager.ActiveCollisions.empty());
}

// Covers a state's turning, its stepping through activities, and the movement it gives to the
// object that owns it.
TEST(ObjectModelTest, StatesStepTurnAndMove) {
    BaseObjectState turning;
    turning.AngleSpeed = 90;
    turning.Speed = 0;
    turning.Activities.emplace_back();
    turning.UpdateState(1);
    ExpectNear(turning.Direction, {1, 0, 0});
    // The accumulated angle is now 180, applied to a direction that was already turned, so (1, 0,
    // 0) becomes (-1, 0, 0). Turning by another 90 would have given (0, 0, -1).
    turning.UpdateState(1);
    ExpectNear(turning.Direction, {-1, 0, 0}); // turned by the accumulated angle

    BaseObjectState two;
    two.Looped = false;
    for (int i = 0; i < 2; ++i) {
        two.Activities.emplace_back();
        two.Activities.back().Duration = 0.5f;
    }
    std::vector<int> indices;
    // Two activities of 0.5 s are stepped by 0.25 s. After the second update exactly 0.5 s have
    // passed and the index is still 0; it moves on at the third, once the duration is exceeded.
    for (int i = 0; i < 8; ++i) {
        two.UpdateState(0.25f);
        indices.push_back(two.currentActivityIndex);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(two.Finished);

    EmptyGameObject plain;
    BaseObjectState state;
    state.Speed = 2;
    state.AngleSpeed = 0;
    state.Activities.emplace_back();
    plain.States.push_back(state);
    plain.UpdateObject(0.5f);
    // Speed 2 for 0.5 s along the default direction +z gives a distance of 1.
    ExpectNear(plain.Position, {0, 0, 1});
    // An index equal to the count is one past the last child and yields null.
    EXPECT_EQ(plain.GetChild(plain.ChildCount()), nullptr);
}

TEST(ObjectModelTest, ADestroyableDiesOnTheSecondHitAndEveryOneAfter) {
    auto target = std::make_shared<DestroyableGameObject>();
    target->SetInitialHealth(10);
    int deaths = 0;
    // Runs again on hits after the first death, so a handler must cope with being called more than
    // once for the same object.
    target->DeadCallback = [&](ABaseGameObject&) { ++deaths; };
    SimpleShotObject shot;
    SShotPrefabData kind;
    kind.DamageValue = 6;
    shot.InitShot(kind);
    std::vector<int> seen;
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(target->CollisionResult(shot), EGameEventType::eget_objectHitted);
        seen.push_back(deaths);
    }
    // With 6 damage a hit, health goes 10, 4, -2, -8: the first hit is survived, and the second
    // and third each report a death.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    // The two sides of a contact answer differently: the target reports being hit, even when it
    // dies, and the shot reports its own end.
    EXPECT_EQ(shot.CollisionResult(*target), EGameEventType::eget_killShot);
}

TEST(ObjectModelTest, TheWireRecordKeepsPositionAndHeading) {
    EmptyGameObject object;
    // 513 is 2 * 256 + 1, so both bytes of the id matter and losing either changes the result.
    object.UniqueID = 513;
    object.ObjectCategoryID = 3;
    // These fractions are exact in binary, which lets the comparison below ask for equality.
    object.Position = {-12.5f, 7, 1234.25f};
    object.Angle(-90);
    const auto record = object.GetObjectAsBuffer();
    EmptyGameObject copy;
    copy.SetObjectFromBuffer(record.data());
    EXPECT_EQ(copy.UniqueID, 513);
    EXPECT_EQ(copy.ObjectCategoryID, 3);
    EXPECT_EQ(copy.Position, core::Vec3(-12.5f, 0, 1234.25f)) << "height does not travel";
    // The heading comes back in the positive range, so -90 is read as 270.
    EXPECT_NEAR(copy.Angle(), 270, 1e-3);
    // Checked on the writing side's object with the same copy, whose x was -12.5 until now, so the
    // 0 must come from the record.
    object.Position.x = std::numeric_limits<float>::infinity();
    copy.SetObjectFromBuffer(object.GetObjectAsBuffer().data());
    EXPECT_EQ(copy.Position.x, 0) << "a non-finite value travels as 0";
}

// Reload and aim share the same Update calls, so the elapsed time counts toward both: the numbers
// below follow from two updates of 0.25 s, then four of 1 s.
TEST(WeaponTest, ReloadsAndTurnsTheMountTowardItsTargetWithinTheLimit) {
    EmptyGameObject owner;
    auto weapon = std::make_shared<WeaponComponent>();
    owner.AddComponent(weapon);
    weapon->SecondsBetweenShots = 0.5f;
    weapon->StartShotPosition = {0, 0, 1};
    weapon->RotationPerSecond = 30;
    int shots = 0;
    // Counts the shots and returns none. The reload starts all the same, as the refused second
    // Action shows.
    weapon->CreateShotCallback = [&](int&, core::Vec3, float, WeaponComponent&) {
        ++shots;
        return std::shared_ptr<ABaseGameObject>();
    };
    auto target = std::make_shared<EmptyGameObject>();
    target->Position = {10, 0, 0};
    target->Active(true);
    weapon->FindTargetCallback = [&](ABaseGameObject&, uint8_t) { return target; };

    weapon->Action(0);
    weapon->Update(0.25f);
    weapon->Action(0);
    EXPECT_EQ(shots, 1) << "0.25 s of reload left";
    // Completes 0.25 + 0.25 = 0.5 s, the full reload time.
    weapon->Update(0.25f);
    weapon->Action(0);
    EXPECT_EQ(shots, 2);
    EXPECT_NEAR(weapon->currentAngle, 15, 1e-4) << "two updates of 0.25 s at 30 per second, toward +x";
    EXPECT_GT(weapon->StartShotPosition.x, 0);

    target->Position = {-10, 0, 0};
    // At up to 30 a second the angle goes 15, -15, -45, -75 and then -90. The last step needs just
    // 15, so the mount stops on the target and does not swing past it.
    for (int i = 0; i < 4; ++i)
        weapon->Update(1);
    EXPECT_NEAR(weapon->currentAngle, -90, 1e-3) << "turns back at the same limit and stops on the target";
    // The muzzle offset turns with the mount, so (0, 0, 1) at angle 0 has become (-1, 0, 0).
    ExpectNear(weapon->StartShotPosition, {-1, 0, 0});
    EXPECT_NEAR(owner.Angle(), -90, 1e-3);

    target->Active(false);
    // Without a callback no new target can be found in the same update. The test still holds the
    // old one, so an empty Target means it was dropped and not that it expired.
    weapon->FindTargetCallback = nullptr;
    weapon->Update(1);
    EXPECT_EQ(weapon->Target.lock(), nullptr) << "a target out of play is dropped";
}

TEST(ShotTest, ShotsFlyExplodeAndStartCleanWhenRecycled) {
    SimpleShotObject shot;
    SShotPrefabData kind;
    kind.LinearSpeed = 10;
    shot.InitShot(kind);
    shot.Angle(90);
    // The vector's length is the LinearSpeed of 10 that InitShot took from the kind.
    ExpectNear(shot.ShotData.Speed, {0, -10, 0});
    BulletShotController bullet;
    bullet.UpdateShot(shot, 0.1f);
    EXPECT_FLOAT_EQ(shot.ActiveState().Speed, 10);

    // Stands in for the shots manager and counts how often a controller ends a shot.
    struct Ends : IServerShots {
        void DeactivateShot(SimpleShotObject&) override { ++ended; }
        std::shared_ptr<ABaseGameObject> FindTargetFor(ABaseGameObject&, uint8_t) override { return nullptr; }
        void ReportMoved(ABaseGameObject&) override {}
        int ended = 0;
    } manager;
    ExplosionShotController explosion;
    explosion.ShotManager(&manager);
    kind.TimeToLive = 0.75f;
    // Initialising again hands the shot its new lifetime; changing kind alone does not reach it.
    shot.InitShot(kind);
    for (int step = 1; step <= 3; ++step) {
        explosion.UpdateShot(shot, 0.25f);
        // Steps of 0.25 add up to exactly 0.75 on the third, so reaching the lifetime is enough to
        // end the shot.
        EXPECT_EQ(manager.ended, step == 3 ? 1 : 0) << step;
    }
    shot.ShotData.Target = std::make_shared<EmptyGameObject>();
    shot.InitShot(kind);
    // The timer had run to 0.75. A recycled shot that kept it would end on its first update.
    EXPECT_EQ(shot.ShotData.LifeTimer, 0);
    EXPECT_EQ(shot.ShotData.Target.lock(), nullptr);
}

TEST(ShotTest, TheServerManagerNumbersEachSideAndReturnsShotsToTheirPool) {
    // Static configuration, set before the manager that uses it is built. The two shots are shared
    // by both sides.
    Tarvok::Core::Battle::ServerConfig::ShotsPoolSize = 2;
    // Declared before the manager, which works on both lists and physics, so they outlive it.
    CategoryLists lists;
    CollisionManager physics({});
    Server::ShotsManager shots(lists, physics);
    std::vector<std::pair<EGameEventType, uint16_t>> events;
    shots.EventCallback = [&](EGameEventType type, uint16_t, uint16_t id) { events.emplace_back(type, id); };
    shots.AddShotPrefab(Nimbra::DataProcess::Json::Parse(R"({"PrefabID":1,"CategoryID":0,"ShotSpeed":1})"));
    shots.AddShotPrefab(Nimbra::DataProcess::Json::Parse(R"({"PrefabID":2,"CategoryID":6,"ShotSpeed":1})"));
    // Repeats PrefabID 1 under category 1, and the first definition stands. Had this one replaced
    // it, the player's shot would join list 1 as well and the size check below would find 2.
    shots.AddShotPrefab(Nimbra::DataProcess::Json::Parse(R"({"PrefabID":1,"CategoryID":1})"));
    EmptyGameObject owner;
    WeaponComponent player, other;
    player.ShotConfigID = 1;
    other.ShotConfigID = 2;
    player.Owner = other.Owner = &owner;
    // Filled in by ActivateShot. It starts at -1 so that a 0 must have been written.
    int id = -1;
    auto first = shots.ActivateShot(id, {}, 0, player);
    EXPECT_EQ(id, 0);
    // Takes the last of the two pooled shots, so the next request has to be refused.
    auto second = shots.ActivateShot(id, {}, 0, other);
    EXPECT_EQ(id, 0) << "enemy shots count on their own";
    EXPECT_EQ(lists[1].size(), 1u) << "a kind of neither shot category counts as the enemies'";
    EXPECT_EQ(shots.ActivateShot(id, {}, 0, player), nullptr) << "the pool is empty: refused";
    shots.DeactivateShot(static_cast<SimpleShotObject&>(*second));
    EXPECT_TRUE(lists[1].empty()) << "leaves the list it joined, though its category is 6";
    // One of the two is back, while the player's shot is still out.
    EXPECT_EQ(shots.WaitingCount(), 1u);
    // The event carries the number the shot had on its own side, 0, and not a count over both
    // sides.
    EXPECT_EQ(events.back(), std::make_pair(EGameEventType::eget_killShot, uint16_t{0}));
}

class ClipTest : public netcore_test::NetcoreFixture {};

TEST_F(ClipTest, AClipPlaysItsKeyFramesAndReportsCountsThatDisagree) {
    std::string frames;
    // Frame i has x = i, so the x that is read back tells which frame was chosen.
    for (int i = 0; i < 30; ++i)
        frames +=
            std::string(i ? "," : "") + R"({"Position":{"x":)" + std::to_string(i) +
            R"(,"y":0,"z":0},"Colliders":[{"ColliderID":1,"Position":{"x":1,"z":2},"CircleRadius":3}],"CollidersCount":1})";
    Write(data / "clip.json",
          R"({"AnimationFile":"roll","FrameRate":30,"KeyframesCount":30,"Keyframes":[)" + frames + "]}");
    TarvokAnimationClip clip;
    ASSERT_TRUE(clip.LoadFromFile((data / "clip.json").string()));
    // 30 frames at 30 a second last one second.
    EXPECT_FLOAT_EQ(clip.Length(), 1);
    EXPECT_EQ(clip.MaxFrameIndex(), 29);
    // 0.5 s times 30 frames a second selects frame 15.
    clip.CurrentTime = 0.5f;
    EXPECT_EQ(clip.ActiveKeyFrame().Position.x, 15);
    clip.CurrentTime = 1.0f;
    EXPECT_EQ(clip.ActiveKeyFrame().Position.x, 0) << "past the end: an all-zero frame";

    // Declares ten key frames and holds one.
    Write(data / "bad.json", R"({"FrameRate":10,"KeyframesCount":10,"Keyframes":[{"Position":{"x":1}}]})");
    {
        // The inner block limits the expected log message to this load, so the later loads are not
        // covered by it.
        testing_support::ExpectLog expected(core::LogLevel::Error,
                                            "Number of keyframes doesn't equals the fact");
        // The mismatch is logged but the load still succeeds, and the count that follows is the
        // real one, not the declared 10.
        EXPECT_TRUE(clip.LoadFromFile((data / "bad.json").string()));
    }
    EXPECT_EQ(clip.KeysCount(), 1);
    Write(data / "empty.json", "");
    EXPECT_FALSE(clip.LoadFromFile((data / "empty.json").string()));
    EXPECT_EQ(clip.KeysCount(), 1) << "an empty file changes nothing";
    // A missing file throws, while an empty one merely returns false, so callers have two failures
    // to tell apart.
    EXPECT_THROW(clip.LoadFromFile((data / "missing.json").string()), std::runtime_error);

    AnimationState state;
    auto shared = std::make_shared<TarvokAnimationClip>(clip);
    state.SetNewClip(shared);
    // Choosing the clip that is already set turns the playing direction round; a third call turns
    // it back.
    state.SetNewClip(shared);
    EXPECT_TRUE(state.RevertPlaying);
    state.SetNewClip(shared);
    EXPECT_FALSE(state.RevertPlaying);
    EXPECT_EQ(state.AnimationStep, 0);
}

TEST_F(ClipTest, TheAnimatorPlaysItsOwnersClipForwardThenBack) {
    std::string frames;
    for (int i = 0; i < 30; ++i)
        frames += std::string(i ? "," : "") + R"({"Position":{"x":0,"y":0,"z":0},"CollidersCount":0})";
    Write(data / "clip.json",
          R"({"AnimationFile":"roll","FrameRate":30,"KeyframesCount":30,"Keyframes":[)" + frames + "]}");
    auto clip = std::make_shared<TarvokAnimationClip>();
    ASSERT_TRUE(clip->LoadFromFile((data / "clip.json").string()));
    clip->SceneClipName = "roll";
    EmptyGameObject owner;
    // Action selects by position in this list: 1 is the loaded clip, 0 an empty one.
    owner.animations = {std::make_shared<TarvokAnimationClip>(), clip};
    AnimatorComponent animator;
    animator.Owner = &owner;
    animator.Update(0.5f);
    EXPECT_FALSE(owner.animationState.clip) << "nothing plays before a clip is chosen";

    animator.Action(1);
    ASSERT_EQ(owner.animationState.clip, clip);
    // 0.5 s at 30 frames a second is step 15.
    animator.Update(0.5f);
    EXPECT_EQ(owner.animationState.AnimationStep, 15);
    // The total of 1.5 s would be step 45, beyond the last index of 29.
    animator.Update(1.0f);
    EXPECT_EQ(owner.animationState.AnimationStep, 29) << "held at the last frame";
    // The same clip again, so the direction is reversed and play continues from the held frame,
    // not from the start.
    animator.Action(1);
    EXPECT_TRUE(owner.animationState.RevertPlaying);
    // 0.1 s is 3 frames, counted down from 29 to 26.
    animator.Update(0.1f);
    EXPECT_EQ(owner.animationState.AnimationStep, 26) << "back from the end";
    // The list has two clips, so index 5 selects nothing and leaves the state alone.
    animator.Action(5);
    EXPECT_EQ(owner.animationState.AnimationStep, 26) << "no such clip";
}

// Numbers and booleans appear both as JSON values and as strings, and a shape type both by name
// and by number; the reader must accept either form.
TEST(ObjectDataTest, TheDataEntryReadsItsMarkedEntriesAndScalesThePath) {
    const core::Json entry = Nimbra::DataProcess::Json::Parse(R"j({
      "PrefabID": "7", "PrefabDescription": "d", "ObjectCategoryID": 3, "RegularUpdated": "true", "ScenePrefabID": 4,
      "Colliders": {"Collider_0": {"ShapeType": "e2ct_rect", "Shape": ["(1, 2)"], "Center": "(0, 0)", "Radius": 0},
                    "Note": {}, "Collider_1": {"ShapeType": 2, "Shape": [], "Center": "(0, 1)", "Radius": "1.5"}},
      "States": {"State_0": {"StateName": "Go", "StateID": 1, "Looped": 1, "Direction": "(0, 0, 1)",
        "Activitities": {"Activity_0": {"DefaultAnimation": "", "Looped": false, "Duration": 2, "TraectoryScale": 2,
                                        "Traectory": "0:2:0:0;1:4:0:0;"}}}},
      "Animations": {"AnimationClip_0": "a"}})j");
    Tarvok::Core::Baking::ObjectDataSerialized data;
    ASSERT_TRUE(data.Deserialize(entry));
    EXPECT_EQ(data.PrefabID, 7);
    EXPECT_TRUE(data.RegularUpdated);
    // "Note" lacks the Collider_ mark and is skipped, so two of the three entries remain.
    ASSERT_EQ(data.Colliders.size(), 2u);
    EXPECT_EQ(data.Colliders[0].ShapeType, data.Colliders[1].ShapeType);
    EXPECT_FLOAT_EQ(data.Colliders[1].Radius, 1.5f);
    // Each spline key starts with time and value, and the values are divided by the scale of 2 on
    // reading: 2 and 4 become 1 and 2.
    const auto& keys = data.States.at(0).Activities.at(0).Path.curve.Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].value, 1);
    EXPECT_EQ(keys[1].value, 2);
    EXPECT_EQ(data.Animations, std::vector<std::string>{"a"});

    // Works on a clone, so entry itself stays complete.
    core::Json broken = entry.Clone();
    broken.Erase("States");
    EXPECT_THROW(data.Deserialize(broken), std::invalid_argument);
    // An entry that is entirely empty returns false, while one that merely lacks a section throws.
    EXPECT_FALSE(data.Deserialize(core::Json::NewObject()));
}

// Packet numbers are 16 bits wide and start over after 65535, so a plain greater-than would fail
// at the wrap.
TEST(WireTest, SerialNumbersCompareAcrossTheWrap) {
    EXPECT_TRUE(Bytes::SerialAfter(1, 0));
    EXPECT_TRUE(Bytes::SerialAfter(0, 65535));
    // From 65530, the number 3 lies 9 steps ahead: 6 to reach 0 and 3 more.
    EXPECT_TRUE(Bytes::SerialAfter(3, 65530));
    EXPECT_FALSE(Bytes::SerialAfter(65530, 3));
    // A number does not come after itself, so a repeat is not taken as newer.
    EXPECT_FALSE(Bytes::SerialAfter(7, 7));
    GameEvent e;
    // 65541 does not fit in 16 bits, and its low half is 5.
    e.EventID = 65536 + 5;
    e.EventType = EGameEventType::eget_killShot;
    e.ObjectID = 11;
    // 300 is above 255, so it survives only if both of its bytes travel.
    e.CreateID = 300;
    GameEvent back;
    back.SetEventFromBuffer(e.GetEventAsBuffer().data());
    EXPECT_EQ(back.EventID, 5) << "only the low 16 bits travel";
    EXPECT_EQ(back.CreateID, 300);
}

} // namespace

#include "apart/netcore/world/SceneObjectDescription.h"

namespace {

using namespace Tarvok::Core::Baking;

// First checks how an exported placement names and numbers its children, then feeds the exported
// spline into an object data entry and reads it back.
TEST(ExportTest, PlacementsNumberTheirChildrenInOrderAndKeepTheTrajectory) {
    // A child with a description of its own, which makes it a numbered placement in the export.
    auto described = [](uint16_t prefab) {
        auto node = std::make_shared<SceneTransform>();
        node->Description = std::make_shared<SceneObjectDescription>();
        node->Description->Config.PrefabID = prefab;
        return node;
    };
    SceneTransform root;
    root.LocalPosition = {1, 0, 2};
    root.Description = std::make_shared<SceneObjectDescription>();
    // Refers to the description owned by root, so root must outlive it.
    SceneObjectDescription& top = *root.Description;
    top.Traectory.scale = 2;
    // Each key is time, value and two more numbers. With a scale of 2, the values 1 and 2 are
    // exported as 2 and 4.
    top.Traectory.curve = core::AnimationCurve({{0, 1, 0, 0}, {1, 2, 0, 0}});
    // Has no description itself but contains a described child, so the export has to go through
    // it.
    auto plain = std::make_shared<SceneTransform>();
    plain->Children.push_back(described(9));
    top.ChildObjects = {described(7), described(8), plain};

    // The running number, passed by reference so that it carries on through nested children.
    int last = 0;
    const core::Json record = top.SerializeObjectDescription(root, last);
    std::vector<std::string> keys;
    for (const auto& m : record.Get("Childs").Members())
        keys.push_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "Transform_3"}));
    // The plain transform uses up 3 as part of its name, so the child inside it gets 4.
    EXPECT_TRUE(record.Get("Childs").Get("Transform_3").Get("Childs").Has("4"));
    EXPECT_EQ(record.Get("Position").AsString(), "(1, 0, 2)");

    // The spline holds the scaled values; reading the entry divides them back.
    const core::Json entry = Nimbra::DataProcess::Json::Parse(
        R"j({"PrefabID":1,"PrefabDescription":"","ObjectCategoryID":3,"RegularUpdated":true,"ScenePrefabID":1,
        "Colliders":{},"Animations":{},"States":{"State_0":{"StateName":"s","StateID":0,"Looped":true,
        "Direction":"(0, 0, 1)","Activitities":{"Activity_0":{"DefaultAnimation":"","Looped":true,"Duration":1,
        "TraectoryScale":2,"Traectory":")j" +
        std::string(record.Get("Traectory").AsString()) + R"j("}}}}})j");
    ObjectDataSerialized data;
    ASSERT_TRUE(data.Deserialize(entry));
    // Holds because the entry's TraectoryScale equals the scale used for the export; 2 and 4 halve
    // exactly, so the curves can be compared for equality.
    EXPECT_EQ(data.States[0].Activities[0].Path.curve, top.Traectory.curve);
}

} // namespace
