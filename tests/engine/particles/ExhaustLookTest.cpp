// A craft with its exhaust through the real shaders and the scene's drawing stage,
// saved as a picture to look at.
#include "engine/render/EglTestContext.h"

#include "engine/particles/ExhaustEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "engine/scene/rendering/SceneRenderer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr int kWidthPixels = 360;
constexpr int kHeightPixels = 640;

// The size is applied as the part's scale, so every box can share one mesh. The part stays in the
// scene as a child of the parent after the local handle is gone.
void AddBox(SceneObject& parent, const core::Ref<Mesh>& cube, const core::Ref<Material>& material,
            core::Vec3 at, core::Vec3 size) {
    auto part = SceneObject::Create("Part", &parent);
    part->SetLocalPosition(at);
    part->SetLocalScale(size);
    part->AddComponent<MeshFilter>().SetSharedMesh(cube);
    part->AddComponent<MeshRenderer>().SetSharedMaterial(material);
}

TEST(ExhaustLook, FlameAndGlowBehindTheCraft) {
    const auto& context = render_test::EglTestContext::Get();
    // The real shaders need a working GL ES context; a machine without one skips the test and does
    // not fail it.
    if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
    // The device comes first, because the render texture, meshes and materials below are made for
    // it.
    Graphics::SetDevice(std::make_unique<GlesRenderDevice>());
    ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    {
        // The block limits the life of the local handles: meshes, materials and objects held here
        // are let go before the scene is unloaded and the device removed.
        auto cameraObject = SceneObject::Create("Camera");
        cameraObject->SetLocalPosition({0.0f, 62.0f, -30.0f});
        cameraObject->LookAt({0.0f, 0.0f, -6.0f});
        Camera& camera = cameraObject->AddComponent<Camera>();
        camera.fieldOfView = 50.0f;
        camera.nearPlane = 0.05f;
        camera.clearColor = {0.3f, 0.23f, 0.18f, 1.0f};
        // The camera draws into a texture rather than a window, and the picture is read back from
        // it further down.
        camera.target = core::Make<RenderTexture>(kWidthPixels, kHeightPixels, true, 4);

        auto sun = SceneObject::Create("Sun");
        sun->SetLocalEulerAngles({50.0f, 30.0f, 0.0f});
        sun->AddComponent<Light>().kind = Light::Kind::Key;

        auto cube = core::Make<Mesh>(CubeData());
        // Each call makes a new material, so parts of one colour share the result of a single
        // call, as hull does.
        auto lit = [](core::Vec4 color) {
            auto m = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
            m->SetMainColor(color);
            return m;
        };
        auto ground = SceneObject::Create("Ground");
        AddBox(*ground, cube, lit({0.22f, 0.27f, 0.25f, 1.0f}), {0.0f, -30.0f, 0.0f}, {200.0f, 1.0f, 200.0f});

        auto craft = SceneObject::Create("Craft");
        const auto hull = lit({0.35f, 0.55f, 0.9f, 1.0f});
        const auto trim = lit({0.9f, 0.9f, 0.95f, 1.0f});
        AddBox(*craft, cube, hull, {0.0f, 0.0f, 0.0f}, {2.6f, 1.8f, 13.0f});
        AddBox(*craft, cube, hull, {0.0f, -0.2f, -1.5f}, {16.0f, 0.5f, 4.5f});
        AddBox(*craft, cube, trim, {0.0f, 1.1f, 2.5f}, {1.3f, 0.9f, 3.2f});
        for (float x : {-1.8f, 1.8f}) {
            auto nozzle = SceneObject::Create("Nozzle", craft.Get());
            nozzle->SetLocalPosition({x, 0.0f, -6.6f});
            ExhaustEffect::Attach(*nozzle, {0.55f});
        }

        SceneManager& scenes = SceneManager::Get();
        // Ninety steps of 1/60 s let the exhaust build up for 1.5 simulated seconds. Counting from
        // 1 makes the elapsed time of the first frame 1/60 s, not 0.
        for (int frame = 1; frame <= 90; ++frame)
            scenes.RunFrame({1.0f / 60.0f, frame / 60.0, static_cast<uint64_t>(frame)});
        SceneRenderer::Get().RenderFrame();
        // At one draw per box the four boxes give four, so a count above six needs draws from the
        // exhausts too.
        EXPECT_GT(SceneRenderer::Get().LastStats().drawn, 6);

        Image image = CaptureTexture(*camera.target);
        std::string error;
        EXPECT_TRUE(SavePng(image, std::filesystem::temp_directory_path() / "tarvok-exhaust.png", error))
            << error;
        // Just behind the nozzles the flame is bright and blue; the ground beside it is not.
        const Camera* c = &camera;
        // The point lies 1.9 units behind the right nozzle, which sits at x 1.8 and z -6.6. Its
        // screen position is used directly as a pixel, so moving the camera or the nozzles moves
        // what is sampled.
        const core::Vec3 flame = c->WorldToScreen({1.8f, 0.0f, -8.5f});
        const Color32 hot = image.At(static_cast<int>(flame.x), static_cast<int>(flame.y));
        EXPECT_GT(hot.b, 200) << int(hot.r) << "," << int(hot.g) << "," << int(hot.b);
        EXPECT_GE(hot.b, hot.r);
        // A pixel near the picture's corner, away from the craft, shows that the brightness
        // belongs to the flame and not to the whole image.
        const Color32 side = image.At(20, 20);
        EXPECT_LT(side.b, 140);
    }
    // Order matters: the scene gives up its objects, the removed ones are released, and only then
    // does the device go, so nothing drawn with it outlives it here.
    SceneManager::Get().UnloadScene(SceneManager::Get().ActiveScene());
    core::ReleaseRemoved();
    Graphics::SetDevice(nullptr);
}

} // namespace
