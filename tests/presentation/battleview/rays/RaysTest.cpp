// Beam weapons drawn from the simulation's beam geometry.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "engine/particles/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "presentation/battleview/rays/RayEmitters.h"

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// These tests read positions, colours and flags straight from the line renderers and never look at
// pixels.
class Rays : public ViewRenderTest {
protected:
    void SetUp() override { UseNullDevice(); }
    // Advances one frame of 0.02 s. An emitter needs such a frame after waking, and again after
    // the number of rays changes, before its renderers match the data.
    void Step() {
        now += 0.02;
        engine::SceneManager::Get().RunFrame({0.02f, now, ++frame});
    }
    // A line template whose material carries the ray colour, or none.
    static core::Ref<engine::Template> LineTemplate(bool rayColour = true) {
        auto root = engine::SceneObject::CreateDetached("Ray");
        auto& line = root->AddComponent<engine::LineRenderer>();
        auto material = Unlit({1, 1, 1, 1});
        // Without this property the material keeps only its white main colour, which is the case
        // the last test uses.
        if (rayColour) material->SetColor("_ovColor", core::Vec4(0.3f, 0.8f, 1.0f, 1.0f));
        line.SetSharedMaterial(material);
        return engine::Template::FromObject(root);
    }
    double now = 0.0;
    uint64_t frame = 0;
};

TEST_F(Rays, CannonFansOutAndFadesRaysThatLeanAside) {
    auto gun = engine::SceneObject::Create("Gun");
    // The emitter is added while the gun is inactive so that both templates are in place before it
    // wakes; the other emitters here are set up in the same order.
    gun->SetActive(false);
    auto& cannon = gun->AddComponent<RayCannonEmitter>();
    cannon._rayObject = LineTemplate();
    cannon._glowRayObject = LineTemplate();
    gun->SetActive(true);
    Step();
    ASSERT_EQ(cannon.Renderers().size(), 1u);

    // Holds the ray count and then one end point per ray, given as x and z: {10, 300} becomes the
    // line position (10, 0, 300).
    RayCannonData data{3, {{0, 300}, {10, 300}, {-25, 300}}};
    cannon.SyncRay(data); // one renderer now, three from the next frame on
    engine::LineRenderer* first = cannon.Renderers()[0]->Line();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPosition(1), core::Vec3(0, 0, 300));
    EXPECT_FLOAT_EQ(first->OwnMaterial()->MainColor().a, 1.0f);
    Step();
    ASSERT_EQ(cannon.Renderers().size(), 3u);
    // The data has to be sent again, because the first call came when only one renderer existed
    // and the two new ones have received nothing yet.
    cannon.SyncRay(data);
    // Alpha falls with the sideways offset: x = 0 gives 1, x = 10 gives 0.5 and x = -25 gives 0.
    // That fits 1 - |x| / 20 held at zero, with the sign of x ignored.
    EXPECT_FLOAT_EQ(cannon.Renderers()[1]->Line()->OwnMaterial()->MainColor().a, 0.5f);
    EXPECT_FLOAT_EQ(cannon.Renderers()[2]->Line()->OwnMaterial()->MainColor().a, 0.0f);
    // The red of 0.3 comes from the template's _ovColor, so fading touches alpha and leaves the
    // ray colour alone.
    EXPECT_FLOAT_EQ(cannon.Renderers()[1]->Line()->OwnMaterial()->MainColor().x, 0.3f);
}

TEST_F(Rays, PulseLasersFlareWithTheirHitsAndHideWhenIdle) {
    auto gun = engine::SceneObject::Create("Pulse gun");
    auto beam = engine::SceneObject::Create("Beam", gun.Get());
    auto& line = beam->AddComponent<engine::LineRenderer>();
    line.startColor = {0.2f, 0.4f, 1.0f, 1.0f};
    gun->SetActive(false);
    auto& pulse = gun->AddComponent<PulseLaserEmitter>();
    // This emitter is handed a beam that already exists under the gun, so the test can keep its
    // own reference to the line. The cannon and the wave emitter take templates instead, and their
    // lines are reached through the renderers.
    pulse._rayObject = beam.Get();
    gun->SetActive(true);
    Step();
    pulse.SyncRay({{5, 200}, 1, 25});
    // The flare adds 1 to all four channels without clamping: the end colour becomes (1.2, 1.4,
    // 2.0, 2.0) while the start colour stays as it was.
    EXPECT_EQ(line.endColor, line.startColor + core::Vec4(1.0f));
    EXPECT_EQ(line.GetPosition(1), core::Vec3(5, 0, 200));
    // Only the middle value changes, from 1 to 0. The 25 stays, yet the end colour returns to the
    // start colour, so hiding the beam also clears its flare.
    pulse.SyncRay({{5, 200}, 0, 25});
    EXPECT_FALSE(beam->ActiveSelf());
    EXPECT_EQ(line.endColor, line.startColor);

    auto waveGun = engine::SceneObject::Create("Wave gun");
    waveGun->SetActive(false);
    auto& wave = waveGun->AddComponent<PulseLaserWaveEmitter>();
    wave._rayObject = LineTemplate();
    wave._glowRayObject = LineTemplate();
    waveGun->SetActive(true);
    Step();
    wave.SyncRay({2, 0, {{{0, 100}, {3, 150}}}, 1, 0});
    engine::LineRenderer* waveLine = wave.Renderer()->Line();
    ASSERT_NE(waveLine, nullptr);
    // Two points give a line of three positions, so the second point is found at index 2.
    EXPECT_EQ(waveLine->PositionCount(), 3);
    EXPECT_EQ(waveLine->GetPosition(2), core::Vec3(3, 100, 150));
    wave.SyncRay({2, 0, {{{0, 100}, {3, 150}}}, 0, 0});
    // The wave emitter hides by disabling the ray and glow line components, whereas the pulse
    // laser deactivates the whole beam object.
    EXPECT_FALSE(waveLine->Enabled());
    EXPECT_FALSE(wave.Renderer()->GlowLine()->Enabled());
}

// The beams hear the simulation's own records through the event route, and nothing else.
TEST_F(Rays, TheSimulationsBeamEventsDrawTheLines) {
    auto gun = engine::SceneObject::Create("Pulse gun");
    auto beam = engine::SceneObject::Create("Beam", gun.Get());
    auto& line = beam->AddComponent<engine::LineRenderer>();
    gun->SetActive(false);
    auto& pulse = gun->AddComponent<PulseLaserEmitter>();
    pulse._rayObject = beam.Get();
    gun->SetActive(true);
    Step();
    Tarvok::Battle::Core::ComponentEvent event;
    // The same event and id serve all three sends below, so the type of the record in CustomData
    // is the only thing that decides whether an emitter draws.
    event.Id = Tarvok::Battle::Core::ComponentEvent::PackData(
        RayWeaponEmitterView::kBeamEvent, Tarvok::Battle::Core::ComponentEvent::PackedData::None);
    event.CustomData = Tarvok::Battle::Core::RayCannonData{1, {{5, 200}}};
    pulse.ProcessEvent(event);
    // No data has reached this line before, so a count of zero means the foreign record was
    // dropped, not drawn and then cleared.
    EXPECT_EQ(line.PositionCount(), 0) << "a cannon's record is not a pulse laser's";
    event.CustomData = Tarvok::Battle::Core::PulseLaserData{{5, 200}, 1, 0};
    pulse.ProcessEvent(event);
    ASSERT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), core::Vec3(5, 0, 200));

    auto cannonGun = engine::SceneObject::Create("Gun");
    cannonGun->SetActive(false);
    auto& cannon = cannonGun->AddComponent<RayCannonEmitter>();
    // Lines whose material has no ray colour keep their own colours, only faded.
    cannon._rayObject = LineTemplate(false);
    cannon._glowRayObject = LineTemplate(false);
    cannonGun->SetActive(true);
    Step();
    event.CustomData = Tarvok::Battle::Core::RayCannonData{1, {{10, 300}}};
    cannon.ProcessEvent(event);
    ASSERT_EQ(cannon.Renderers().size(), 1u);
    engine::LineRenderer* ray = cannon.Renderers()[0]->Line();
    EXPECT_EQ(ray->GetPosition(1), core::Vec3(10, 0, 300));
    // The material is plain white, and an offset of 10 halves alpha just as it does for a ray with
    // its own colour.
    EXPECT_EQ(ray->OwnMaterial()->MainColor(), core::Vec4(1.0f, 1.0f, 1.0f, 0.5f));
}

} // namespace
} // namespace view_test
