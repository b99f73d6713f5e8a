/*
 * Tests scene-side helpers of the battle view without a running battle: instance pools, pausing,
 * and lights that are looked up by id and written into materials. Each test keeps a ViewContent
 * alive, since that registers the component types and sets the global resources that templates
 * load through. Step runs one scene frame and lets go of removed objects, which a test needs
 * before it checks a component's start or a destruction.
 */
#include "presentation/battleview/ViewHarness.h"

#include "core/Object.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"
#include "presentation/battleview/lighting/BrdfLightSource.h"
#include "presentation/battleview/lighting/LightManager.h"
#include "presentation/battleview/pause/PauseManager.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <gtest/gtest.h>
#include <set>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// Counts the calls that a pool makes on its instances; after the first taking the tests expect one
// of each.
class InitCounter : public engine::ComponentOf<InitCounter>, public IInstanceInitializer {
public:
    void FirstStart() override { ++firstStarts; }
    void Restore() override { ++restores; }
    int firstStarts = 0;
    int restores = 0;
};

// Counts how a FrontOnlyComponent is stopped and started. StartAction runs again when the
// component is enabled after a pause, so one pause and resume brings starts to 2.
class Stepper : public engine::ComponentOf<Stepper, FrontOnlyComponent> {
public:
    int starts = 0, disables = 0;

protected:
    void StartAction() override { ++starts; }
    void DisableAction() override { ++disables; }
};

// A frame of 16 ms. The frame number is static and keeps rising across the tests of this file,
// while the total time handed over stays at 0.
void Step() {
    static uint64_t frame = 0;
    engine::SceneManager::Get().RunFrame({0.016f, 0.0, ++frame});
    core::ReleaseRemoved();
}

// Follows one pool through filling, exhaustion, destruction and reuse. InitCounter is registered
// before the template is loaded, because the loaded instances are expected to carry it.
TEST(Pools, RequestsFillOnceAndTakingReusesFreeInstances) {
    engine::ComponentRegistry::Register<InitCounter>("InitCounter");
    ViewContent content;
    InstanceManager pools;
    auto prefab = Nimbra::Common::Utillities::LoadResource<engine::Template>("effects/counter");
    ASSERT_TRUE(prefab);

    pools.AddNewPool(prefab, 5);
    // The repeated request must add nothing: the pool already holds 5, so its size and the number
    // of instantiations both stay at 5.
    pools.AddNewPool(prefab, 5);
    EXPECT_EQ(pools.PoolSize(prefab.Get()), 5u);
    EXPECT_EQ(pools.Instantiations(), 5);

    std::vector<engine::SceneObject*> taken;
    for (int i = 0; i < 5; ++i)
        taken.push_back(pools.GetInstanceByPrefab(prefab));
    EXPECT_EQ(pools.Instantiations(), 5); // all came from the pool
    for (engine::SceneObject* object : taken) {
        EXPECT_TRUE(object->ActiveSelf());
        auto counters = object->GetComponentsInChildren<InitCounter>(true);
        ASSERT_EQ(counters.size(), 2u); // inactive children are reset too
        EXPECT_EQ(counters[1]->firstStarts, 1);
        EXPECT_EQ(counters[1]->restores, 1);
    }
    // All in use: a new one runs its first start and a restore and comes shown.
    engine::SceneObject* extra = pools.GetInstanceByPrefab(prefab);
    // The five filled instances are all taken, so the count goes from 5 to 6.
    EXPECT_EQ(pools.Instantiations(), 6);
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_EQ(extra->GetComponent<InitCounter>()->firstStarts, 1);
    EXPECT_EQ(extra->GetComponent<InitCounter>()->restores, 1);

    // Hiding frees; a destroyed instance is passed over.
    engine::Destroy(*taken[0]);
    taken[1]->SetActive(false);
    Step();
    // taken[0] is gone and taken[1] is the only hidden one, so it comes back and no seventh
    // instance is made.
    EXPECT_EQ(pools.GetInstanceByPrefab(prefab), taken[1]);
    EXPECT_EQ(pools.Instantiations(), 6);

    // Requests of one on an existing pool top it up to three at most.
    auto other = engine::Template::FromObject(engine::SceneObject::CreateDetached("other"));
    // Four requests ask for 4 instances in total, yet the pool is expected to end with 3.
    for (int i = 0; i < 4; ++i)
        pools.AddNewPool(other, 1);
    EXPECT_EQ(pools.PoolSize(other.Get()), 3u);
}

// Runs scripted moves against pools of six and checks which instance each Take returns. Moves name
// an instance by its index in the taken vector, which is the order in which the fresh pool handed
// them out.
TEST(Pools, TakingGivesTheFirstFreeInstanceInPoolOrder) {
    ViewContent content;
    InstanceManager pools;
    enum Op { Take, Hide, Show, Destroy };
    struct Move {
        Op op;
        int index; // for Take: the instance expected, -1 for a new one
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;
    };
    // Each case starts with all six instances of a fresh pool taken.
    const Case cases[] = {
        {"the lowest index, not the one after the last taken",
         {{Hide, 2}, {Take, 2}, {Hide, 4}, {Hide, 0}, {Take, 0}, {Take, 4}, {Take, -1}}},
        {"freed in falling order", {{Hide, 5}, {Hide, 3}, {Hide, 1}, {Take, 1}, {Take, 3}, {Take, 5}}},
        {"a destroyed instance is passed over", {{Hide, 1}, {Hide, 3}, {Destroy, 1}, {Take, 3}, {Take, -1}}},
        {"an instance its user shows again is in use",
         {{Hide, 0}, {Hide, 2}, {Show, 0}, {Take, 2}, {Take, -1}}},
    };
    // In the first case, hiding 2 and taking gives 2 back. Hiding 4 and then 0 gives 0 before 4,
    // since the lower index wins over the earlier release. With nothing hidden any more, the last
    // Take must make a new instance.
    for (const Case& c : cases) {
        // A template of its own gives each case a fresh pool. The manager and its Instantiations
        // total are shared by the cases, which is why Take compares with the count read just
        // before.
        auto prefab = engine::Template::FromObject(engine::SceneObject::CreateDetached(c.name));
        pools.AddNewPool(prefab, 6);
        std::vector<engine::SceneObject*> taken;
        for (int i = 0; i < 6; ++i)
            taken.push_back(pools.GetInstanceByPrefab(prefab));
        // Six distinct pointers show that no instance was handed out twice while in use; the
        // indexes in the moves depend on that.
        ASSERT_EQ(std::set<engine::SceneObject*>(taken.begin(), taken.end()).size(), 6u) << c.name;
        for (const Move& step : c.moves) {
            switch (step.op) {
            case Hide:
                taken[static_cast<size_t>(step.index)]->SetActive(false);
                break;
            case Show:
                taken[static_cast<size_t>(step.index)]->SetActive(true);
                break;
            case Destroy:
                engine::Destroy(*taken[static_cast<size_t>(step.index)]);
                // The object is let go of here while its pointer stays in taken, so a later move
                // must not name that index again.
                Step();
                break;
            case Take: {
                const int made = pools.Instantiations();
                engine::SceneObject* got = pools.GetInstanceByPrefab(prefab);
                EXPECT_TRUE(got->ActiveSelf()) << c.name;
                if (step.index < 0) {
                    EXPECT_EQ(pools.Instantiations(), made + 1) << c.name;
                    // Appended at the end, so the indexes of the first six do not shift.
                    taken.push_back(got);
                } else {
                    EXPECT_EQ(got, taken[static_cast<size_t>(step.index)])
                        << c.name << ", expected " << step.index;
                }
                break;
            }
            }
        }
    }

    // Beyond 64 instances the bits go on in a second word.
    auto many = engine::Template::FromObject(engine::SceneObject::CreateDetached("many"));
    std::vector<engine::SceneObject*> all;
    // No AddNewPool comes first: asking for an unknown template is enough to start its pool, and
    // all 70 instances stay in use.
    for (int i = 0; i < 70; ++i)
        all.push_back(pools.GetInstanceByPrefab(many));
    all[66]->SetActive(false);
    // With 64 to a word, 65 and 66 are the bits 1 and 2 of the second word. Freeing them in
    // falling order shows that the lower one still comes first.
    all[65]->SetActive(false);
    EXPECT_EQ(pools.GetInstanceByPrefab(many), all[65]);
    // Index 3 lies in the first word, so it is taken before 66, although 66 has been free for
    // longer.
    all[3]->SetActive(false);
    EXPECT_EQ(pools.GetInstanceByPrefab(many), all[3]);
    EXPECT_EQ(pools.GetInstanceByPrefab(many), all[66]);
}

// Hands a clip player, a particle system and a front-only component to the pause manager and takes
// it through several level states. The first two are stopped by setting their speed to 0, the
// third by disabling it.
TEST(Pause, OnlyThePausedStateStopsClipsParticlesAndFrontOnlyComponents) {
    ViewContent content;
    PauseManager pause;
    auto object = engine::SceneObject::Create("paused");
    auto& clips = object->AddComponent<engine::ClipPlayer>();
    auto& particles = object->AddComponent<engine::ParticleSystem>();
    auto& stepper = object->AddComponent<Stepper>();
    // Gives the stepper its first start, from which the later counts go on.
    Step();
    EXPECT_EQ(stepper.starts, 1);
    for (engine::Component* c : object->GetComponents<engine::Component>())
        pause.AddComponent(c);

    using S = Core::LevelState;
    // WaitAdv is not the Paused state, so nothing may stop.
    pause.SetPause(S::WaitAdv);
    EXPECT_FALSE(pause.Paused());
    EXPECT_EQ(particles.simulationSpeed, 1.0f);
    pause.SetPause(S::Paused);
    // Pausing twice must act once: disables stays at 1, and the resume below still brings back
    // speed 1 rather than the 0 set by the first call.
    pause.SetPause(S::Paused);
    EXPECT_EQ(clips.speed, 0.0f);
    EXPECT_EQ(particles.simulationSpeed, 0.0f);
    EXPECT_FALSE(stepper.Enabled());
    EXPECT_EQ(stepper.disables, 1);
    pause.SetPause(S::Process);
    EXPECT_EQ(clips.speed, 1.0f);
    EXPECT_EQ(particles.simulationSpeed, 1.0f);
    EXPECT_TRUE(stepper.Enabled());
    EXPECT_EQ(stepper.starts, 2);
    stepper.SetEnabled(true); // already running: nothing more
    EXPECT_EQ(stepper.starts, 2);

    const size_t before = pause.Count();
    engine::Destroy(*object);
    Step();
    pause.RemoveNulls();
    // The object carried three registered components: the clip player, the particles and the
    // stepper.
    EXPECT_EQ(pause.Count(), before - 3);
    pause.SetPause(S::Paused); // nothing left to touch
}

// Covers the lookup of lights by id, the material copy made for a part that takes the light, and
// the refusal of a render texture as the surface.
TEST(Lighting, LightsAreFoundByIdAndPointLightsAimFromThePart) {
    ViewContent content;
    auto lights = engine::SceneObject::Create("lights");
    auto first = engine::SceneObject::Create("first", lights.Get());
    first->SetPosition({0, 150, 40});
    auto& point = first->AddComponent<BrdfLightSource>();
    point._id = 3;
    point._lightType = 1;
    auto second = engine::SceneObject::Create("second", lights.Get());
    second->AddComponent<BrdfLightSource>()._id = 3; // a later duplicate is ignored
    auto sun = engine::SceneObject::Create("sun", lights.Get());
    sun->SetEulerAngles({90, 0, 0});
    sun->AddComponent<BrdfLightSource>()._id = 8;

    // The 8 names the light that answers for id 0, here the sun. An id that is neither 0 nor in
    // the scene, such as 5, throws.
    LightManager manager(8);
    EXPECT_EQ(manager.GetLightSourceByID(3), &point);
    EXPECT_EQ(manager.GetLightSourceByID(0), sun->GetComponent<BrdfLightSource>());
    EXPECT_THROW(
        {
            try {
                manager.GetLightSourceByID(5);
            } catch (const std::exception& e) {
                // The text is compared inside the try and the exception thrown on, so that
                // EXPECT_THROW can still check its type.
                EXPECT_STREQ(e.what(), "There is no object with such ID: 5 in scene");
                throw;
            }
        },
        std::runtime_error);

    std::string error;
    // Only this shader declares the surface and the light vector; the plain one below has neither,
    // which decides whether ConfigObject makes a copy.
    auto brdf = engine::Shader::FromText("Test/Brdf",
                                         "@property _Brdf_SurfaceData texture white\n"
                                         "@property _BrdfLight vector 0 0 0 0\n@vertex\nvoid main() {}\n"
                                         "@fragment\nvoid main() {}\n",
                                         {}, error);
    auto plain = engine::Shader::FromText("Test/Plain",
                                          "@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n", {}, error);
    ASSERT_TRUE(brdf && plain) << error;
    auto lit = core::Make<engine::Material>(brdf, "lit");
    lit->SetTexture(LightManager::kSurfaceName, engine::Texture::White());
    auto flat = core::Make<engine::Material>(plain, "flat");

    auto part = engine::SceneObject::Create("part");
    part->SetPosition({0, 100, 40});
    auto& litRenderer = part->AddComponent<engine::MeshRenderer>();
    litRenderer.SetSharedMaterial(lit);
    auto other = engine::SceneObject::Create("other");
    auto& flatRenderer = other->AddComponent<engine::MeshRenderer>();
    flatRenderer.SetSharedMaterial(flat);

    LightManager::ConfigObject(point, *part, part->Position());
    LightManager::ConfigObject(point, *other, other->Position());
    EXPECT_NE(litRenderer.SharedMaterial(), lit.Get()); // its own copy took the light
    // From the part at (0, 100, 40) to the light at (0, 150, 40) is (0, 50, 0), which has the
    // direction (0, 1, 0).
    EXPECT_EQ(litRenderer.SharedMaterial()->GetVector(LightManager::kDirectionName), core::Vec4(0, 1, 0, 0));
    // The shared material keeps the default of its property, so other parts drawn with it do not
    // change.
    EXPECT_EQ(lit->GetVector(LightManager::kDirectionName), core::Vec4(0, 0, 0, 0));
    EXPECT_EQ(flatRenderer.SharedMaterial(), flat.Get()); // no copy for a material without the lookup

    // A surface drawn into at run time is no picture to light from: the lit material
    // says so and is left as it was.
    auto drawn = core::Make<engine::Material>(brdf, "drawn");
    drawn->SetTexture(LightManager::kSurfaceName, core::Make<engine::RenderTexture>(4, 4, false));
    EXPECT_THROW(
        {
            try {
                LightManager::ApplyLightToMaterial(point, {0, 100, 40}, *drawn);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "surface2D ololo pish pish!");
                throw;
            }
        },
        std::runtime_error);
    // Still the default, so the exception came before the direction was written.
    EXPECT_EQ(drawn->GetVector(LightManager::kDirectionName), core::Vec4(0, 0, 0, 0));
}

} // namespace
} // namespace view_test
