/*
 * Tests the pieces of the battle's front end, most of them alone on hand-built scene objects:
 * emitters, shots, destroyables, sprite sheets and debris. The Scripted fixture instead runs a
 * LevelFrontEnd over a ScriptedConnection: a test pushes records into the lists, calls Update, and
 * looks at the views and at what RecordingHost noted. Scene time moves through the free function
 * Step, and the expected scales and flashes are worked out from the seconds given to it.
 */
#include "presentation/battleview/ProbeViews.h"
#include "presentation/battleview/RecordingHost.h"
#include "presentation/battleview/ScriptedConnection.h"
#include "presentation/battleview/ViewHarness.h"

#include "core/Object.h"
#include "core/json/JsonReader.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/debris/DebrisFallEffect.h"
#include "presentation/battleview/destroy/DestroyProcesorConfig.h"
#include "presentation/battleview/destroy/DestroyProcessorViews.h"
#include "presentation/battleview/destroy/DestroyablePlayerViews.h"
#include "presentation/battleview/effects/BulletDestroyEffect.h"
#include "presentation/battleview/effects/SoundLevelEqualizer.h"
#include "presentation/battleview/emitters/EmitterKinds.h"
#include "presentation/battleview/emitters/RetallEffect.h"
#include "presentation/battleview/pickups/FrontPickupManager.h"
#include "presentation/battleview/pickups/PickupKinds.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/shots/FrontShotManager.h"
#include "presentation/battleview/shots/ShotDescripter.h"
#include "presentation/battleview/shots/ShotMaterialManager.h"
#include "presentation/battleview/shots/ShotView.h"
#include "presentation/battleview/shots/SpriteShotAnimator.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Runs a scene frame of the given length and lets go of removed objects. Time and frame number are
// static and carry on from test to test, so a test may count on the time that passes but not on
// its value.
void Step(float seconds = 0.016f) {
    static double now = 0.0;
    static uint64_t frame = 0;
    now += seconds;
    engine::SceneManager::Get().RunFrame({seconds, now, ++frame});
    core::ReleaseRemoved();
}

// The emission color starts at 0 0 0 0, which the flash test later finds unchanged on the shared
// material. The name matters too: the flashing copy of hull is expected to be called HL_hull.
core::Ref<engine::Material> EmissiveMaterial() {
    std::string error;
    auto shader =
        engine::Shader::FromText("Test/Emissive",
                                 "@property _EmissionConstant color 0 0 0 0\n@vertex\nvoid main() {}\n"
                                 "@fragment\nvoid main() {}\n",
                                 {}, error);
    return core::Make<engine::Material>(shader, "hull");
}

// A front end over a hand-written bundle, with the level's one probe entity.
class Scripted : public testing::Test {
protected:
    ViewContent content;
    ScriptedConnection connection;
    RecordingHost host;
    std::unique_ptr<Core::StartLevelData> start;
    core::Ref<LevelFrontEnd> front;
    // Number of the last bundle. It is raised before each front-end update, so the first snapshot
    // has frame 1 and no two have the same.
    int32_t frame = 0;

    // The level config lists no entities and there are no players, so what appears comes from the
    // records a test pushes. The front end is started here and ready for the first Update.
    void SetUp() override {
        DeclareProbes();
        start = std::make_unique<Core::StartLevelData>("scripted", "music", Tarvok::Model::Difficulty::Normal,
                                                       0, std::vector<Core::PlayerDefinition_New>{});
        start->SetConfig(core::ParseJson(R"({"head":{}, "entities":[]})"));
        front = LevelFrontEnd::Create(*start, connection, &host);
        front->Start();
    }
    // Runs before the members are destroyed, so the front end is removed while the connection,
    // host and content it works with still exist.
    void TearDown() override { front->Remove(); }
    // One front-end update at the next frame and time, then the scene's frame.
    void Update(float seconds = 0.016f) {
        connection.data.Snapshot.Frame = ++frame;
        connection.data.Snapshot.Time += seconds;
        // The front end takes in the records before the scene's frame, so that frame already runs
        // with the new state.
        front->Update();
        Step(seconds);
    }
};

TEST(Emitters, BarrelsSitOnTheirGridOrArc) {
    LinearArrayShotEmitterView grid;
    grid._width = 3;
    grid._stepX = 2.0f;
    grid._stepY = 5.0f;
    grid._offset = {1, 0, 0};
    // Barrel 4 of a grid 3 wide stands in column 1, row 1: x = 1 + 1 * 2 = 3 and y = 1 * 5 = 5.
    EXPECT_EQ(grid.GetBarrelPosition(4), core::Vec3(3, 5, 0));
    grid._width = 0;
    // Without a width there is a single row, and no division by 0: barrel 4 is at x = 1 + 4 * 2 =
    // 9.
    EXPECT_EQ(grid.GetBarrelPosition(4), core::Vec3(9, 0, 0));

    SprayShotEmitter spray;
    spray._ark = 30.0f;
    spray._shotNumber = 4;
    for (int b = 0; b < 4; ++b) {
        const core::Vec3 p = spray.GetBarrelPosition(static_cast<uint8_t>(b));
        // The angle is measured from the z axis towards x. An arc of 30 with 4 shots gives steps
        // of 2 * 30 / 4 = 15 degrees, so the barrels stand at -30, -15, 0 and 15, and none at +30.
        const float degrees = glm::degrees(std::atan2(p.x, p.z));
        EXPECT_NEAR(degrees, -30.0f + 15.0f * static_cast<float>(b), 1e-3f) << b;
    }
    spray._shotNumber = 0; // no division by zero
    EXPECT_TRUE(std::isfinite(spray.GetBarrelPosition(2).x));
}

// SimpleAction flips the controlled object between shown and hidden. Kick moves the barrel along
// its axis and must bring it back to the very place it started from, even when kicked again or
// paused on the way.
TEST(Emitters, TriggerTogglesAndRecoilKeepsOneRestPosition) {
    ViewContent content;
    auto gun = engine::SceneObject::Create("gun");
    auto trigger = engine::SceneObject::Create("trigger");
    auto& emitter = gun->AddComponent<TriggerShotEmitterView>();
    emitter._controlledTrigger = trigger.Get();
    trigger->SetActive(false);
    emitter.SimpleAction();
    EXPECT_TRUE(trigger->ActiveSelf());
    emitter.SimpleAction();
    EXPECT_FALSE(trigger->ActiveSelf());

    auto barrel = engine::SceneObject::Create("barrel");
    barrel->SetLocalPosition({0, 0, 2});
    auto& recoil = barrel->AddComponent<RetallEffect>();
    recoil._retallTime = 0.2f;
    recoil._retallAxis = {0, 0, -1};
    // The curve falls from 1 to 0, so the push along -z is strongest at the kick and fades out: z
    // drops below its rest of 2 and then returns to it.
    recoil._retallCurve = {{0, 1}, {1, 0}};
    Step();
    recoil.Kick();
    Step(0.05f);
    EXPECT_LT(barrel->LocalPosition().z, 2.0f);
    recoil.Kick(); // restarted midway: the rest stays where it was
    recoil.PauseResumeAction(true);
    const core::Vec3 frozen = barrel->LocalPosition();
    Step(0.05f);
    EXPECT_EQ(barrel->LocalPosition(), frozen); // a pause freezes, it does not fire
    recoil.PauseResumeAction(false);
    // Ten steps of 0.05 make 0.5 seconds, well past the recoil time of 0.2.
    for (int i = 0; i < 10; ++i)
        Step(0.05f);
    // Compared exactly: a second kick that took the displaced barrel for the rest position would
    // end below z = 2.
    EXPECT_EQ(barrel->LocalPosition(), core::Vec3(0, 0, 2));
    EXPECT_FALSE(recoil.Active());
}

// Takes a shot from its pool through growth, release and reuse, without a shot manager; the test
// itself calls OnActive and Release, and the scene's frames do the rest.
TEST(Shots, AShotGrowsInAndLeavesItsResidualPartsOneFrameAtATime) {
    ViewContent content;
    InstanceManager pools;
    auto prefab = Nimbra::Common::Utillities::LoadResource<engine::Template>("shots/lingering");
    ASSERT_TRUE(prefab);
    engine::SceneObject* shot = pools.GetInstanceByPrefab(prefab);
    auto* descripter = shot->GetComponent<ShotDescripter>();
    descripter->OnActive();
    Step(0.0f); // starts hidden
    EXPECT_LT(shot->LocalScale().x, 0.01f);
    Step(0.05f);
    // After 0.05 seconds the shot has half its size, after 0.1 seconds the whole.
    EXPECT_NEAR(shot->LocalScale().x, 0.5f, 1e-5f);
    Step(0.05f);
    EXPECT_FLOAT_EQ(shot->LocalScale().x, 1.0f);

    // The release is spread over three frames: the glow goes in the first, the lingering tail in
    // the second, and the whole object in the third. Hiding the object is what frees it for the
    // pool, so that has to come last.
    descripter->Release();
    EXPECT_EQ(descripter->State(), ShotState::Releasing);
    Step();
    EXPECT_FALSE(shot->Find("glow")->ActiveSelf());
    EXPECT_TRUE(shot->Find("tail")->ActiveSelf());
    Step();
    EXPECT_FALSE(shot->Find("tail")->ActiveSelf());
    EXPECT_TRUE(shot->ActiveSelf());
    Step();
    EXPECT_FALSE(shot->ActiveSelf()); // back in its pool

    // Reuse shows the parts again and starts small.
    EXPECT_EQ(pools.GetInstanceByPrefab(prefab), shot);
    EXPECT_TRUE(shot->Find("glow")->ActiveSelf());
    EXPECT_FLOAT_EQ(shot->LocalScale().x, ShotDescripter::kHiddenScale);
}

// Follows shot 40 from its added record to its release. Each record is taken in by the Update
// after it, and the view is looked up by the shot's number.
TEST_F(Scripted, ShotRecordsMoveTurnHitAndReleaseTheirViews) {
    // Entity 5 is the weapon that fires and entity 6 the target. They are added and activated
    // first, since a shot of an unknown entity would not be shown.
    connection.added.push_back({"player.wpn.main.machingun", 5, 0, 0, 1});
    connection.activated.push_back({5, 1});
    connection.added.push_back({"enemy", 6, 0, 0, 1});
    connection.activated.push_back({6, 1});
    Update();
    // Emitter 3 of entity 5 fires shot 40 from (10, 20), heading (0, 1). The plane's x and y
    // become x and z of the scene, at a height of 100, hence (10, 100, 20) below.
    connection.shotsAdded.push_back({5, 3, 0, 40, 2, {0, 1}, {10, 20}});
    Update();
    FrontShotManager& shots = front->ShotManager();
    ShotView* shot = shots.Find(40);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->ModelTransform()->Position(), core::Vec3(10, 100, 20));

    // The first move turns it along the line from one step behind its spawn point.
    connection.shotsUpdated.push_back({40, 3, {13, 24}});
    Update();
    EXPECT_EQ(shot->ModelTransform()->Position(), core::Vec3(13, 100, 24));
    const core::Vec3 forward = shot->ModelTransform()->Forward();
    // One step of (0, 1) behind (10, 20) is (10, 19). From there to (13, 24) is (3, 5), of length
    // sqrt(34), so the x of the heading is 3 / sqrt(34).
    EXPECT_NEAR(forward.x, 3.0f / std::sqrt(34.0f), 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    // A slow shot moves by each small step and turns along it; one that stayed put keeps
    // its place and heading.
    struct Move {
        core::Vec2 to;
        core::Vec3 forward;
    };
    // From (13, 24) the steps are 0.05 along z, 0.03 along x, none, and 0.04 back along z. The
    // third entry repeats the heading of the second, because a step of no length has no direction
    // to turn to.
    const Move moves[] = {{{13, 24.05f}, {0, 0, 1}},
                          {{13.03f, 24.05f}, {1, 0, 0}},
                          {{13.03f, 24.05f}, {1, 0, 0}},
                          {{13.03f, 24.01f}, {0, 0, -1}}};
    // Hides the fixture's frame within this test. It numbers the shot's own records, which go on
    // from the 3 of the first move.
    uint16_t frame = 4;
    for (const Move& move : moves) {
        connection.shotsUpdated.push_back({40, frame++, move.to});
        Update();
        SCOPED_TRACE(testing::Message() << move.to.x << ", " << move.to.y);
        EXPECT_EQ(shot->ModelTransform()->Position(), core::Vec3(move.to.x, 100, move.to.y));
        EXPECT_NEAR(glm::length(shot->ModelTransform()->Forward() - move.forward), 0.0f, 1e-3f);
    }

    // A hit of a deleted shot still reaches the destroyable, with no hitting shot.
    connection.shotsDeleted.push_back({40, 8});
    // The same deletion a second time must change nothing.
    connection.shotsDeleted.push_back({40, 8});
    // The last number is the health left, as a fraction of 65535: the two hits bring the bar to
    // 1.0 and then to 0.0. Both are on entity 6, so a single bar is made.
    connection.hits.push_back({40, 6, 1, 9, 65535});
    connection.hits.push_back({40, 6, 1, 9, 0});
    Update();
    Update();
    EXPECT_EQ(shots.Find(40), nullptr);
    ASSERT_EQ(host.bars.size(), 1u);
    EXPECT_EQ(host.bars[0]->values, (std::vector<float>{1.0f, 0.0f}));
    Update();
    EXPECT_EQ(shots.ActiveCount(), 0u);

    // A shot of an unknown entity or emitter is not shown.
    connection.shotsAdded.push_back({77, 3, 0, 41, 8, {0, 1}, {0, 0}});
    // Entity 5 exists but has no emitter 9, while entity 77 in the record above was never added.
    // Neither record may leave a live shot behind.
    connection.shotsAdded.push_back({5, 9, 0, 42, 8, {0, 1}, {0, 0}});
    Update();
    EXPECT_EQ(shots.LiveCount(), 0u);
}

// Takes pickups through their phases by records alone. A phase begins at the update that brings
// it, so the seconds of that update do not count towards its growth or shrinking.
TEST_F(Scripted, PickupsGrowMoveShrinkAndTheirSoundWaitsOutsideTheTimers) {
    FrontPickupManager& pickups = front->PickupManager();
    EXPECT_EQ(BoosterView::TemplatePath(0x0A), "prefabs/pickups/Powerups/attackTime_2");
    // A booster's type and tier travel packed in one number. Attack at Medium is 0x0A, the number
    // used for the template path above and for pickup 2 below.
    EXPECT_EQ(BoosterView::Pack(BoosterType::Attack, Core::PickupTier::Medium), 0x0A);
    EXPECT_EQ(BoosterView::TemplatePath(BoosterView::Pack(BoosterType::Money, Core::PickupTier::High)), "");

    connection.pickupsAdded.push_back({1, Core::PickupType::Coin, 3, 1, nullptr});
    connection.pickupsAdded.push_back({2, Core::PickupType::Booster, 0x0A, 1, nullptr});
    connection.pickupsAdded.push_back({3, Core::PickupType::Reward, 0, 1, nullptr}); // no reward: not shown
    // A Resource record gets no view either, as the check on Find(4) shows.
    connection.pickupsAdded.push_back({4, Core::PickupType::Resource, 1, 1, nullptr});
    connection.pickupsUpdated.push_back({1, 1, {5, 6}, Core::PickupPhase::Appearing});
    Update(0.3f);
    ASSERT_NE(pickups.Find(1), nullptr);
    ASSERT_NE(pickups.Find(2), nullptr);
    EXPECT_EQ(pickups.Find(3), nullptr);
    EXPECT_EQ(pickups.Find(4), nullptr);
    // The 3 in the coin's record picks the template coin_3.
    EXPECT_EQ(pickups.Find(1)->Model()->Name(), "coin_3");
    EXPECT_EQ(pickups.Find(2)->Model()->Name(), "attackTime_2");
    EXPECT_EQ(pickups.Find(1)->Model()->LocalPosition(), core::Vec3(5, 100, 6));

    connection.pickupsUpdated.push_back(
        {1, 2, {5, 6}, Core::PickupPhase::Appearing}); // same phase: no restart
    Update(0.3f);
    // Half size, 0.3 seconds after the phase began. Had the repeated Appearing record started the
    // growth over, the scale would be back at its beginning.
    EXPECT_NEAR(pickups.Find(1)->Model()->LocalScale().x, 0.5f, 1e-4f);
    connection.pickupsUpdated.push_back({1, 3, {5, 7}, Core::PickupPhase::Consuming});
    Update(0.1f);
    // Shrinking starts from full size, although the coin had only grown to half; 0.1 seconds
    // later, in the next update, half is left.
    EXPECT_NEAR(pickups.Find(1)->Model()->LocalScale().x, 1.0f, 1e-4f);
    Update(0.1f);
    EXPECT_NEAR(pickups.Find(1)->Model()->LocalScale().x, 0.5f, 1e-4f);

    // Pickup 1 goes first; pickup 2, still alive before it, keeps the list from trimming past it.
    connection.pickupsRemoved.push_back({2, 5});
    Update();
    // Pickup 2 is gone, but pickup 1 ahead of it in the list is still alive, so both entries stay
    // and the count is 2. Once 1 goes as well, both are dropped and the count falls straight to 0.
    EXPECT_EQ(pickups.ActiveCount(), 2u);
    connection.pickupsRemoved.push_back({1, 6});
    Update();
    EXPECT_EQ(pickups.ActiveCount(), 0u);
}

// The host reads the kind from each TaggedReward, and the kind picks the class of the view and its
// template. The kind None gives pickup 3 no view, so it binds no icon either.
TEST_F(Scripted, RewardPickupsShowTheirKindsTemplateAndLetGoOfTheIconWhenRemoved) {
    FrontPickupManager& pickups = front->PickupManager();
    connection.pickupsAdded.push_back(
        {1, Core::PickupType::Reward, 1, 1, core::Make<TaggedReward>(RewardPickupKind::Resources)});
    connection.pickupsAdded.push_back(
        {2, Core::PickupType::Reward, 1, 1, core::Make<TaggedReward>(RewardPickupKind::Crate)});
    connection.pickupsAdded.push_back(
        {3, Core::PickupType::Reward, 1, 1, core::Make<TaggedReward>(RewardPickupKind::None)});
    Update();
    ASSERT_NE(dynamic_cast<ResourceRewardPickupView*>(pickups.Find(1)), nullptr);
    ASSERT_NE(dynamic_cast<CrateRewardPickupView*>(pickups.Find(2)), nullptr);
    EXPECT_EQ(pickups.Find(3), nullptr);
    EXPECT_EQ(pickups.Find(1)->Model()->Name(), "resources_t1");
    EXPECT_EQ(pickups.Find(2)->Model()->Name(), "pickup.crate");
    // Only the crate reveals its icon once the picture is in.
    EXPECT_EQ(host.boundIcons, (std::vector<std::pair<std::string, bool>>{{"icon", false}, {"icon", true}}));

    connection.pickupsRemoved.push_back({1, 2});
    connection.pickupsRemoved.push_back({2, 2});
    Update();
    // Two pickups were shown and each bound an icon. Each removal has to call the function it got
    // from BindRewardIcon once, which makes 2.
    EXPECT_EQ(host.releasedBindings, 2);
    EXPECT_EQ(pickups.ActiveCount(), 0u);
}

// Covers the flash of a hit on the view's own material copy, the hit and heal signals of the jet,
// and the removal of the part on destruction.
TEST(Destroyables, AHitFlashesOrangeForHalfASecondAndTheJetReportsHitsAndHeals) {
    ViewContent content;
    auto hull = engine::SceneObject::Create("hull");
    auto& renderer = hull->AddComponent<engine::MeshRenderer>();
    auto material = EmissiveMaterial();
    renderer.SetSharedMaterial(material);
    auto& jet = hull->AddComponent<DestroyablePlayerPlaneView>();
    Step();
    // After its first frame the view holds one highlight material for the one renderer. The flash
    // is written to that copy, so other parts that share the hull material do not light up.
    ASSERT_EQ(jet.HighlightMaterials().size(), 1u);
    engine::Material& flash = *jet.HighlightMaterials()[0];
    EXPECT_EQ(flash.Name(), "HL_hull");
    EXPECT_EQ(material->GetColor(DestroyableView::kEmissionProperty),
              core::Vec4(0.0f)); // the shared one untouched

    std::vector<std::string> said;
    jet.OnHitEvent.Connect([&](float h) { said.push_back("hit " + std::to_string(h)); });
    jet.OnHealEvent.Connect([&](float h) { said.push_back("heal " + std::to_string(h)); });
    jet.Hited(0.5f, nullptr);
    EXPECT_TRUE(flash.IsKeywordEnabled(DestroyableView::kEmissionKeyword));
    EXPECT_EQ(flash.GetColor(DestroyableView::kEmissionProperty), core::Vec4(1, 0.5f, 0, 1));
    Step(0.25f);
    jet.Hited(0.5f, nullptr); // restarts at full strength
    EXPECT_EQ(flash.GetColor(DestroyableView::kEmissionProperty), core::Vec4(1, 0.5f, 0, 1));
    Step(0.2f);
    EXPECT_TRUE(jet.Flashing());
    // 0.2 seconds and four times 0.1 make 0.6 seconds since the second hit, past the half second
    // that a flash lasts.
    for (int i = 0; i < 4; ++i)
        Step(0.1f);
    EXPECT_FALSE(jet.Flashing());
    EXPECT_FALSE(flash.IsKeywordEnabled(DestroyableView::kEmissionKeyword));

    Core::ComponentEvent health;
    health.Id = DestroyableView::kHealthChangedEvent;
    // The full health of this event is 32767, which arrives as 1.0, whereas the hit record of a
    // shot counts up to 65535.
    health.CustomInt = 32767;
    jet.ProcessEvent(health);
    jet.ProcessEvent(health);
    // A call that leaves the health where it was reports nothing. Two hits at 0.5 therefore give
    // one hit, and two events at 1.0 give one heal, since the health rose from 0.5 only once.
    EXPECT_EQ(said, (std::vector<std::string>{"hit 0.500000", "heal 1.000000"}));

    // Destruction removes the part in that frame.
    core::Weak<engine::SceneObject> gone = hull.Get();
    // The test gives up its own reference, so the weak one can tell whether the object goes. Until
    // the destruction the scene still holds it, which keeps jet usable for the next call.
    hull.Reset();
    jet.SimpleAction();
    Step();
    EXPECT_TRUE(!gone || !gone->IsAlive());
}

// A blast borrows a sphere from the pool, grows it and gives it back. A second blast during the
// first must not leave the earlier sphere standing in the scene.
TEST(Destroyables, TheShockwaveGrowsOnItsEventAndAReplayReleasesTheLastSphere) {
    ViewContent content;
    InstanceManager pools;
    auto bomb = engine::SceneObject::Create("bomb");
    bomb->SetPosition({4, 100, 9});
    auto& wave = bomb->AddComponent<DestroyProcessorShockwaveView>();
    wave._spawnPrefab = Nimbra::Common::Utillities::LoadResource<engine::Template>("effects/sphere");
    wave._explRaidus = 10.0f;
    Step();
    Core::ComponentEvent blast;
    blast.Id = 0;
    wave.SimpleAction();
    EXPECT_EQ(wave.Sphere(), nullptr); // the simulation's shockwave comes as event 10
    blast.Id = DestroyProcessorShockwaveView::kShockwaveEvent;
    wave.ProcessEvent(blast);
    engine::SceneObject* first = wave.Sphere();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Position(), core::Vec3(4, 100, 9));
    Step(0.25f);
    // 0.25 seconds is half of the default _effectTTL of 0.5, and by then the sphere is expected at
    // a scale of 10.
    EXPECT_NEAR(first->LocalScale().x, 10.0f, 1e-3f);
    wave.ProcessEvent(blast);
    // The pool may hand the freed sphere straight back, so first and Sphere() can be the same
    // object again. Only a first that is still shown without being the current sphere would be a
    // leftover.
    EXPECT_FALSE(first->ActiveSelf() && wave.Sphere() != first); // the earlier sphere is freed
    // Another full second outlasts the effect time, after which the view must hold no sphere.
    for (int i = 0; i < 4; ++i)
        Step(0.25f);
    EXPECT_EQ(wave.Sphere(), nullptr);
}

// Settings are read field by field from JSON, and an error is logged under the path of the file
// and the name of the field.
TEST(Destroyables, ProcessorSettingsComeFromTheirFileAndAWrongValueIsNamedAndSkipped) {
    ViewContent content;
    auto bomb = engine::SceneObject::Create("bomb");
    auto& wave = bomb->AddComponent<DestroyProcessorShockwaveView>();
    {
        // The guard lives only for this block, which ties the expected message to this one
        // Configure call.
        testing_support::ExpectLog named(core::LogLevel::Error,
                                         "componentsConfig/default/285: _effectTTL: expected a number");
        wave.Configure(ComponentConfig{
            "componentsConfig/default/285",
            core::ParseJson(
                R"({"_explRaidus": 12, "_explDamage": 40, "_effectTTL": "long", "_spawnPrefab": "effects/sphere"})")});
    }
    // The radius and damage before the wrong value and the prefab after it are all taken over: one
    // bad field does not end the reading.
    EXPECT_EQ(wave.ExplRaidus(), 12.0f);
    EXPECT_EQ(wave.ExplDamage(), 40.0f);
    EXPECT_EQ(wave.EffectTTL(), 0.5f); // the default stays
    ASSERT_TRUE(wave.Prefab());
    EXPECT_EQ(wave.Prefab()->Path(), "effects/sphere");

    // A view's values captured as settings configure another view alike.
    auto other = engine::SceneObject::Create("other");
    auto& copy = other->AddComponent<DestroyProcessorShockwaveView>();
    copy.Configure(ShockWaveConfig(wave));
    EXPECT_EQ(copy.ExplRaidus(), 12.0f);
    // Compares pointers: the second view shares the template already loaded.
    EXPECT_EQ(copy.Prefab().Get(), wave.Prefab().Get());

    auto& booster = bomb->AddComponent<DestroyProcessor_SpawnBooster>();
    {
        testing_support::ExpectLog missing(
            core::LogLevel::Error, "componentsConfig/default/280: _glowEffect: no template 'effects/none'");
        booster.Configure(ComponentConfig{"componentsConfig/default/280",
                                          core::ParseJson(R"({"_glowEffect": "effects/none"})")});
    }
    // A template that cannot be found leaves the field empty, and a later Configure on the same
    // view can still fill it.
    EXPECT_FALSE(booster.GlowEffect());
    booster.Configure(SpawnBoosterConfig(ComponentConfig{
        "componentsConfig/default/280", core::ParseJson(R"({"_glowEffect": "effects/sphere"})")}));
    EXPECT_TRUE(booster.GlowEffect());
}

// A hit shows the spark; destruction hides it and shows the smoke. Both reactions are data in the
// template, bound to child objects when it is loaded and instantiated.
TEST(Destroyables, CustomEffectsRunTheirBoundReactionsOnEachHitAndOnDestruction) {
    ViewContent content;
    // A target written with # names an object of this same template. The entry for the smoke gives
    // no active value, and the test expects that to mean shown, as the smoke starts hidden.
    auto prefab = engine::TemplateLoader().LoadText(R"({
        "name": "0#crate",
        "components": [
            {"type": "DestroyablePlayerView", "_puid": 1},
            {"type": "HitEffect_Custom", "_customEffect": {"entries": [{"target": "#spark", "active": true}]}},
            {"type": "DestroyEffect_Custom",
             "_customEffect": {"entries": [{"target": "#spark", "active": false}, {"target": "#smoke"}]}}
        ],
        "children": [{"name": "spark", "active": false}, {"name": "smoke", "active": false}]
    })",
                                                    "entities/crate");
    ASSERT_TRUE(prefab);
    core::Ref<engine::SceneObject> crate = engine::Instantiate(*prefab);
    engine::SceneObject* spark = crate->Find("spark");
    engine::SceneObject* smoke = crate->Find("smoke");
    auto* view = crate->GetComponent<DestroyablePlayerView>();
    ASSERT_TRUE(spark && smoke && view);
    Step();
    view->Hited(0.5f, nullptr);
    EXPECT_TRUE(spark->ActiveSelf());
    view->SimpleAction();
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_TRUE(smoke->ActiveSelf());
}

// Checks that sounds inside pooled effects follow the master volume, both when a copy is made and
// when the volume changes later, and that reuse does not bind them a second time.
TEST(Destroyables, TheSoundsOfWhatHitsAndDestructionsSpawnKeepToTheSoundVolume) {
    using Nimbra::Common::SoundManager;
    ViewContent content;
    // Not named again in this test, but the effects spawned below take their copies from it.
    InstanceManager pools;
    core::Ref<SoundLevelEqualizer> equalizer = SoundLevelEqualizer::CreateInstanse();
    SoundManager::masterVolume(0.0f); // the player has turned sounds off
    auto prefab = Nimbra::Common::Utillities::LoadResource<engine::Template>("entities/tank");
    ASSERT_TRUE(prefab);
    core::Ref<engine::SceneObject> tank = engine::Instantiate(*prefab);
    auto* view = tank->GetComponent<DestroyablePlayerView>();
    ASSERT_TRUE(view);
    Step();
    // Each spawn finds every copy in use, so the pool makes a new one mid-battle.
    view->Hited(0.5f, nullptr);
    view->Hited(0.4f, nullptr);
    tank->GetComponent<BulletDestroyEffect>()->ObjectDestroyed();
    view->SimpleAction();
    // Searches the scene anew on each call, hidden objects included. A sound counts as spawned
    // when its parent is named boom.
    auto spawnedSounds = [] {
        std::vector<engine::SceneAudioSource*> found;
        for (engine::SceneAudioSource* sound :
             engine::SceneManager::Get().FindComponents<engine::SceneAudioSource>(true))
            if (sound->Owner().Parent() && sound->Owner().Parent()->Name() == "boom") found.push_back(sound);
        return found;
    };
    // The four calls above, two hits, ObjectDestroyed and SimpleAction, account for the four
    // copies, so 4 * 2 = 8 sounds.
    ASSERT_EQ(spawnedSounds().size(), 8u); // four copies, a shown and a hidden sound each
    for (engine::SceneAudioSource* sound : spawnedSounds())
        EXPECT_FLOAT_EQ(sound->Source().Volume(), 0.0f) << sound->Owner().Name();
    // The copies already exist by now, so the change has to reach sounds that are bound, the
    // hidden ones too.
    SoundManager::masterVolume(0.6f);
    for (engine::SceneAudioSource* sound : spawnedSounds())
        EXPECT_FLOAT_EQ(sound->Source().Volume(), 0.6f) << sound->Owner().Name();

    // A copy taken again is bound once, however often it is spawned.
    const int bound = equalizer->BoundSources();
    EXPECT_EQ(bound, 8);
    // Hiding the parents frees all four copies, so the three hits below find enough of them: the
    // scene keeps 8 sounds and the bound count stays as it was.
    for (engine::SceneAudioSource* sound : spawnedSounds())
        sound->Owner().Parent()->SetActive(false);
    for (int i = 0; i < 3; ++i)
        view->Hited(0.3f, nullptr);
    EXPECT_EQ(spawnedSounds().size(), 8u);
    EXPECT_EQ(equalizer->BoundSources(), bound);
    equalizer->Release();
    // The volume is shared by the whole process, so it is put back for the tests that follow.
    SoundManager::masterVolume(1.0f);
}

TEST(SpriteShots, SheetsCycleSharedMaterialsAndWrapAtTheEnd) {
    ViewContent content;
    // The cache outlives a test, so entries of an earlier one are dropped before counting on it.
    ShotMaterialManager::Clear();
    auto texture = core::Make<engine::Texture>(8, 8);
    auto other = core::Make<engine::Texture>(8, 8);
    auto* a = ShotMaterialManager::GetMaterial(texture.Get(), ShotSpriteLayer::Foreground,
                                               ShotSpriteBlending::Alpha);
    auto* b = ShotMaterialManager::GetMaterial(texture.Get(), ShotSpriteLayer::Foreground,
                                               ShotSpriteBlending::Alpha);
    auto* c = ShotMaterialManager::GetMaterial(texture.Get(), ShotSpriteLayer::Foreground,
                                               ShotSpriteBlending::Additive);
    auto* d =
        ShotMaterialManager::GetMaterial(other.Get(), ShotSpriteLayer::Foreground, ShotSpriteBlending::Alpha);
    ASSERT_NE(a, nullptr);
    // The same texture, layer and blending share one material. A change of blending alone (c) or
    // of texture alone (d) gives another one.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    EXPECT_EQ(c->GetFloat("_BlendingModeScr"), 1.0f);
    EXPECT_EQ(a->RenderQueue(), ShotMaterialManager::kForegroundQueue);
    // Empties the cache that handed out a to d, so those plain pointers are not used past this
    // point.
    ShotMaterialManager::Clear();
    EXPECT_EQ(ShotMaterialManager::CachedCount(), 0u);
}

TEST(SpriteShots, AFourByTwoSheetPlaysEightFramesInEightTenths) {
    ViewContent content;
    auto quad = engine::SceneObject::Create("quad");
    engine::MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // The first corner has the uv (0, 0), so the place of a frame in the sheet can be read
    // straight from uv0[0].
    data.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    data.indices = {0, 1, 2, 2, 1, 3};
    auto source = core::Make<engine::Mesh>(data, "quad");
    quad->AddComponent<engine::MeshFilter>().SetSharedMesh(source);
    auto& animator = quad->AddComponent<SpriteShotAnimator>();
    animator._tableSize = {4, 2};
    animator._fps = 10.0f;
    Step();
    // 4 * 2 frames at 10 a second last 0.8 seconds.
    EXPECT_FLOAT_EQ(animator.Duration(), 0.8f);
    engine::Mesh* copy = quad->GetComponent<engine::MeshFilter>()->SharedMesh();
    // Frames are shown by changing uvs, so the animator has to work on a copy; the source mesh may
    // be used by other quads.
    ASSERT_NE(copy, source.Get());
    // With 4 columns and 2 rows, column 1 starts at u = 1/4 and row 1 borders on v = 1/2.
    animator.ShowFrame(5); // column 1, row 1
    EXPECT_NEAR(copy->Data().uv0[0].x, 0.25f, 1e-6f);
    EXPECT_NEAR(copy->Data().uv0[0].y, 0.5f, 1e-6f);
    // A step of more than a cycle, or one landing on its end, stays inside the sheet.
    animator.Advance(2.35f);
    EXPECT_GE(animator.CurrentFrame(), 0);
    EXPECT_LT(animator.CurrentFrame(), 8);
    // 2.35 modulo 0.8 is 0.75, so this moves on by 0.05 and lands on the end of a cycle. There 0.8
    // seconds times 10 would give frame 8, one past the last frame, 7.
    animator.Advance(0.8f - std::fmod(2.35f + 0.0f, 0.8f));
    EXPECT_LT(animator.CurrentFrame(), 8);
}

TEST(SpriteShots, ShotsOfASingleFrameShareOneCopyAndSheetsKeepTheirOwn) {
    ViewContent content;
    engine::MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    data.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    data.indices = {0, 1, 2, 2, 1, 3};
    auto source = core::Make<engine::Mesh>(data, "quad");
    // Builds a quad on the one source mesh with the given table size. The same source for all
    // three matters, as copies are shared between users of the same source.
    auto shot = [&](core::Vec2 table) {
        auto quad = engine::SceneObject::Create("quad");
        quad->AddComponent<engine::MeshFilter>().SetSharedMesh(source);
        quad->AddComponent<SpriteShotAnimator>()._tableSize = table;
        return quad;
    };
    // A table of 1 by 1 has a single frame, so its uvs stay put and one copy can serve both shots.
    // The 2 by 1 sheet changes its uvs from frame to frame and would disturb the others on a
    // shared copy.
    auto a = shot({1, 1});
    auto b = shot({1, 1});
    auto sheet = shot({2, 1});
    Step();
    engine::Mesh* shared = a->GetComponent<engine::MeshFilter>()->SharedMesh();
    ASSERT_NE(shared, source.Get());
    EXPECT_EQ(b->GetComponent<engine::MeshFilter>()->SharedMesh(), shared);
    // Corner 3 is (1, 1) in the source and (1, 0) in the copy, as v is turned over.
    EXPECT_EQ(shared->Data().uv0[3], core::Vec2(1, 0)); // the whole texture, v = 0 at the top
    EXPECT_NE(sheet->GetComponent<engine::MeshFilter>()->SharedMesh(), shared);
    // A shared copy is never handed out again as some other shot's own.
    a->Remove();
    b->Remove();
    Step();
    // Neither shot owned the shared copy, so their removal adds no spare copy for this source.
    EXPECT_EQ(ClonedMeshManager::FreeCopies(source.Get()), 0u);
}

// Spare copies are kept per source mesh. This checks when a source and its spares are given up:
// once nothing but the manager holds the source and a preparation for a new source comes along.
TEST(SpriteShots, TheCopiesOfAMeshNoTemplateHoldsGoWhenTheNextSourceComes) {
    ViewContent content;
    // The meshes are alike in data but separate objects, so each counts as a source of its own.
    auto mesh = [] { return core::Make<engine::Mesh>(engine::QuadData(1.0f), "quad"); };
    auto source = mesh();
    core::Weak<engine::Mesh> gone(source);
    {
        auto shot = engine::SceneObject::Create("shot");
        auto& filter = shot->AddComponent<engine::MeshFilter>();
        filter.SetSharedMesh(source);
        core::Weak<engine::Mesh> copy(ClonedMeshManager::PrepireMeshFilter(filter).Mesh);
        // The source is handed over as well, because the filter holds the copy by now and the
        // spares are counted by source.
        ClonedMeshManager::ReleaseMeshFilter(filter, source.Get());
        EXPECT_EQ(ClonedMeshManager::FreeCopies(source.Get()), 1u);
        shot->Remove();
        Step();
    }
    // A source still held by its template keeps its spare copies across new sources.
    auto kept = mesh();
    auto keptShot = engine::SceneObject::Create("kept");
    keptShot->AddComponent<engine::MeshFilter>().SetSharedMesh(kept);
    // This already is a preparation for a new source, yet the first one survives it, because the
    // local variable source still refers to it.
    ClonedMeshManager::PrepireMeshFilter(*keptShot->GetComponent<engine::MeshFilter>());
    EXPECT_TRUE(gone.Get()) << "still held here";
    // From here the manager alone holds the first source, so the preparation for next below can
    // drop it.
    source = nullptr;
    auto next = mesh();
    auto nextShot = engine::SceneObject::Create("next");
    nextShot->AddComponent<engine::MeshFilter>().SetSharedMesh(next);
    ClonedMeshManager::PrepireMeshFilter(*nextShot->GetComponent<engine::MeshFilter>());
    EXPECT_FALSE(gone.Get()) << "the manager was the last holder of the source";
    // A count above 1 means that something besides the local variable still refers to the mesh.
    EXPECT_TRUE(kept->RefCount() > 1) << "a source a template holds stays";
}

// The effect moves another object, the piece, around its own position, and reports the end through
// _onStop.
TEST(Debris, TheSpiralRunsAroundTheEffectsOwnPoint) {
    ViewContent content;
    auto effect = engine::SceneObject::Create("debris");
    effect->SetPosition({50, 100, 200});
    auto piece = engine::SceneObject::Create("piece");
    auto& fall = effect->AddComponent<DebrisFallEffect>();
    fall._affectedObject = piece.Get();
    fall._mode = static_cast<int>(EEffectMode::eem_Calculated);
    fall._startRadius = 2.0f;
    fall._startSpeed = 90.0f;
    fall._hideOnStop = false;
    Step();
    // This is the effect's own Step, not the scene's. The piece was never placed, so being within
    // 3 of (50, 100, 200), at a start radius of 2, shows that the spiral is centered on the
    // effect.
    fall.Step(0.02f);
    EXPECT_LT(glm::length(piece->Position() - core::Vec3(50, 100, 200)), 3.0f);
    int stops = 0;
    fall._onStop.Connect([&] { ++stops; });
    // With no time to live, both of the next steps reach the end, and each is expected to call
    // _onStop: 2 stops, not 1.
    fall._timeToLive = 0.0f;
    fall.Step(0.02f);
    fall.Step(0.02f);
    EXPECT_EQ(stops, 2);
}

} // namespace
} // namespace view_test
