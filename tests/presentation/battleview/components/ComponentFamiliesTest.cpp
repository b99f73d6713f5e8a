// Shot drawers, booster, modifier and ability views, flames, and the views that animate
// themselves from their own motion: legs, rotors, scrolling textures, frozen trails and
// the leapfrogging ground.
#include "presentation/battleview/RecordingHost.h"
#include "presentation/battleview/ScriptedConnection.h"
#include "presentation/battleview/ViewHarness.h"

#include "core/Object.h"
#include "core/json/JsonReader.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/boosters/BoosterEffectViews.h"
#include "presentation/battleview/drawers/LinkedShotDrawer.h"
#include "presentation/battleview/emitters/EmitterKinds.h"
#include "presentation/battleview/map/SurfacePlaneCloner.h"
#include "presentation/battleview/modifiers/DroneAbilityRetallView.h"
#include "presentation/battleview/modifiers/FlamingEffectView.h"
#include "presentation/battleview/modifiers/ShotModifierViews.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/procedural/RotorController.h"
#include "presentation/battleview/procedural/SpiderLeg.h"
#include "presentation/battleview/procedural/TextureOffsetter.h"
#include "presentation/battleview/procedural/TrailsController.h"
#include "presentation/battleview/scripts/AoeDescripter.h"
#include "presentation/battleview/shots/FrontShotManager.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Shared by every test in the binary's run of this file and never reset, so simulated time keeps
// growing from one test to the next. Expectations therefore have to rest on elapsed time, not on
// the absolute value.
double gNow = 0.0;
// Runs one engine frame and then releases what was removed, so an object passed to Remove() is
// still there until the next Step. The frame number is raised before use, so the first frame is 1;
// a step of zero seconds still counts as a frame.
void Step(float seconds = 0.016f) {
    static uint64_t frame = 0;
    gNow += seconds;
    engine::SceneManager::Get().RunFrame({seconds, gNow, ++frame});
    core::ReleaseRemoved();
}

core::Ref<engine::Template> Load(const char* path) {
    return Nimbra::Common::Utillities::LoadResource<engine::Template>(path);
}

// Drives a real LevelFrontEnd from a scripted connection: a test queues events or edits the
// snapshot, then calls Update to have them consumed. Members are destroyed in reverse order, so
// front, which was created from start, connection and host, has to stay declared after them.
class ScriptedLevel : public testing::Test {
protected:
    ViewContent content;
    ScriptedConnection connection;
    RecordingHost host;
    std::unique_ptr<Core::StartLevelData> start;
    core::Ref<LevelFrontEnd> front;
    int32_t frame = 0;

    void SetUp() override {
        start = std::make_unique<Core::StartLevelData>("scripted", "music", Tarvok::Model::Difficulty::Normal,
                                                       0, std::vector<Core::PlayerDefinition_New>{});
        // The entity list is empty, so the entities a test works with are those it queues on the
        // connection itself.
        start->SetConfig(core::ParseJson(R"({"head":{}, "entities":[]})"));
        front = LevelFrontEnd::Create(*start, connection, &host);
        front->Start();
    }
    void TearDown() override { front->Remove(); }
    // The order matters: the snapshot moves on first, the front end reads it, and the engine frame
    // runs last on what the front end has just set up. Other snapshot fields, such as Scrolling,
    // keep their value between calls.
    void Update(float seconds = 0.016f) {
        connection.data.Snapshot.Frame = ++frame;
        connection.data.Snapshot.Time += seconds;
        front->Update();
        Step(seconds);
    }
    void Fire(uint16_t id, core::Vec2 at) {
        // Stamped frame + 1 because Update raises the counter before the front end looks at the
        // queue: with frame at 3 the shot carries 4 and is delivered in frame 4. The leading 5 is
        // the id of the entity the test has to have added beforehand.
        connection.shotsAdded.push_back({5, 3, 0, id, frame + 1, {0, 1}, at});
        Update();
    }
};

TEST_F(ScriptedLevel, ALinkedDrawerJoinsTheMuzzleToTheNewestShotsAndStopsAtARemovedOne) {
    // Adding and activating are queued together, so a single Update has to bring the entity up;
    // GetEntity(5) is dereferenced straight after it.
    connection.added.push_back({"player.wpn.main.machingun", 5, 0, 0, 1});
    connection.activated.push_back({5, 1});
    Update();
    engine::SceneObject* gun = front->GetEntity(5)->RootObject();
    // Moves the muzzle off the origin, so that the first line point can be told from a default
    // zero and the shots' flat positions are seen to be lifted to the same height of 100.
    gun->SetPosition({0, 100, 0});
    gun->AddComponent<engine::LineRenderer>();
    auto& drawer = gun->AddComponent<LinkedShotDrawer>();
    Update();
    auto* emitter = gun->GetComponent<ShotEmitterView>();
    ASSERT_EQ(front->ShotManager().DrawerOf(*emitter), &drawer);

    Fire(1, {0, 10});
    Update();
    EXPECT_EQ(drawer.DrawnCount(), 1) << "one shot alone draws no line";
    Fire(2, {0, 20});
    Fire(3, {0, 30});
    Update();
    auto* line = gun->GetComponent<engine::LineRenderer>();
    // Three shots are queued, yet the three points are the muzzle, the shot at 30 and the shot at
    // 20. The line runs from newest to older, and the shot at 10 gets no point.
    ASSERT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(0), core::Vec3(0, 100, 0));
    EXPECT_EQ(line->GetPosition(1), core::Vec3(0, 100, 30));
    EXPECT_EQ(line->GetPosition(2), core::Vec3(0, 100, 20));

    // The middle shot goes: the walk ends at it, so the oldest is not drawn either.
    connection.shotsDeleted.push_back({2, frame + 1});
    Update();
    Update();
    EXPECT_EQ(line->PositionCount(), 1);
    // The queue and the line are counted apart: two shots are still queued while only one point is
    // left on the line.
    EXPECT_EQ(drawer.QueuedShots(), 2u);

    // Disabling takes effect at once: the manager forgets the drawer with no Update in between.
    drawer.SetEnabled(false);
    EXPECT_EQ(front->ShotManager().DrawerOf(*emitter), nullptr);
}

// Each pickup raises the level by one and the whole list is looked through again. A later entry
// wins over a higher one, so the order in which levels are listed is part of the behaviour.
TEST(BoosterViews, TheLastReachedLevelInListOrderPicksTheBullet) {
    ViewContent content;
    const core::Ref<engine::Template> models[] = {Load("shots/bullet"), Load("shots/lingering"),
                                                  Load("effects/sphere")};
    struct Case {
        std::vector<int> levels;
        int pickups;
        int expected; // index into models; -1: unchanged
    };
    // With 3 pickups, 0 and 2 are reached and 5 is not, giving index 1. In {0, 5, 2} all are
    // reached at 6, and index 2 wins although 5 is the higher level. {3} after one pickup reaches
    // nothing and still yields entry 0; only an empty list leaves the gun alone. A new case can
    // hold three levels at most, since each one takes a model of the same index.
    const Case cases[] = {{{0, 2, 5}, 3, 1}, {{0, 2, 5}, 5, 2}, {{0, 5, 2}, 6, 2}, {{3}, 1, 0}, {{}, 4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels.size() << " levels, " << c.pickups << " pickups");
        auto jet = engine::SceneObject::Create("jet");
        auto& gun = jet->AddComponent<SingleDirectionShotEmitter>();
        // Starting from null lets the empty list show that the model was left untouched.
        gun._shotModel = nullptr;
        auto& booster = jet->AddComponent<BoosterEffect_ChangeBullet>();
        for (size_t i = 0; i < c.levels.size(); ++i)
            booster._effectLevels.push_back({c.levels[i], models[i]});
        booster._bulletsEmitters.emplace_back(&gun);
        Core::ComponentEvent picked;
        picked.Id = BoosterEffectView::kBoosterPickedEvent;
        for (int i = 0; i < c.pickups; ++i)
            booster.ProcessEvent(picked);
        EXPECT_EQ(booster.Level(), c.pickups);
        EXPECT_EQ(gun.ShotModel().Get(), c.expected < 0 ? nullptr : models[c.expected].Get());
        jet->Remove();
        Step();
    }
}

// Counts resets and keeps the radius it was given.
class ProbeArea : public engine::ComponentOf<ProbeArea, AoeDescripter> {
public:
    int resets = 0;
    float radius = 0.0f, life = 0.0f;
    // Stores the arguments instead of applying them, so the test can compare them with the view's
    // own radius and effect time.
    void SetAOERadius(float r, float t) override {
        radius = r;
        life = t;
    }

protected:
    void UpdateAction() override {}
    // Lets the test see that an area taken for a blast was reset, and exactly once.
    void ResetAction() override { ++resets; }
};

TEST(ModifierViews, AVolumeBlastSitsOnTheBattlePlaneWhereTheShotBurst) {
    ViewContent content;
    InstanceManager pools;
    // Built detached and turned into a template, so the blasts are copies that each carry a
    // ProbeArea with its own counters.
    auto prefabObject = engine::SceneObject::CreateDetached("blast");
    prefabObject->AddComponent<ProbeArea>();
    auto prefab = engine::Template::FromObject(prefabObject);
    auto owner = engine::SceneObject::Create("modifier");
    auto& view = owner->AddComponent<VolumeExplosionShotModifierView>();
    view._explRaidus = 7.0f;
    view._effectTTL = 0.4f;
    Core::ComponentEvent burst;
    burst.Id = VolumeExplosionShotModifierView::kBurstEvent;
    burst.CustomData = Core::ShotPos{12, {5, 30}};
    // Called before _spawnPrefab is set: the missing template gives null rather than an error.
    EXPECT_EQ(view.ShowEffect({12, {5, 30}}), nullptr) << "no template, no blast";
    view._spawnPrefab = prefab;
    ASSERT_EQ(view.Prefabs().size(), 1u);
    EXPECT_EQ(view.Prefabs()[0].MinimumCount, 5);
    view.ProcessEvent(burst);
    ASSERT_EQ(pools.PoolSize(prefab.Get()), 1u);
    engine::SceneObject* blast = view.ShowEffect({12, {5, 30}});
    ASSERT_NE(blast, nullptr);
    // The shot's flat (5, 30) becomes x and z, and y is the battle plane's height of 100.
    EXPECT_EQ(blast->Position(), core::Vec3(5, 100, 30));
    auto* area = blast->GetComponent<ProbeArea>();
    EXPECT_EQ(area->resets, 1);
    EXPECT_EQ(area->radius, 7.0f);
    EXPECT_EQ(area->life, 0.4f);
}

TEST(ModifierViews, TheRetaliationSphereGrowsToTwiceItsRadiusUnlessCoolingDown) {
    ViewContent content;
    InstanceManager pools;
    auto drone = engine::SceneObject::Create("drone");
    drone->SetPosition({3, 100, 8});
    auto& view = drone->AddComponent<DroneAbilityRetallView>();
    view._spawnPrefab = Load("effects/sphere");
    view._effectTTL = 0.5f;
    Step();
    Core::ComponentEvent report;
    report.Id = DroneAbilityRetallView::kTriggeredEvent;
    // The second value is the cooldown still to run. While it is above zero the report is ignored
    // and no sphere is taken.
    report.CustomData = Core::DroneAbilityData{12.0f, 0.4f};
    view.ProcessEvent(report);
    EXPECT_EQ(view.Sphere(), nullptr);

    report.CustomData = Core::DroneAbilityData{12.0f, 0.0f};
    view.ProcessEvent(report);
    engine::SceneObject* sphere = view.Sphere();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->Position(), core::Vec3(3, 100, 8));
    EXPECT_EQ(sphere->LocalScale(), core::Vec3(0.0f));
    Step(0.25f);
    // Growth is linear from zero to twice the reported radius: 2 * 12 = 24 over 0.5 seconds, hence
    // 12 after 0.25 and 24 after 0.5. The further 0.1 second takes it past its end.
    EXPECT_NEAR(sphere->LocalScale().x, 12.0f, 1e-3f);
    Step(0.25f);
    EXPECT_NEAR(sphere->LocalScale().y, 24.0f, 1e-3f);
    Step(0.1f);
    EXPECT_FALSE(view.Active());
    EXPECT_FALSE(sphere->ActiveSelf()) << "the pooled sphere is freed";

    // A radius of zero does not give a sphere of size zero; the final size falls back to 2000 on
    // each axis.
    report.CustomData = Core::DroneAbilityData{0.0f, 0.0f};
    view.ProcessEvent(report);
    EXPECT_EQ(view.FinalSize(), core::Vec3(2000.0f));
    engine::SceneObject* first = view.Sphere();
    view.SimpleAction(); // a new show replaces the sphere being grown
    // The pool may hand back the same object or another one, so both are accepted; what must not
    // happen is the same sphere coming back inactive.
    EXPECT_TRUE(first != view.Sphere() || first->ActiveSelf());
    EXPECT_EQ(view.FinalSize(), core::Vec3(2000.0f));
}

TEST(ModifierViews, FlamesBurnFromThePartsMeshUntilTheDebuffGoes) {
    ViewContent content;
    auto part = engine::SceneObject::Create("part");
    auto model = engine::SceneObject::Create("0#model", part.Get());
    model->AddComponent<engine::MeshFilter>().SetSharedMesh(core::Make<engine::Mesh>(engine::CubeData(2.0f)));
    model->AddComponent<engine::MeshRenderer>();
    auto flames = engine::SceneObject::Create("flames", part.Get());
    auto fire = engine::SceneObject::Create("fire", flames.Get());
    auto& particles = fire->AddComponent<engine::ParticleSystem>();
    // With automatic play off, particles found running can only have been started by the view.
    particles.playOnShow = false;
    auto& view = flames->AddComponent<FlamingEffectView>();
    Step();
    EXPECT_EQ(view.ParticleCount(), 1u);
    EXPECT_FALSE(particles.IsStopped());
    EXPECT_EQ(particles.shape.kind, engine::ParticleShape::Kind::MeshSurface);
    // The mesh comes from the model beside the flames, under their common parent, and is shared
    // with it rather than copied.
    EXPECT_EQ(particles.shape.mesh.Get(), model->GetComponent<engine::MeshFilter>()->SharedMesh());
    // Destroys the component alone. The fire object lives on, so its particle system can still be
    // read and must have stopped emitting.
    engine::Destroy(view);
    Step();
    EXPECT_FALSE(particles.IsEmitting());
}

// A two-bone leg under a body: hinge at the body's origin, bones of 6 and 6 along +z.
struct Leg {
    // The initialisers run in declaration order and each object names the one before it as its
    // parent, so these four lines cannot be reordered.
    core::Ref<engine::SceneObject> body = engine::SceneObject::Create("body");
    core::Ref<engine::SceneObject> hinge = engine::SceneObject::Create("hinge", body.Get());
    core::Ref<engine::SceneObject> nearBone = engine::SceneObject::Create("near", hinge.Get());
    core::Ref<engine::SceneObject> farBone = engine::SceneObject::Create("far", nearBone.Get());
    SpiderLeg* leg = nullptr;

    explicit Leg(core::Vec3 footOffset) {
        // The far bone's local position sets the near bone's length of 6; together with
        // _farBoneLength the leg reaches 12.
        farBone->SetLocalPosition({0, 0, 6});
        leg = &body->AddComponent<SpiderLeg>();
        leg->_hinge = hinge.Get();
        leg->_nearBone = nearBone.Get();
        leg->_farBone = farBone.Get();
        leg->_farBoneLength = 6.0f;
        leg->_offset = footOffset;
        leg->_radius = 5.0f;
        leg->_stepHeight = 2.0f;
        leg->_transitionDuration = 1.0f;
    }
    ~Leg() { body->Remove(); }
};

// The rest point travels with the body while the foot stays planted at z = 12. With the body at 4
// the rest point is 16, 4 away and within the radius of 5; at 6 it is 18, 6 away, and a step
// begins.
TEST(ProceduralViews, ALegStaysWithinItsZoneAndStepsAheadWhenCarriedOut) {
    ViewContent content;
    Leg rig({0, 0, 12});
    Step();
    ASSERT_TRUE(rig.leg->Configured());
    const core::Vec3 planted = rig.leg->StepPoint();
    rig.body->SetPosition({0, 0, 4}); // less than the radius away
    Step();
    EXPECT_EQ(rig.leg->CurrentState(), SpiderLeg::State::Stay);
    EXPECT_EQ(rig.leg->StepPoint(), planted);

    rig.body->SetPosition({0, 0, 6}); // now 6 from the foot
    // A frame of zero length starts the transition without using up its one second, so the two
    // half-second steps that follow land exactly on its middle and its end.
    Step(0.0f);
    ASSERT_EQ(rig.leg->CurrentState(), SpiderLeg::State::Transition);
    // The step aims past the rest point: 6 + 12 = 18, plus three quarters of the radius in the
    // direction of travel, gives 21.75.
    EXPECT_NEAR(rig.leg->TransitionEnd().z, 18.0f + 0.75f * 5.0f, 1e-4f);
    Step(0.5f);
    EXPECT_NEAR(rig.leg->StepPoint().y, 1.0f, 1e-4f) << "half the step height at the middle";
    Step(0.5f);
    EXPECT_EQ(rig.leg->CurrentState(), SpiderLeg::State::Stay);
    EXPECT_NEAR(rig.leg->StepPoint().z, 21.75f, 1e-4f);
    EXPECT_NEAR(rig.leg->StepPoint().y, 0.0f, 1e-4f);
}

TEST(ProceduralViews, AFootOutOfReachStraightensTheLegAndAnUnsetLegWarns) {
    ViewContent content;
    {
        // The foot planted 12.4 from the hinge, the bones reaching 12 together.
        Leg rig({0, -3, 15});
        Step();
        ASSERT_EQ(rig.leg->CurrentState(), SpiderLeg::State::Stay);
        // Both bones point at the far foot: the knee does not bend.
        EXPECT_NEAR(rig.farBone->LocalEulerAngles().x, 0.0f, 1e-2f);
        // Both vectors have length one, so a dot product of 1 means the near bone points straight
        // at the foot.
        const core::Vec3 toFoot = glm::normalize(rig.leg->StepPoint() - rig.hinge->Position());
        EXPECT_NEAR(glm::dot(rig.nearBone->Forward(), toFoot), 1.0f, 1e-3f);
    }
    // Has to exist before the Step below, during which the leg with no hinge or bones logs its
    // warning.
    testing_support::ExpectLog warned(core::LogLevel::Warning, "Leg not configured");
    auto lone = engine::SceneObject::Create("lone");
    lone->AddComponent<SpiderLeg>();
    Step();
    lone->Remove();
}

TEST(ProceduralViews, ARotorLeansWithinItsLimitOnTheAxesItUses) {
    ViewContent content;
    auto rotor = engine::SceneObject::Create("rotor");
    auto& lean = rotor->AddComponent<RotorController>();
    lean._mode = ECurvimeterMode::ecm_Additive;
    lean._baseDirection = {0, 0, 1};
    lean._rotorAngle.AddKey(0.0f, 0.0f);
    lean._rotorAngle.AddKey(1.0f, 3.0f); // far past the limit
    lean._useAxis = {EUseAxis::eua_Normal, EUseAxis::eua_None, EUseAxis::eua_Inverted};
    Step(1.0f);                     // past the first second, the lean follows at once
    rotor->SetPosition({0, 0, -2}); // moved backwards: the delta points along +z
    Step();
    // One movement drives all three axes: the curve's result is held to 45 degrees, then used as
    // it is on x, dropped on y and negated on z.
    EXPECT_NEAR(lean.Angles().x, 45.0f, 1e-3f);
    EXPECT_EQ(lean.Angles().y, 0.0f);
    EXPECT_NEAR(lean.Angles().z, -45.0f, 1e-3f);
    EXPECT_NEAR(lean.SummaryPath(), 2.0f, 1e-5f);
    rotor->Remove();
}

TEST(ProceduralViews, ATrailPausedForThreeSecondsFadesOnAsIfNoTimeHadPassed) {
    ViewContent content;
    auto object = engine::SceneObject::Create("trail");
    auto& trail = object->AddComponent<engine::TrailRenderer>();
    trail.timeSeconds = 1.0f;
    auto& freeze = object->AddComponent<TrailsController>();
    Step();
    freeze.PauseResumeAction(true);
    EXPECT_EQ(trail.timeSeconds, engine::TrailRenderer::kForever);
    Step(3.0f);
    freeze.PauseResumeAction(false);
    // The lifetime is stretched by the length of the pause, 1 + 3 = 4, so points that aged 3
    // seconds while frozen keep the life they had left.
    EXPECT_NEAR(trail.timeSeconds, 4.0f, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(trail.timeSeconds, 4.0f, 1e-3f);
    Step(0.6f);
    // 1.1 seconds after resuming, more than the trail's own 1 second, points from before the pause
    // have run out and the normal lifetime is restored.
    EXPECT_EQ(trail.timeSeconds, 1.0f);
    object->Remove();
}

TEST(ProceduralViews, TracksScrollTheirOwnMaterialWithTheDistanceCovered) {
    ViewContent content;
    std::string error;
    auto shader = engine::Shader::FromText(
        "Test/Track",
        "@property _TrackOffset vector 0 0 0 0\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n", {},
        error);
    auto tank = engine::SceneObject::Create("tank");
    auto& renderer = tank->AddComponent<engine::MeshRenderer>();
    auto shared = core::Make<engine::Material>(shader, "track");
    renderer.SetSharedMaterial(shared);
    auto& tracks = tank->AddComponent<TextureOffsetter>();
    tracks._mode = ECurvimeterMode::ecm_Additive;
    tracks._unitToPixelValue = 0.5f;
    // The name has to match the property declared in the shader text above, as the offset is
    // written under it.
    tracks._renderSources.push_back({&renderer, "_TrackOffset"});
    Step();
    tank->SetPosition({3, 0, 4});
    Step();
    // Moving by (3, 0, 4) covers 5 units, and 5 * 0.5 = 2.5 goes into the y component. It is read
    // through the renderer, which by now holds a material of its own.
    EXPECT_EQ(renderer.SharedMaterial()->GetVector(engine::PropertyId("_TrackOffset")),
              core::Vec4(0, 2.5f, 0, 0));
    EXPECT_EQ(shared->GetVector(engine::PropertyId("_TrackOffset")), core::Vec4(0.0f))
        << "the shared one stays";
    tank->Remove();
}

TEST_F(ScriptedLevel, GroundTilesJumpAheadOnceTheScrollPassesThem) {
    // Set up as a scene template is, so the mark is taken from the loaded values.
    auto source = engine::SceneObject::CreateDetached("tile");
    source->SetLocalPosition({0, 0, 120});
    auto& settings = source->AddComponent<SurfacePlaneCloner>();
    settings._activationOffset = -130.0f;
    settings._copyPosOffset = {0, 0, 960};
    core::Ref<engine::SceneObject> tile = engine::Instantiate(*engine::Template::FromObject(source));
    auto& cloner = *tile->GetComponent<SurfacePlaneCloner>();
    // The scroll value at which the tile jumps: its z less the activation offset, 120 - (-130) =
    // 250. It is already known before the first frame runs.
    EXPECT_EQ(cloner.CheckedZ(), 250.0f);
    Step();
    Update();
    EXPECT_EQ(tile->Position().z, 120.0f) << "before the level starts nothing moves";
    // Called by hand, because the tile was instantiated by the test and not spawned by the level.
    cloner.LevelStarted(*front);
    connection.data.Snapshot.Scrolling = 249.0f;
    Update();
    EXPECT_EQ(tile->Position().z, 120.0f);
    connection.data.Snapshot.Scrolling = 251.0f;
    Update();
    // 251 is past the mark of 250, so the tile moves by the copy offset: 120 + 960 = 1080.
    EXPECT_EQ(tile->Position().z, 1080.0f);
    // Scrolling is still 251. Had the mark stayed at 250, the tile would jump again, to 2040.
    Update();
    EXPECT_EQ(tile->Position().z, 1080.0f) << "one jump a crossing";
    tile->Remove();
}

} // namespace
} // namespace view_test
