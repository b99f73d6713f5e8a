// Draws through the GL ES back end into render textures and checks pixels. Skips
// where the machine has no GL ES.
#include "engine/render/Blit.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/EglTestContext.h"
#include "support/LogGuard.h"

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr int kTargetPixels = 128;
const Color kBackground{0.3f, 0.23f, 0.18f, 1.0f};

// Gives each test a fresh device, a 128 by 128 target and a camera that looks at the origin from
// the right, above and in front, so a cube there shows its top, its -z face and its +x face. Pixel
// rows count from the bottom: a higher y in At() is higher in the picture.
class GlesRenderTest : public ::testing::Test {
protected:
    // A skip here ends the test before a device or a target exists. GoogleTest still calls
    // TearDown then, so that must cope with an empty target.
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        Graphics::SetDevice(std::make_unique<GlesRenderDevice>());
        ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        target = core::Make<RenderTexture>(kTargetPixels, kTargetPixels, true, 4);
        camera.view = glm::lookAtLH(core::Vec3(1.6f, 1.8f, -2.4f), core::Vec3(0.0f), core::Vec3(0, 1, 0));
        camera.projection = CameraView::Perspective(50.0f, 1.0f, 0.05f, 100.0f);
        camera.clearColor = kBackground;
        camera.target = target.Get();
    }
    // Objects local to a test are gone by now, as its body has ended; only the fixture's target is
    // left to release before the device.
    void TearDown() override {
        // GL objects must go while the context is current.
        target.Reset();
        Graphics::SetDevice(nullptr);
    }

    // Renders one item and reads the picture back. The frame goes to camera.target but the pixels
    // come from the member target, so a test that points the camera elsewhere gets a picture that
    // does not show its draw. The camera's clear flags apply on each call, and the returned image
    // is unaffected by later draws.
    Image Draw(Mesh& mesh, Material& material, const core::Mat4& world = core::Mat4(1.0f)) {
        DrawItem item;
        item.mesh = &mesh;
        item.material = &material;
        item.world = world;
        item.worldBounds = mesh.LocalBounds().Transformed(world);
        renderer.Render(camera, std::span<const DrawItem>(&item, 1));
        return CaptureTexture(*target);
    }

    // The weights add up to 1, so the result stays within 0 to 255.
    static float Luma(Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    // Drivers round colours to 8 bits in their own way.
    static void ExpectColor(Color32 actual, Color expected) {
        // Compares after rounding to bytes, with two steps of room in each channel, alpha
        // included.
        const Color32 e = ToColor32(expected);
        EXPECT_NEAR(actual.r, e.r, 2);
        EXPECT_NEAR(actual.g, e.g, 2);
        EXPECT_NEAR(actual.b, e.b, 2);
        EXPECT_NEAR(actual.a, e.a, 2);
    }

    core::Ref<RenderTexture> target;
    CameraView camera;
    FrameRenderer renderer;
};

TEST_F(GlesRenderTest, LitCubeShowsKeyLightShadeAndBackground) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{200, 60, 40, 255}));
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    Image image = Draw(*cube, *lit);
    ASSERT_EQ(image.width, kTargetPixels);

    std::string error;
    const auto png = std::filesystem::temp_directory_path() / "tarvok-lit-cube.png";
    EXPECT_TRUE(SavePng(image, png, error)) << error;

    // This close to the corner the cube does not reach, so the clear colour must come back
    // unchanged.
    ExpectColor(image.At(2, 2), kBackground);
    // The top face (towards the light) is brighter than the -z face; both stay red.
    const Color32 top = image.At(64, 84);
    // Left of the middle and below it lies the -z face; the +x face is to the right.
    const Color32 front = image.At(52, 50);
    EXPECT_GT(Luma(top), Luma(front) + 10.0f) << "top " << int(top.r) << " front " << int(front.r);
    for (Color32 c : {top, front}) {
        EXPECT_GT(c.r, c.g);
        EXPECT_GT(c.r, c.b);
    }
}

TEST_F(GlesRenderTest, GroundLightsFlatFacesAsTheLitShaderAndFacesWithoutNormalsAsTheUnlitOne) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{90, 150, 70, 200}));
    // Highlight and rim change across a face, which the ground leaves to its corners.
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    auto ground = core::Make<Material>(ShaderLibrary::Find("Tarvok/Ground"));
    for (Material* m : {lit.Get(), ground.Get()})
        m->SetVector("_Brdf_SurfaceData", core::Vec4(0.0f, 0.55f, 0.0f, 0.0f));
    // Fog is on for both shaders, so the comparison covers their fog as well as their light. The
    // keyword is global and outlives the materials.
    ShaderGlobals::EnableKeyword("BRDF_FOG_ENABLED");
    SetGlobal("_BrdfFogColor", Color(0.5f, 0.6f, 0.7f, 1.0f));
    SetGlobal("_BrdfFogStartHeight", 0.5f);
    SetGlobal("_BrdfFogFade", 0.25f);
    // Both draws use the same target, one after the other; each image is read back before the next
    // frame clears it.
    const Image expected = Draw(*cube, *lit), actual = Draw(*cube, *ground);
    // One point on each visible face: top, -z and +x.
    for (auto [x, y] : {std::pair{64, 84}, {52, 50}, {80, 52}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
        ExpectColor(actual.At(x, y), ToColor(expected.At(x, y)));
    }

    // Zero normals mark faces that take no light. The ground shader must then give the plain
    // vertex colour with fog, just as the unlit one does.
    MeshData bare = CubeData(1.0f, Color32{90, 150, 70, 255});
    for (core::Vec3& n : bare.normals)
        n = core::Vec3(0.0f);
    auto lamp = core::Make<Mesh>(bare);
    auto unlit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Unlit"));
    const Image glow = Draw(*lamp, *unlit), drawn = Draw(*lamp, *ground);
    // Switched off only after both pictures are drawn, and before the test ends, since later tests
    // would otherwise draw with fog.
    ShaderGlobals::DisableKeyword("BRDF_FOG_ENABLED");
    ExpectColor(drawn.At(52, 50), ToColor(glow.At(52, 50)));
    ExpectColor(drawn.At(64, 84), ToColor(glow.At(64, 84)));
}

// A glow and a textured picture share the flat shader's one program: untextured, it
// samples white and keeps its colours exactly; textured, it takes the texels.
TEST_F(GlesRenderTest, FlatShaderDrawsGlowsAndPicturesWithOneProgram) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{90, 150, 70, 255}));
    auto glow = core::Make<Material>(ShaderLibrary::Find("Tarvok/Unlit"));
    const Image plain = Draw(*cube, *glow);
    // Read after the first draw, so the shader's program is already linked and counted; a second
    // one for the textured draw would raise the number.
    const int programs = Graphics::Device().Stats().programsLinked;
    ExpectColor(plain.At(52, 50), ToColor(Color32{90, 150, 70, 255}));
    ExpectColor(plain.At(64, 84), ToColor(Color32{90, 150, 70, 255}));

    auto texture = core::Make<Texture>(1, 1, TextureFormat::Rgba8, "half red");
    // Texel and vertex colour multiply: 90 * 255 / 255 = 90, 150 * 0 = 0 and 70 * 128 / 255 = 35,
    // the colour expected below.
    texture->SetPixels(std::vector<uint8_t>{255, 0, 128, 255});
    auto picture = core::Make<Material>(ShaderLibrary::Find("Tarvok/Unlit"));
    picture->SetMainTexture(texture);
    const Image textured = Draw(*cube, *picture);
    EXPECT_EQ(Graphics::Device().Stats().programsLinked, programs) << "a program of its own for the texture";
    ExpectColor(textured.At(52, 50), ToColor(Color32{90, 0, 35, 255}));
}

TEST_F(GlesRenderTest, EmissionKeywordsAndFogChangeTheSurface) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{90, 110, 140, 255}));
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    // The same pixel without any of the changes, which the brightness case measures against.
    const Color32 plain = Draw(*cube, *lit).At(52, 50);

    // Each case changes a material or the globals in set and judges the resulting pixel in check.
    struct Case {
        const char* name;
        std::function<void(Material&)> set;
        std::function<void(Color32)> check;
    };
    const Case cases[] = {
        {"constant emission brightens",
         [](Material& m) {
             m.EnableKeyword("EMISSION_CONST_ON");
             m.SetFloat("_EmissionConstant", 1.5f);
         },
         [&](Color32 c) { EXPECT_GT(Luma(c), Luma(plain) + 30.0f); }},
        {"multiplier zero goes black",
         [](Material& m) {
             m.EnableKeyword("EMISSION_MULTIPLY_ON");
             m.SetFloat("_EmissionMultiplier", 0.0f);
         },
         [](Color32 c) { EXPECT_LT(Luma(c), 3.0f); }},
        {"fog over the whole cube gives the fog colour",
         [](Material&) {
             ShaderGlobals::EnableKeyword("BRDF_FOG_ENABLED");
             SetGlobal("_BrdfFogColor", Color(0.1f, 0.8f, 0.2f, 1.0f));
             // The start height lies far above the cube, whose top is at 0.5, so with a fade of 1
             // no surface colour is left.
             SetGlobal("_BrdfFogStartHeight", 10.0f);
             SetGlobal("_BrdfFogFade", 1.0f);
         },
         [](Color32 c) { ExpectColor(c, Color(0.1f, 0.8f, 0.2f, 1.0f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clone for each case keeps the keywords and values of one from carrying over into the
        // next.
        auto material = lit->Clone();
        c.set(*material);
        c.check(Draw(*cube, *material).At(52, 50));
        // Run after every case, also those that never switched fog on, because the keyword belongs
        // to the globals and not to the clone.
        ShaderGlobals::DisableKeyword("BRDF_FOG_ENABLED");
    }
}

TEST_F(GlesRenderTest, RenderTextureFeedsAnotherCamera) {
    // A quad textured with the cube's picture, seen through a second camera.
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{40, 160, 220, 255}));
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    // Only the drawing matters here, not the returned image: it fills the target that the quad
    // then shows as its texture.
    Draw(*cube, *lit);

    auto screen = core::Make<RenderTexture>(64, 64);
    auto quad = core::Make<Mesh>(QuadData(2.0f));
    auto unlit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Unlit"));
    unlit->SetMainTexture(target);
    // The view keeps its default and the projection spans -1 to 1, so the quad of side 2 fills the
    // screen exactly.
    CameraView flat;
    flat.projection = CameraView::Orthographic(-1, 1, -1, 1, -1, 1);
    flat.target = screen.Get();
    DrawItem item;
    item.mesh = quad.Get();
    item.material = unlit.Get();
    renderer.Render(flat, std::span<const DrawItem>(&item, 1));

    // At half the size, pixel 1 of the screen covers pixels 2 and 3 of the source, both
    // background, so the corner can be compared exactly.
    Image image = CaptureTexture(*screen);
    Image source = CaptureTexture(*target);
    // Same picture at half the size: the corner is background, the middle is the cube.
    EXPECT_EQ(image.At(1, 1), source.At(2, 2));
    const Color32 middle = image.At(32, 32);
    EXPECT_GT(middle.b, middle.r);
}

TEST_F(GlesRenderTest, APictureKeepsItsColourWhenItsDepthBufferGoes) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{40, 160, 220, 255}));
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    const Image drawn = Draw(*cube, *lit);
    // The picture is compared byte for byte before and after, so losing the depth buffer must
    // neither clear nor redraw the colour.
    target->DropDepth();
    EXPECT_FALSE(target->HasDepth());
    EXPECT_EQ(CaptureTexture(*target).rgba, drawn.rgba);

    // Drawn into again, it still takes the picture, without a depth test.
    auto quad = core::Make<Mesh>(QuadData(0.5f));
    auto unlit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Unlit"));
    unlit->SetMainColor({0, 1, 0, 1});
    camera.view = core::Mat4(1.0f);
    // In this projection the quad, of side 0.5 and centred at -0.5, covers pixels 16 to 48 in each
    // direction, with 32 in its middle.
    camera.projection = CameraView::Orthographic(-1, 1, -1, 1, -1, 1);
    ExpectColor(Draw(*quad, *unlit, glm::translate(core::Mat4(1.0f), {-0.5f, -0.5f, 0.5f})).At(32, 32),
                {0, 1, 0, 1});
}

TEST_F(GlesRenderTest, OverlayCameraClearsDepthOnlyAndDrawsOverTheScene) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{200, 60, 40, 255}));
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    const Image scene = Draw(*cube, *lit);

    // A small quad close to the overlay's camera, in the lower left quarter only.
    auto quad = core::Make<Mesh>(QuadData(0.5f));
    auto unlit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Unlit"));
    unlit->SetMainColor({0, 1, 0, 1});
    camera.view = core::Mat4(1.0f);
    camera.projection = CameraView::Orthographic(-1, 1, -1, 1, -1, 1);
    // Colour is kept, so the scene stays visible around the quad. Depth is cleared, so what the
    // cube left there cannot hide the overlay, whatever the two cameras' depth ranges are.
    camera.clear = ClearFlags::DepthOnly;
    const Image stacked = Draw(*quad, *unlit, glm::translate(core::Mat4(1.0f), {-0.5f, -0.5f, 0.5f}));

    ExpectColor(stacked.At(32, 32), {0, 1, 0, 1});
    // The quad ends at pixel 48, just short of this point on the cube.
    EXPECT_EQ(stacked.At(52, 50), scene.At(52, 50)); // the cube survives beside it
    EXPECT_EQ(stacked.At(120, 120), scene.At(120, 120));
}

TEST_F(GlesRenderTest, AShaderThatDoesNotCompileLogsItsNameAndDrawsNothing) {
    std::string error;
    // The fragment stage uses an undeclared name. Reading the text still succeeds, as the stages
    // are compiled only when something is drawn with the shader.
    auto shader = Shader::FromText("Test/Typo",
                                   "@vertex\nvoid main() { gl_Position = vec4(0.0); }\n"
                                   "@fragment\nvoid main() { tk_FragColor = vec4(nope); }\n",
                                   nullptr, error);
    ASSERT_TRUE(shader) << error;
    auto material = core::Make<Material>(shader);
    auto cube = core::Make<Mesh>(CubeData());
    // Has to exist before the first draw, which is when the error is logged. The second draw must
    // not log it again, so a broken shader does not fill the log frame after frame.
    testing_support::ExpectLog log(core::LogLevel::Error, "shader Test/Typo: fragment stage");
    Draw(*cube, *material);
    Draw(*cube, *material);
    EXPECT_EQ(log.Seen(), 1);
    // The statistics are those of the latest Render, the second draw.
    EXPECT_EQ(renderer.LastStats().drawCalls, 0);
}

TEST_F(GlesRenderTest, BlitCopiesThroughAMaterialAndKeepsItsTexture) {
    auto cube = core::Make<Mesh>(CubeData(1.0f, Color32{230, 200, 60, 255}));
    auto lit = core::Make<Material>(ShaderLibrary::Find("Tarvok/Lit"));
    Image source = Draw(*cube, *lit);

    // Same size as the source, so pixels match one to one and can be compared at equal positions.
    auto copy = core::Make<RenderTexture>(kTargetPixels, kTargetPixels, false);
    auto tint = core::Make<Material>(ShaderLibrary::Find("Tarvok/Blit"));
    // Multiplying by this colour removes red and leaves green and blue as they were, which proves
    // that the copy went through the material.
    tint->SetMainColor({0, 1, 1, 1});
    Blit(renderer, target, copy.Get(), *tint);
    Image image = CaptureTexture(*copy);
    for (auto [x, y] : {std::pair{2, 2}, std::pair{64, 64}, std::pair{52, 50}}) {
        const Color32 a = source.At(x, y), b = image.At(x, y);
        EXPECT_EQ(b.r, 0);
        EXPECT_NEAR(b.g, a.g, 1);
        EXPECT_NEAR(b.b, a.b, 1);
    }
    // The material had no texture before the blit and must have none after it, so one material can
    // serve several copies.
    EXPECT_FALSE(tint->MainTexture());
}

TEST_F(GlesRenderTest, AlphaTextureSamplesAsAlphaOverWhiteAndResizesInPlace) {
    auto glyphs = core::Make<Texture>(2, 2, TextureFormat::Alpha8, "glyphs");
    glyphs->SetPixels(std::vector<uint8_t>{255, 255, 255, 255});
    // Read before the resize. Materials and other holders of the handle must still reach the
    // texture once its size has changed.
    const TextureId handle = glyphs->GpuTexture();
    glyphs->Resize(4, 4);
    // One byte a texel: 16 for the new 4 by 4 size, where 2 by 2 took 4.
    glyphs->SetPixels(std::vector<uint8_t>(16, 128));
    EXPECT_EQ(glyphs->GpuTexture(), handle);

    auto quad = core::Make<Mesh>(QuadData(2.0f));
    auto sprite = core::Make<Material>(ShaderLibrary::Find("Tarvok/Sprite"));
    sprite->SetMainTexture(glyphs);
    camera.view = core::Mat4(1.0f);
    camera.projection = CameraView::Orthographic(-1, 1, -1, 1, -1, 1);
    // Over black, white at alpha 128 gives 255 * 128 / 255 = 128 in each channel.
    camera.clearColor = Color(0, 0, 0, 1);
    const Color32 c = Draw(*quad, *sprite).At(64, 64);
    // White at half alpha over black.
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);
}

// Added light (one, one) weighs the sprite's colour by its alpha: clear texels add nothing.
TEST_F(GlesRenderTest, AnAdditiveSpriteAddsOnlyWhereItCovers) {
    auto texture = core::Make<Texture>(2, 1, TextureFormat::Rgba8, "spot");
    // Point sampling keeps the two texels apart, so the left half of the quad is wholly clear and
    // the right half wholly at alpha 128; smoothing would mix them.
    texture->SetFilter(TextureFilter::Point);
    texture->SetPixels(std::vector<uint8_t>{255, 255, 255, 0, 255, 255, 255, 128});
    auto quad = core::Make<Mesh>(QuadData(2.0f));
    auto sprite = core::Make<Material>(ShaderLibrary::Find("Tarvok/Sprite"));
    sprite->SetMainTexture(texture);
    // Factors of 1 for source and destination add the sprite to what is there, and its blend state
    // comes from these material values.
    sprite->SetFloat("_BlendingModeScr", 1.0f);
    sprite->SetFloat("_BlendingModeDst", 1.0f);
    camera.view = core::Mat4(1.0f);
    camera.projection = CameraView::Orthographic(-1, 1, -1, 1, -1, 1);
    camera.clearColor = Color(0.2f, 0.2f, 0.2f, 1);
    const Image image = Draw(*quad, *sprite);
    // The background is 0.2 * 255 = 51. The clear texel is white but has alpha 0, so it must leave
    // that value alone.
    EXPECT_NEAR(image.At(32, 64).r, 51, 2) << "a clear texel added light";
    // White weighted by alpha 128 adds 128, giving 179, with a little more room because two
    // roundings meet.
    EXPECT_NEAR(image.At(96, 64).r, 51 + 128, 3);
}

} // namespace

// The device counts each combination of program, state, target and texture sampling
// once, however often it is drawn: the software rasteriser compiles code for each.
TEST_F(GlesRenderTest, DrawStatesCountEachCombinationOnce) {
    auto quad = core::Make<Mesh>(QuadData(2.0f));
    auto sprite = core::Make<Material>(ShaderLibrary::Find("Tarvok/Sprite"));
    auto texture = core::Make<Texture>(1, 1, TextureFormat::Rgba8, "dot");
    texture->SetPixels(std::vector<uint8_t>{255, 255, 255, 255});
    sprite->SetMainTexture(texture);
    // A reference to the live counters, so later draws show in it; first below is a copy and keeps
    // the starting count.
    const DeviceStats& stats = Graphics::Device().Stats();
    Draw(*quad, *sprite);
    const int first = stats.drawStates;
    EXPECT_GE(first, 1);
    Draw(*quad, *sprite);
    EXPECT_EQ(stats.drawStates, first) << "the same draw again";
    // Same program, target and texture as before; only the blend factors differ, which is one new
    // combination.
    sprite->SetFloat("_BlendingModeScr", 1.0f);
    sprite->SetFloat("_BlendingModeDst", 1.0f);
    Draw(*quad, *sprite);
    EXPECT_EQ(stats.drawStates, first + 1) << "another blend";
    // The filter belongs to the texture, not the material, yet it still makes a new combination.
    texture->SetFilter(TextureFilter::Point);
    Draw(*quad, *sprite);
    EXPECT_EQ(stats.drawStates, first + 2) << "another sampling";
    auto plain = core::Make<RenderTexture>(kTargetPixels, kTargetPixels, false);
    // Draw still reads back the fixture's own target, which does not matter here, as only the
    // count is checked.
    camera.target = plain.Get();
    Draw(*quad, *sprite);
    EXPECT_EQ(stats.drawStates, first + 3) << "a target without depth";
}
