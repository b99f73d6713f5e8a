// A small battle scene through the real shaders, saved as a picture to look at:
// fogged ground far below, a lit craft with its shadow and exhaust, hostile shots.
#include "engine/particles/ParticleLook.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/EglTestContext.h"

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr int kWidthPixels = 270;
constexpr int kHeightPixels = 480;
constexpr float kGroundHeight = -140.0f;

// The scale applies first and the translation last, so the size does not stretch the offset.
core::Mat4 Place(core::Vec3 at, core::Vec3 scale) {
    return glm::scale(glm::translate(core::Mat4(1.0f), at), scale);
}

// Builds a rolling grid of 49 by 49 vertices, x from -450 to 450 and z from -150 to 750. The two
// waves add up to at most 27 units either way, so the ground stays between -167 and -113. It has
// no normals; the caller computes them.
MeshData Ground() {
    MeshData data;
    constexpr int kCells = 48;
    constexpr float kSpan = 900.0f;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            const float fx = (static_cast<float>(x) / kCells - 0.5f) * kSpan;
            const float fz = static_cast<float>(z) / kCells * kSpan - 150.0f;
            const float h = 18.0f * std::sin(fx * 0.021f) * std::cos(fz * 0.017f) +
                            9.0f * std::sin(fz * 0.05f + fx * 0.03f);
            data.positions.push_back({fx, kGroundHeight + h, fz});
            // Integer division groups the vertices into patches of 6 by 5, and every third patch
            // along a row or column takes the field colour.
            const bool field = ((x / 6) + (z / 5)) % 3 == 0;
            data.colors32.push_back(field ? Color32{150, 160, 110, 255} : Color32{120, 140, 120, 235});
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // Here a is a cell's near left corner and b the one behind it, a whole row of 49
            // vertices later. Both triangles wind a, b, b + 1 and a, b + 1, a + 1, which turns
            // their faces up; another order would flip the normals.
            const uint32_t a = static_cast<uint32_t>(z * (kCells + 1) + x), b = a + kCells + 1;
            for (uint32_t i : {a, b, b + 1, a, b + 1, a + 1})
                data.indices.push_back(i);
        }
    return data;
}

core::Ref<Texture> Glow() {
    constexpr int kPixels = 32;
    auto texture = core::Make<Texture>(kPixels, kPixels, TextureFormat::Rgba8, "glow");
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            // Distance from the centre to the middle of the pixel, 1 at the edge of the texture.
            // The core ends at 1 / 2.2, about 0.45, and the halo at 1, so the corners are clear.
            const float d = glm::length(core::Vec2(x + 0.5f, y + 0.5f) / float(kPixels) * 2.0f - 1.0f);
            const float core = std::clamp(1.0f - d * 2.2f, 0.0f, 1.0f),
                        halo = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Core and halo together can reach 1.6, and a float past 255 must not be cast to a
            // byte, hence the min. At d = 0.5 only the halo is left: 255 * 0.25 * 0.6 gives 38.
            const auto v = static_cast<uint8_t>(std::min(255.0f, 255.0f * (core + halo * halo * 0.6f)));
            texture->SetPixel(
                x, y, Color32{255, static_cast<uint8_t>(std::min(255.0f, 140.0f + 115.0f * core)), 200, v});
        }
    return texture;
}

TEST(GlesLookTest, BattleVignette) {
    const auto& context = render_test::EglTestContext::Get();
    if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
    Graphics::SetDevice(std::make_unique<GlesRenderDevice>());
    ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    {
        ShaderGlobals::EnableKeyword("BRDF_FOG_ENABLED");
        SetGlobal("_BrdfFogColor", Color(0.36f, 0.4f, 0.46f, 1.0f));
        // The fog starts at -80, above the highest ground at -113 and below the craft at 0.
        SetGlobal("_BrdfFogStartHeight", kGroundHeight + 60.0f);
        SetGlobal("_BrdfFogFade", 1.0f / 150.0f);

        auto target = core::Make<RenderTexture>(kWidthPixels, kHeightPixels, true, 4);
        CameraView camera;
        // Tilted 73.5 degrees down from a height of 336, the view axis meets y = 0 near z 39,
        // close to the craft at z 45.
        camera.view =
            CameraView::ViewFrom({0, 336, -60}, glm::angleAxis(glm::radians(73.5f), core::Vec3(1, 0, 0)));
        // The cast keeps 270 / 480 from being an integer division, which would give 0.
        camera.projection =
            CameraView::Perspective(50.0f, float(kWidthPixels) / kHeightPixels, 0.05f, 1000.0f);
        camera.clearColor = {0.3f, 0.23f, 0.18f, 1.0f};
        camera.target = target.Get();
        // Bits 0 to 8 and bit 10, so layer 9 is left out; the items here are all on layer 0.
        camera.cullingMask = 0x5FF;

        auto ground = core::Make<Mesh>(Ground());
        ground->RecalculateNormals();
        auto terrain = core::Make<Material>(ShaderLibrary::Find("Tarvok/Terrain"));
        terrain->SetVector("_HeightRange", {kGroundHeight - 25.0f, kGroundHeight + 25.0f, 0, 0});

        auto box = core::Make<Mesh>(CubeData());
        auto hull = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
        hull->SetMainColor({0.35f, 0.55f, 0.9f, 1});
        auto trim = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
        trim->SetMainColor({0.95f, 0.75f, 0.25f, 1});
        trim->EnableKeyword("EMISSION_CONST_ON");
        trim->SetFloat("_EmissionConstant", 0.3f);

        auto blob = core::Make<Mesh>(QuadData(1.0f));
        auto shadow = core::Make<Material>(ShaderLibrary::Find("Tarvok/Shadow"));
        // The shots have a quad mesh of their own, marked dynamic so that they can merge; the
        // shadow's quad stays static.
        auto quad = core::Make<Mesh>(QuadData(1.0f));
        quad->SetDynamic(true);
        // Cloned so that the texture and colour set here do not reach the material that
        // AdditiveMaterial hands out.
        auto shots = ParticleLook::AdditiveMaterial()->Clone();
        shots->SetMainTexture(Glow());
        shots->SetMainColor({1.0f, 0.55f, 0.2f, 1});

        LineStrip exhaust;
        exhaust.style = {6.0f, 0.5f, {0.55f, 0.85f, 1.0f, 1.0f}, {0.1f, 0.3f, 1.0f, 0.0f}};
        exhaust.SetPositionCount(8);
        // Points run from z 28 to 0 in steps of 4, in world space, since the strip is drawn with
        // an identity matrix.
        for (int i = 0; i < 8; ++i)
            exhaust.SetPosition(i, {0, 0, 28.0f - i * 4.0f});
        auto flame = ParticleLook::AdditiveMaterial()->Clone();
        flame->SetMainTexture(nullptr);

        std::vector<DrawItem> items;
        // Items keep plain pointers to the mesh and material, so both must live until Render
        // below.
        auto add = [&](Mesh& mesh, Material& material, const core::Mat4& world, int layer = 0) {
            DrawItem item;
            item.mesh = &mesh;
            item.material = &material;
            item.world = world;
            item.layer = layer;
            item.worldBounds = mesh.LocalBounds().Transformed(world);
            items.push_back(item);
        };
        add(*ground, *terrain, core::Mat4(1.0f));
        const core::Vec3 craft(0, 0, 45);
        // Parts are placed in the craft's own units and grow 2.5 times with it: trim at x 7.8 ends
        // up 19.5 units from the middle.
        const core::Mat4 craftWorld = glm::scale(glm::translate(core::Mat4(1.0f), craft), core::Vec3(2.5f));
        auto part = [&](Material& m, core::Vec3 at, core::Vec3 size) {
            add(*box, m, craftWorld * Place(at, size));
        };
        part(*hull, {0, 0, 0}, {2.6f, 1.8f, 13});
        part(*hull, {0, -0.2f, -1.5f}, {16, 0.5f, 4.5f});
        part(*hull, {0, 0, -5.5f}, {6.5f, 0.4f, 2});
        part(*trim, {0, 1.1f, 2.5f}, {1.3f, 0.9f, 3.2f});
        part(*trim, {-7.8f, -0.1f, -1.5f}, {0.6f, 0.7f, 4.6f});
        part(*trim, {7.8f, -0.1f, -1.5f}, {0.6f, 0.7f, 4.6f});
        // Lays the upright quad on the ground. It is scaled before it is turned, so the 45 in y
        // becomes its length along z.
        const core::Mat4 flat = glm::rotate(core::Mat4(1.0f), glm::radians(90.0f), core::Vec3(1, 0, 0));
        add(*blob, *shadow,
            glm::translate(core::Mat4(1.0f), {12, kGroundHeight + 22.0f, 110}) * flat *
                glm::scale(core::Mat4(1.0f), {60, 45, 1}));
        // Steps of 15 degrees close the circle after 24 shots, at radius 40 around z 140.
        for (int i = 0; i < 24; ++i) {
            const float a = glm::radians(i * 15.0f);
            add(*quad, *shots, Place({std::sin(a) * 40.0f, 2.0f, 140.0f + std::cos(a) * 40.0f}, {9, 9, 1}));
        }
        // Column 3 of the inverted view matrix is the camera's position in the world.
        add(*exhaust.Build(core::Vec3(glm::inverse(camera.view)[3])), *flame, core::Mat4(1.0f));

        FrameRenderer renderer;
        renderer.Render(camera, items);
        // The shots share one dynamic mesh and one material, so all 24 must have been merged.
        EXPECT_GE(renderer.LastStats().batched, 24);
        Image image = CaptureTexture(*target);
        std::string error;
        EXPECT_TRUE(SavePng(image, std::filesystem::temp_directory_path() / "tarvok-battle.png", error))
            << error;

        // The craft reads saturated against a muted, fogged ground.
        auto saturation = [](Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
        // Rows count from the bottom, so this pixel is near the upper left corner, on the ground.
        // The spread between its strongest and weakest channel is 0 for a pure grey.
        const Color32 ground_ = image.At(20, 440);
        EXPECT_LT(saturation(ground_), 40);
    }
    // The block above has ended by now, so its textures, meshes and target are gone before their
    // device is.
    Graphics::SetDevice(nullptr);
}

} // namespace
