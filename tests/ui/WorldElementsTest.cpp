// 3-D elements: how they become 3-D, where they stand, and what follows a scene object.
#include "ui/support/UiFixture.h"

#include "support/LogGuard.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "ui/cameras/Camera3D.h"
#include "ui/components/Anchor3D.h"
#include "ui/drawables/TexturedRect.h"

#include <glm/gtc/quaternion.hpp>

namespace ui_test {
namespace {

using WorldElements = UiFixture;

TEST_F(WorldElements, ChildrenTurn3DAndKeepTheirGivenPlace) {
    auto group = New<Rect>()->Size(Unit(200), Unit(100)).AppendToRoot3d().Ref();
    auto quad = New<TexturedRect>()->Size(Unit(20), Unit(10)).Left(Unit(30)).Top(Unit(40)).Ref();
    auto inner = New<TexturedRect>()->Size(Unit(5), Unit(5)).AppendTo(*quad).Ref();
    quad->AppendTo(*group);
    EXPECT_TRUE(quad->is3d());
    EXPECT_TRUE(inner->is3d());
    EXPECT_EQ(inner->cropMode(), CropMode::none);
    EXPECT_EQ(quad->layer(), 1);
    Frame();
    // Laid out like a screen, in the group's frame.
    EXPECT_EQ(quad->localPosition3d(), core::Vec3(30.0f, 40.0f, 0.0f));
    // A given world position outlasts the next layout pass.
    group->SetWorldPosition({1.0f, 2.0f, 3.0f}).Width(Unit(300));
    Frame();
    EXPECT_EQ(group->localPosition3d(), core::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(group->v2Size().x, 300.0f);

    // 2-D elements refuse 3-D placement: a warning, or the error for the layer.
    auto flat = New<Rect>()->AppendToRoot().Ref();
    {
        testing_support::ExpectLog expect(core::LogLevel::Warning, "Try set world position to 2D gui");
        flat->SetWorldPosition({1.0f, 1.0f, 1.0f});
    }
    EXPECT_THROW(flat->SetLayer(3), std::logic_error);
    EXPECT_EQ(quad->SetLayer(3).layer(), 3);
}

TEST_F(WorldElements, AnchorFollowsItsSceneObjectUntilItGoes) {
    core::Ref<engine::SceneObject> craft = engine::SceneObject::Create("craft");
    craft->SetLocalPosition({5.0f, 0.0f, 2.0f});
    const core::Quat turn = glm::angleAxis(0.5f, core::Vec3(0.0f, 1.0f, 0.0f));
    craft->SetLocalRotation(turn);

    auto bar = New<TexturedRect>()->Size(Unit(80), Unit(8)).AppendToRoot3d().Ref();
    bar->AddComponent<Anchor3D>().SetTarget(*craft);
    Frame();
    EXPECT_EQ(bar->localPosition3d(), core::Vec3(5.0f, 0.0f, 2.0f));
    EXPECT_NEAR(glm::dot(bar->worldRotation(), turn), 1.0f, 1e-6f);
    craft->SetLocalPosition({6.0f, 1.0f, 2.0f});
    Frame();
    EXPECT_EQ(bar->localPosition3d(), core::Vec3(6.0f, 1.0f, 2.0f));
    // Once the target is gone the bar stays where it was.
    craft->Remove();
    core::ReleaseRemoved();
    Frame();
    EXPECT_EQ(bar->localPosition3d(), core::Vec3(6.0f, 1.0f, 2.0f));

    auto flat = New<Rect>()->AppendToRoot().Ref();
    EXPECT_THROW(flat->AddComponent<Anchor3D>(), std::logic_error);
}

TEST_F(WorldElements, BillboardsDrawOnTheDefaultLayer) {
    auto star = New<TexturedRect>()->Size(Unit(10), Unit(10)).SetAsBillboard().Ref();
    EXPECT_TRUE(star->is3d());
    EXPECT_TRUE(star->isBillboard());
    EXPECT_EQ(star->layer(), 0);
    // Made 3-D first, then a billboard: the layer follows.
    auto late = New<TexturedRect>()->SetAs3D().SetAsBillboard().Ref();
    EXPECT_EQ(late->layer(), 0);
}

TEST_F(WorldElements, CameraViewportFollowsTheScreenCrop) {
    auto camera = core::Make<MainGameCamera>();
    auto world = core::Make<GUI>("Hangar", *camera);
    EXPECT_EQ(world->Camera3d(), camera.Get());
    world->screenCropTop(192);
    world->screenCropLeft(108);
    world->Update();
    // Fractions of 1080 x 1920, from the bottom left.
    const core::Vec4 viewport = camera->engineCamera()->viewport;
    EXPECT_FLOAT_EQ(viewport.x, 0.1f);
    EXPECT_FLOAT_EQ(viewport.y, 0.0f);
    EXPECT_FLOAT_EQ(viewport.z, 0.9f);
    EXPECT_FLOAT_EQ(viewport.w, 0.9f);
    camera->Remove();
    EXPECT_THROW(world->UpdateCameraCrop(), std::logic_error);
    world->Remove();
    // A GUI without a 3-D camera has no viewport to keep.
    EXPECT_NO_THROW(gui->UpdateCameraCrop());
}

} // namespace
} // namespace ui_test
