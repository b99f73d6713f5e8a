// Atlases, quads, sliced pictures, arcs and tiles, on the null device.
#include "ui/support/UiFixture.h"

#include "engine/assets/Resources.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "framework/bundles/AsyncTexture.h"
#include "framework/common/Utillities.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"
#include "ui/drawables/Arc.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/drawables/TileTextureRect.h"
#include "ui/elements/Metrics.h"
#include "ui/render/RenderPools.h"

#include <filesystem>
#include <fstream>
#include <numbers>
#include <tuple>

namespace ui_test {
namespace {

using testing_support::ExpectLog;
using Drawables = UiFixture;

// Makes a texture for tests that need only its dimensions or its identity; no pixels are written.
core::Ref<engine::Texture> Tex(int w, int h) { return core::Make<engine::Texture>(w, h); }

// A map line is a name, a colon and six fields parted by single blanks: the four UV edges in
// StyleRect order, then width and height. An empty name, a trailing blank and CRLF endings are
// accepted, and lines without a colon are skipped; other malformed lines make the whole parse
// throw.
TEST_F(Drawables, AtlasMapLines) {
    struct Case {
        const char* map;
        bool ok;
        // Read only for maps that parse; the failing rows leave it at 0.
        int sprites;
    };
    const Case cases[] = {
        {"x:0.5 0.5 1 0 10 20\n", true, 1},
        {"x:0.5 0.5 1 0 10 20\r\ny:0 1 1 0 4 4\r\n", true, 2},
        {":0 1 1 0 4 4\nno colon here\n\nx:0 1 1 0 4 4 \n", true, 1},
        {"x:0 1 1 0 4 4\nx:0 1 1 0 4 4\n", false, 0}, // a name twice
        {"x:0  1 1 0 4 4\n", false, 0},               // a doubled blank
        {"x:0 1 1 0 4\n", false, 0},                  // five fields
        {"x:a:0 1 1 0 4 4\n", false, 0},              // second colon inside the first field
        {"x:0 1 1 0 4.5 4\n", false, 0},              // size not whole
    };
    for (const Case& c : cases) {
        // Each case gets its own atlas, because a name repeated from an earlier row would itself
        // be an error.
        auto atlas = core::Make<Atlas>(Tex(64, 64), "test/");
        if (c.ok) {
            // The callback decides the unit of the two size fields. It does not touch the UV
            // edges, which stay in uv units.
            atlas->Parse(c.map, [](float v) { return Unit(v, UnitType::points); });
            EXPECT_EQ(atlas->SpriteCount(), c.sprites) << c.map;
        } else {
            EXPECT_THROW(atlas->Parse(c.map, nullptr), std::runtime_error) << c.map;
        }
    }
    auto atlas = core::Make<Atlas>(Tex(64, 64), "test/");
    atlas->Parse("x:0.5 0.5 1 0 10 20\r\n", [](float v) { return Unit(v, UnitType::points); });
    const AtlasSprite x = (*atlas)["x"];
    EXPECT_EQ(x.Uv, StyleRect(0.5f, 0.5f, 1.0f, 0.0f, UnitType::uv));
    EXPECT_EQ(x.Width, Unit(10.0f, UnitType::points));
    EXPECT_EQ(x.Height, Unit(20.0f, UnitType::points));
    EXPECT_EQ((x * 0.5f).Width.value, 5.0f);
    // FlopU changes the sprite in place, so it works on a copy. Flipping twice must restore the
    // UVs exactly.
    AtlasSprite flopped = x;
    EXPECT_EQ(flopped.FlopU().FlopU().Uv, x.Uv);

    ExpectLog warn(core::LogLevel::Warning, "Atlas test/ not contain sprite missing");
    // The metrics queue is shared, so only its growth is checked. A missing sprite yields the
    // white texture at size 1, one warning and one queued metric, and does not throw.
    const size_t before = Nimbra::Statistic::MetricsController::Queued().size();
    const AtlasSprite missing = (*atlas)["missing"];
    EXPECT_EQ(missing.Texture, engine::Texture::White());
    EXPECT_EQ(missing.Width, Unit(1.0f));
    EXPECT_EQ(Nimbra::Statistic::MetricsController::Queued().size(), before + 1);
}

// Atlases live in a static table shared by name. Reading an unknown name throws, while unlocking
// one only warns, and a failed lock must leave no entry behind. The unload at the end empties the
// table again.
TEST_F(Drawables, AtlasLocksCount) {
    Atlas::Add("static", Tex(8, 8), "a:0 1 1 0 8 8\n", nullptr);
    EXPECT_TRUE(Atlas::ContainsAtlas("static"));
    // With no size callback the map's numbers become plain Units, here 8.
    EXPECT_EQ(Atlas::Sprite("static", "a").Width, Unit(8.0f));
    EXPECT_THROW(Atlas::Get("nothing"), std::out_of_range);
    ExpectLog warn(core::LogLevel::Warning, "assimetric atlas unlock: nothing");
    Atlas::UnlockTemporary("nothing");
    EXPECT_THROW(Atlas::LockTemporary("ui/atlas/none/", "none"), std::runtime_error);
    EXPECT_FALSE(Atlas::ContainsAtlas("none"));
    Atlas::UnloadAllAtlas();
    EXPECT_FALSE(Atlas::ContainsAtlas("static"));
}

// On a screen half the canvas high or less an atlas keeps half its texels: the baked
// half-size texture when the content has one, otherwise the full one halved on loading.
TEST_F(Drawables, AnAtlasOnASmallScreenTakesTheHalfSizeTexture) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp("atlas");
    const fs::path& content = temp.Path();
    fs::create_directories(content / "ui/atlas/t");
    std::ofstream(content / "ui/atlas/t/map.txt") << "a:0 1 1 0 40 20\n";
    auto write = [&](const char* file, int w, int h, uint8_t red) {
        // Every byte starts at 255, then every fourth one, the red channel, is overwritten. The
        // red value thus tells which file a loaded texel came from.
        engine::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            image.rgba[i] = red;
        std::string error;
        // ASSERT_TRUE leaves only this lambda when it fails; the test body carries on after the
        // call.
        ASSERT_TRUE(engine::SavePng(image, content / file, error)) << error;
    };
    write("ui/atlas/t/atlas.png", 4, 2, 10);
    engine::Resources resources(content);
    engine::RegisterTextureLoader(resources);
    // This hands out a pointer to a local object, so it must be set back to nullptr before the
    // test returns.
    Nimbra::Common::Utillities::SetResources(&resources);
    const float scale = Metrics::pointScale;
    // Locks the atlas at the given scale and copies its size and first red value before unlocking.
    // The unlock lets the next call load the atlas afresh, so that the new scale can take effect;
    // the texture reference must not be used after it.
    auto lockedTexels = [](float pointScale) {
        Metrics::pointScale = pointScale;
        const engine::Texture& texture = *Atlas::LockTemporary("ui/atlas/t/", "t").texture();
        const auto texels = std::make_tuple(texture.Width(), texture.Height(), texture.GetPixel(0, 0).r);
        Atlas::UnlockTemporary("t");
        return texels;
    };
    EXPECT_EQ(lockedTexels(1.0f), std::make_tuple(4, 2, uint8_t{10}));
    // No half-size file exists yet, so the 4 x 2 picture is halved to 2 x 1. Its colour is
    // uniform, so the red stays 10.
    EXPECT_EQ(lockedTexels(0.5f), std::make_tuple(2, 1, uint8_t{10}));
    write("ui/atlas/t/atlas.half.png", 2, 1, 200);
    // The half-size file was written after the Resources object was built, so it has to look at
    // the folder again to find it.
    resources.Rescan();
    // Both routes give 2 x 1, and only the red of 200 proves that the baked file was used. At 0.6,
    // just over the limit of one half, the full texture returns.
    EXPECT_EQ(lockedTexels(0.5f), std::make_tuple(2, 1, uint8_t{200}));
    EXPECT_EQ(lockedTexels(0.6f), std::make_tuple(4, 2, uint8_t{10}));
    Metrics::pointScale = scale;
    Nimbra::Common::Utillities::SetResources(nullptr);
}

// A screen-filling picture comes from its half-size copy on a screen half the canvas
// high or less, when the content has one, and on a larger screen while the content
// has only that copy (in the browser, one size follows the first download); every
// user of the path shares one texture.
TEST_F(Drawables, AScreenPictureOnASmallScreenTakesItsHalfSizeCopy) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp("picture");
    const fs::path& content = temp.Path();
    fs::create_directories(content / "ui");
    auto write = [&](const char* file, int w, int h) {
        // The colour does not matter here: the files are 8, 6, 4 and 3 pixels wide, so the width
        // alone identifies the one that was loaded.
        engine::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
        std::string error;
        ASSERT_TRUE(engine::SavePng(image, content / file, error)) << error;
    };
    write("ui/back.png", 8, 4);
    write("ui/plain.png", 6, 2);
    write("ui/back.half.png", 4, 2);
    write("ui/early.half.png", 3, 1);
    engine::Resources resources(content);
    engine::RegisterTextureLoader(resources);
    Nimbra::Common::Utillities::SetResources(&resources);
    const float scale = Metrics::pointScale;
    // Gives the width of the picture chosen at this scale, or 0 when the loader returns an empty
    // Ref. The Ref is dropped on return, so the calls hold no picture between them.
    auto width = [](const char* path, float pointScale) {
        Metrics::pointScale = pointScale;
        core::Ref<engine::Texture> texture = LoadScreenPicture(path);
        return texture ? texture->Width() : 0;
    };
    EXPECT_EQ(width("ui/back", 0.5f), 4);
    EXPECT_EQ(width("ui/back", 0.6f), 8);
    // Unlike an atlas, a picture without a half-size copy is not shrunk on loading: it keeps its
    // full width of 6 even at 0.4.
    EXPECT_EQ(width("ui/plain", 0.4f), 6);
    EXPECT_EQ(width("ui/missing", 0.4f), 0);
    // Only the half-size copy of this one exists, so it serves above the limit too, at its own
    // width of 3.
    EXPECT_EQ(width("ui/early", 0.6f), 3);
    EXPECT_EQ(width("ui/missing", 0.6f), 0);
    Metrics::pointScale = 0.4f;
    // Both temporary Refs live until the end of the comparison, so equal pointers mean one shared
    // texture and not an address used twice.
    EXPECT_EQ(LoadScreenPicture("ui/back").Get(), LoadScreenPicture("ui/back").Get());
    Metrics::pointScale = scale;
    Nimbra::Common::Utillities::SetResources(nullptr);
}

TEST_F(Drawables, QuadUvFromPixelRectangles) {
    auto quad = New<TexturedRect>()->SetTexture(Tex(256, 128)).AppendToRoot().Ref();
    using V = core::Vec2;
    // The corners run top left, top right, bottom right, bottom left, with v growing upwards.
    EXPECT_EQ(quad->uv(), (std::array<V, 4>{V(0, 1), V(1, 1), V(1, 0), V(0, 0)}));
    quad->SetTexture(Tex(256, 128), V(64, 32), V(128, 96), UnitType::pixel);
    // Pixel rectangles count y from the top, so v is flipped. For 256 x 128, x gives 64 / 256 =
    // 0.25 and 128 / 256 = 0.5, and y gives 1 - 32 / 128 = 0.75 and 1 - 96 / 128 = 0.25.
    EXPECT_EQ(quad->uv(),
              (std::array<V, 4>{V(0.25f, 0.75f), V(0.5f, 0.75f), V(0.5f, 0.25f), V(0.25f, 0.25f)}));

    // textureAndSize takes the sprite's size; a mode outside the two does nothing.
    AtlasSprite sprite(Tex(64, 64), {0, 1, 1, 0, UnitType::uv}, Unit(30.0f, UnitType::points),
                       Unit(20.0f, UnitType::points));
    quad->SetSprite(sprite, SpriteSetMode::textureOnly);
    EXPECT_EQ(quad->width(), Unit());
    quad->SetSprite(sprite, static_cast<SpriteSetMode>(2)).SetSprite(sprite, SpriteSetMode::textureAndSize);
    EXPECT_EQ(quad->width(), Unit(30.0f, UnitType::points));

    // Vertex colours switch mesh colours on and off.
    const core::Vec4 a(1, 0, 0, 1), b(0, 0, 1, 1);
    // Painting with nullptr clears the colours in between, so the last gradient has to turn the
    // keyword on again after it went off.
    quad->VerticalGradient(a, b).VertexPaint(nullptr).VerticalGradient(a, b);
    EXPECT_TRUE(quad->GetMaterial()->IsKeywordEnabled("SGUI_MESH_COLOR_MULTIPLAY"));

    // A removed quad keeps nothing of its pooled mesh or material, and later writes only warn.
    quad->Remove();
    // The Ref keeps the removed quad alive, which makes these calls valid; only its pooled parts
    // have gone.
    EXPECT_EQ(quad->GetMaterial(), nullptr);
    EXPECT_EQ(quad->renderObject(), nullptr);
    ExpectLog warn(core::LogLevel::Warning, "Set Texture to removed TextureRect");
    quad->SetTexture(Tex(4, 4)).SetColor({1, 1, 1, 0.5f});
}

TEST_F(Drawables, QuadShowsAnAsyncTexturesPlaceholderThenTheRealOne) {
    using V = core::Vec2;
    auto async = core::Make<Nimbra::Bundles::AsyncTexture>();
    auto quad =
        New<TexturedRect>()->SetTexture(async, StyleRect(0, 0, 64, 32, UnitType::pixel)).AppendToRoot().Ref();
    // Until the real texture arrives the quad shows the shared transparent placeholder.
    EXPECT_EQ(quad->texture(), Nimbra::Bundles::AsyncTexture::placeTransparent().Get());
    auto real = Tex(128, 64);
    async->TextureReady(real);
    EXPECT_EQ(quad->texture(), real.Get());
    EXPECT_EQ(quad->GetMaterial()->GetTexture("_MainTex"), real);
    // The pixel rectangle is resolved against the real 128 x 64 texture, not the placeholder: 64 /
    // 128 = 0.5 across, and 1 - 32 / 64 = 0.5 for the lower edge.
    EXPECT_EQ(quad->uv(), (std::array<V, 4>{V(0, 1), V(0.5f, 1), V(0.5f, 0.5f), V(0, 0.5f)}));

    // A texture arriving after the quad went: a removed quad reports, a freed one is skipped.
    auto late = core::Make<Nimbra::Bundles::AsyncTexture>();
    auto gone = core::Make<Nimbra::Bundles::AsyncTexture>();
    // The second call replaces the first texture but does not cancel its notification: the late
    // one still reaches the quad below.
    quad->SetTexture(late, StyleRect(0, 0, 1, 1, UnitType::uv))
        .SetTexture(gone, StyleRect(0, 0, 1, 1, UnitType::uv));
    quad->Remove();
    {
        ExpectLog warn(core::LogLevel::Warning, "Set Texture to removed TextureRect");
        late->TextureReady(Tex(4, 4));
    }
    // Dropping the last Ref here and releasing removed objects frees the quad, whereas above it
    // was removed but still alive. The remaining arrival must then find no quad to call.
    quad.Reset();
    core::ReleaseRemoved();
    gone->TextureReady(Tex(4, 4));
}

TEST_F(Drawables, AFadedOutQuadDrawsNothingUnlessItsColourIsATint) {
    auto quad = New<TexturedRect>()
                    ->SetTexture(Tex(4, 4), StyleRect(0, 0, 64, 32, UnitType::pixel))
                    .AppendToRoot()
                    .Ref();
    // Counts the draw items that carry this quad's own material, so anything else in the GUI does
    // not affect the result.
    auto drawn = [&] {
        std::vector<engine::DrawItem> items;
        gui->CollectDrawItems(items);
        return std::count_if(items.begin(), items.end(),
                             [&](const engine::DrawItem& i) { return i.material == quad->GetMaterial(); });
    };
    EXPECT_EQ(drawn(), 1);
    quad->SetOpacity(0.0f);
    EXPECT_EQ(drawn(), 0);
    // Blending not weighted by source alpha, or the colour overlaying the picture: still drawn.
    for (RMode_Blending blending : {RMode_Blending::additive, RMode_Blending::none}) {
        // Opacity is still 0 from above, so only the blending mode brings the quad back.
        quad->SetBlending(blending);
        EXPECT_EQ(drawn(), 1);
    }
    quad->SetBlending(RMode_Blending::normal);
    // Normal blending is restored first, so that the overlay tint alone accounts for the quad
    // being drawn. Going back to multiply hides it again.
    quad->Render_Tint(RMode_TintColor::overlay);
    EXPECT_EQ(drawn(), 1);
    quad->Render_Tint(RMode_TintColor::multiplay);
    EXPECT_EQ(drawn(), 0);
    // Only zero opacity is skipped; even one hundredth has to draw.
    quad->SetOpacity(0.01f);
    EXPECT_EQ(drawn(), 1);
}

// A sliced panel is a grid of 4 x 4 vertices stored row by row, so index r * 4 + c is row r,
// column c. The border on screen comes from the constructor's size, while the slice in the texture
// comes from the number given to SetSprite.
TEST_F(Drawables, PanelSlicesAtHalfScale) {
    Metrics::pointScale = 0.5f;
    auto texture = Tex(1024, 512);
    AtlasSprite sprite(texture, {0.0f, 1.0f, 0.25f, 0.5f, UnitType::uv}, Unit(128.0f), Unit(128.0f));
    auto panel =
        New<Panel>(Points(40))->SetSprite(sprite, 24).Size(Unit(200), Unit(100)).AppendToRoot().Ref();
    Frame();
    const auto v = panel->vertices();
    ASSERT_EQ(v.size(), 16u);
    // A border of 40 points at scale 0.5 is 20 pixels, so the columns of the 200-wide panel stand
    // at 0, 20, 180 and 200. The rows of its 100 pixels of height follow as 0, 20, 80 and 100.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(v[static_cast<size_t>(c)].x,
                  (std::array<float, 4>{0, 20, 180, 200}[static_cast<size_t>(c)]));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(v[static_cast<size_t>(r * 4)].y,
                  (std::array<float, 4>{0, 20, 80, 100}[static_cast<size_t>(r)]));
    // The slice is 24 texels whatever the point scale: 24 / 1024 = 0.0234375 across and 24 / 512 =
    // 0.046875 down from v = 1.
    EXPECT_NEAR(panel->uv()[1].x, 0.0234375f, 1e-6f);
    EXPECT_NEAR(panel->uv()[4].y, 1.0f - 0.046875f, 1e-6f);

    // A new border size rebuilds without a size change; a percent one is refused.
    panel->SetBordrSize(Points(20));
    Frame();
    // The new border is 20 points x 0.5 = 10 pixels.
    EXPECT_EQ(panel->vertices()[1].x, 10.0f);
    auto bad = New<Panel>(Percent(10))->Size(Unit(50), Unit(50)).AppendToRoot().Ref();
    // A percent border is accepted by the constructor and refused only when the frame builds the
    // mesh.
    EXPECT_THROW(Frame(), std::invalid_argument);
}

TEST_F(Drawables, ArcSegmentsAndPlaceholderSprite) {
    auto arc = New<Arc>(Points(100), Points(20), 0.0f, std::numbers::pi_v<float>)->AppendToRoot().Ref();
    EXPECT_EQ(arc->GetSegmentsCount(), 19);
    Frame();
    // The count of 19 stands for cuts across the band, each with two vertices, so the mesh has 2 x
    // 19 = 38.
    EXPECT_EQ(arc->mesh().VertexCount(), 38u);
    EXPECT_EQ(arc->mesh().Data().normals.size(), 38u);
    EXPECT_EQ(arc->mesh().Data().normals[5], core::Vec3(0.0f, 0.0f, 1.0f));
    // A negative sweep turns the other way and winds its triangles to face the same side.
    const auto winding = [&] {
        // Returns twice the signed area of the first triangle, whose sign is the winding
        // direction. It reads three indices, so it may be called only after a frame has built a
        // mesh that is not empty.
        const engine::MeshData& d = arc->mesh().Data();
        const core::Vec3 a = d.positions[d.indices[0]], b = d.positions[d.indices[1]],
                         c = d.positions[d.indices[2]];
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    arc->SetAngularSize(1.0f);
    Frame();
    const float forwards = winding();
    // The sweep starts at angle 0, so a positive one ends above the x axis and a negative one
    // below it.
    EXPECT_GT(arc->mesh().Data().positions.back().y, 0.0f);
    arc->SetAngularSize(-1.0f);
    Frame();
    EXPECT_LT(arc->mesh().Data().positions.back().y, 0.0f);
    // A positive product means both areas have the same sign, so the two sweeps face the same way.
    EXPECT_GT(forwards * winding(), 0.0f);
    arc->SetAngularSize(0.15f);
    Frame();
    // A sweep too small for a single piece gives an empty mesh, not a degenerate one.
    EXPECT_EQ(arc->mesh().VertexCount(), 0u);
    // The white stand-in for a missing sprite sets a pixel thickness: drawn, never thrown.
    arc->SetAngularSize(1.0f).SetSprite(
        AtlasSprite(engine::Texture::White(), StyleRect(0, 0, 1, 1), Unit(1.0f), Unit(1.0f)),
        SpriteSetMode::textureAndSize);
    EXPECT_NO_THROW(Frame());
}

// Tiles are 100 wide on an element of 230. Without an offset, 100 + 100 + 30 makes three columns.
// An offset of 20 leaves a 20-wide strip in front, so 20 + 100 + 100 + 10 makes four.
TEST_F(Drawables, TilesRunOnAcrossPartialColumns) {
    auto tiles = New<TileTextureRect>()->Size(Unit(230), Unit(100)).AppendToRoot().Ref();
    auto tex = Tex(64, 64);
    struct Case {
        float offset;
        int columns;
    };
    for (const Case c : {Case{0.0f, 3}, Case{20.0f, 4}}) {
        tiles->SetTexture(tex, {0, 0}, {64, 64}, UnitType::pixel, {100, 100}, {c.offset, 0});
        Frame();
        EXPECT_EQ(tiles->countTileX(), c.columns) << c.offset;
    }
}

// All 300 quads exist before the first is removed, so the pool cannot serve them by reusing a few
// objects. Their parts come back as spares, and the pool then sheds one spare a frame until it
// reaches its limit.
TEST_F(Drawables, PoolsDriftBackToTheirRange) {
    std::vector<core::Ref<TexturedRect>> quads;
    for (int i = 0; i < 300; ++i)
        quads.push_back(New<TexturedRect>()->AppendToRoot().Ref());
    for (auto& q : quads)
        q->Remove();
    // The Refs are dropped and removed objects released before the spares are counted, so no quad
    // is left alive.
    quads.clear();
    core::ReleaseRemoved();
    EXPECT_GE(RenderPools::SpareObjects(), 300);
    const int start = RenderPools::SpareObjects();
    Frame();
    EXPECT_EQ(RenderPools::SpareObjects(), start - 1);
    for (int i = 0; i < 300; ++i)
        Frame();
    // The equality also shows that trimming stops at the limit and does not empty the pool.
    EXPECT_EQ(RenderPools::SpareObjects(), RenderPools::kMaxSpares);
}

// Eight frames of 64 x 64 in a 256 x 128 sheet: four to a row, rows going up.
TEST_F(Drawables, SpriteFramesRoundToTheNearestOrDown) {
    auto quad = New<TexturedRect>()->SetTexture(Tex(256, 128)).AppendToRoot().Ref();
    SpriteAnimator& animator = quad->PrepareAnimator();
    // Eight frames from index 0 over one second, so a normalized time of 0.6 lands at 0.6 x 8 =
    // 4.8 frames.
    animator.clip(SpriteClip(0, 8, 1.0f, Tex(256, 128), {64.0f, 64.0f}));
    animator.normalizedTime(0.6f); // 4.8 frames in
    // 4.8 rounds to 5, which is column 1 of row 1: 64 / 256 = 0.25 across and 64 / 128 = 0.5 up.
    // Setting the time applies it at once, with no frame in between.
    EXPECT_EQ(quad->textureOffsetScale(), core::Vec4(0.25f, 0.5f, 1.0f, 1.0f)) << "frame 5, second row";
    // Samples the same time again but rounds 4.8 down to 4, the first column of that row, so only
    // the x offset changes.
    animator.SampleFloor();
    EXPECT_EQ(quad->textureOffsetScale(), core::Vec4(0.0f, 0.5f, 1.0f, 1.0f)) << "frame 4";
}

} // namespace
} // namespace ui_test
