// A particle system hosted in the tree: placed and scaled by the layout, drawn at
// the element's depth, and gone with the element.
#include "ui/support/UiFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/drawables/Particles.h"

namespace ui_test {
namespace {

using ParticlesTest = UiFixture;

TEST_F(ParticlesTest, FollowsTheLayoutAndGoesWithTheElement) {
    auto object = engine::SceneObject::Create("stars");
    auto& system = object->AddComponent<engine::ParticleSystem>();
    auto stars =
        New<Particles>(object)->Size(Unit(100), Unit(50)).Left(Unit(20)).Top(Unit(30)).AppendToRoot().Ref();
    int inited = 0;
    stars->onEmitterInited.Connect([&](Particles&) { ++inited; });
    system.startSize = {3.0f, 3.0f};
    stars->SetParticleSize(Points(10)).SetEmmiterSize(Points(10), Unit(4));
    EXPECT_EQ(system.startSize.min, 3.0f); // points do not convert for particles
    EXPECT_EQ(system.shape.scale, core::Vec3(0.0f, 4.0f, 0.0f));
    Frame();
    Frame();
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(object->LocalScale(), core::Vec3(100.0f, 50.0f, 0.0f));
    EXPECT_EQ(object->LocalPosition(), core::Vec3(19.0f, 29.0f, 0.0f));
    EXPECT_TRUE(stars->notGeneratingEvent());

    stars->Emit(5);
    std::vector<engine::DrawItem> items;
    gui->CollectDrawItems(items);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().sortingDepth, -static_cast<float>(stars->curentZIndex()));

    stars->Remove();
    EXPECT_TRUE(object->IsRemoved());
    EXPECT_THROW(New<Particles>(engine::SceneObject::Create("empty")), std::invalid_argument);
}

} // namespace
} // namespace ui_test
