// Score texts: glyph pictures side by side, one cube per solid pixel, both kept
// per text for the run, and the text's show-grow-leave timeline.
#include "presentation/battleview/voxel/VoxelText.h"
#include "core/Statics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/battleview/voxel/TextureConcatenator.h"
#include "presentation/battleview/voxel/VoxelGenerator.h"

#include <gtest/gtest.h>
#include <set>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// A glyph of the given size, solid where `solid` says, alpha `alpha` there.
core::Ref<engine::Texture> Glyph(
    int width, int height, uint8_t alpha = 255, bool (*solid)(int, int) = [](int, int) { return true; }) {
    // Pixels outside `solid` get alpha 0, so alpha alone decides which of them become cubes. The
    // default `solid` fills the whole glyph.
    auto t = core::Make<engine::Texture>(width, height);
    t->SetReadable(true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t->SetPixel(x, y,
                        solid(x, y) ? engine::Color32{255, 255, 255, alpha} : engine::Color32{0, 0, 0, 0});
    return t;
}

// No scene enables the store here, so OnEnable is called by hand once the glyphs are in. It is
// also the step that refuses a symbol given twice.
core::Ref<SymbolTexturesStore> Store(std::vector<SSymbolTexture> glyphs) {
    auto store = core::Make<SymbolTexturesStore>();
    store->SymbolStore = std::move(glyphs);
    store->OnEnable();
    return store;
}

TEST(VoxelText, ScoreBecomesCubesOnTheGrid) {
    // '1' is a bar in its middle column, '5' and '0' are solid.
    auto bar = Glyph(5, 7, 255, [](int x, int) { return x == 2; });
    // The three glyphs are 5 wide each, so the picture for "150" is 15 by 7 and the bar of the '1'
    // stays at x = 2.
    TextureConcatenator::SetTexturesStore(Store({{u'1', bar}, {u'5', Glyph(5, 7)}, {u'0', Glyph(5, 7)}}));
    auto picture = TextureConcatenator::GenerateSummaryTexture("150");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 15);
    EXPECT_EQ(picture->Height(), 7);
    EXPECT_EQ(picture->GetPixel(2, 3).a, 255);
    EXPECT_EQ(picture->GetPixel(1, 3).a, 0);

    auto mesh = VoxelGenerator::GetMeshForString("150", 0.55f);
    ASSERT_TRUE(mesh);
    const engine::MeshData& data = mesh->Data();
    // The bar gives 7 cubes and each solid glyph 5 * 7 = 35, so 77 in all. With 14 vertices and 36
    // indices a cube, that is 1078 positions and 2772 indices.
    const size_t cubes = 7 + 35 + 35;
    EXPECT_EQ(data.positions.size(), cubes * 14);
    EXPECT_EQ(data.indices.size(), cubes * 36);
    // A set drops repeats, so its size matches the cube count only when no two cubes share a
    // place.
    std::set<std::pair<float, float>> origins;
    for (size_t c = 0; c < cubes; ++c) {
        const core::Vec3 corner = data.positions[c * 14 + 1]; // corner 1 is the cube's origin
        EXPECT_FLOAT_EQ(corner.y, 0.0f);
        origins.emplace(corner.x, corner.z);
    }
    EXPECT_EQ(origins.size(), cubes);
    // The grid step is 1.1: pixel (2, 0) lands at (2.2, 0) and the last pixel, (14, 6), at (15.4,
    // 6.6). Pixel (0, 0) is clear in the '1' and leaves no cube. The lookup compares floats
    // exactly, so the mesh must use the same index * 1.1f product.
    EXPECT_TRUE(origins.count({2 * 1.1f, 0.0f}));
    EXPECT_TRUE(origins.count({14 * 1.1f, 6 * 1.1f}));
    EXPECT_FALSE(origins.count({0.0f, 0.0f}));
    // Every corner of a cube carries its pixel's place in the text.
    EXPECT_EQ(data.colors[0], engine::Color(2.0f / 15, 0, 0, 0));

    // The same text again is the same mesh, whatever the threshold.
    EXPECT_EQ(VoxelGenerator::GetMeshForString("150", 0.99f), mesh);
}

TEST(VoxelText, LowerGlyphsArePaddedOddRowBelow) {
    // The picture takes the height of the taller glyph, 8. The '1' is 5 high and leaves 3 spare
    // rows: two at y = 0 and 1, one at y = 7.
    TextureConcatenator::SetTexturesStore(Store({{u'1', Glyph(2, 5)}, {u'2', Glyph(3, 8)}}));
    auto picture = TextureConcatenator::GenerateSummaryTexture("12");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Height(), 8);
    std::vector<int> column;
    for (int y = 0; y < 8; ++y)
        column.push_back(picture->GetPixel(0, y).a);
    EXPECT_EQ(column, (std::vector<int>{0, 0, 255, 255, 255, 255, 255, 0}));
}

TEST(VoxelText, AlphaThresholdIsStrict) {
    struct Case {
        uint8_t alpha;
        bool solid;
    };
    // 0.55 of 255 is 140.25, so alpha 140 falls short and 141 passes. A glyph without solid pixels
    // still gives a mesh, only an empty one.
    for (const Case& c : {Case{140, false}, Case{141, true}, Case{0, false}, Case{255, true}}) {
        auto mesh = VoxelGenerator::GetMeshFromTexture(Glyph(1, 1, c.alpha).Get(), 0.55f);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->Data().positions.size(), c.solid ? 14u : 0u) << int(c.alpha);
    }
}

TEST(VoxelText, OversizedAndUnknownTextsShowNothing) {
    TextureConcatenator::SetTexturesStore(Store({{u'8', Glyph(37, 7)}}));
    EXPECT_FALSE(VoxelGenerator::GetMeshForString("888", 0.55f)); // 111 pixels wide
    // Cached as none: a store that could no longer build it is not asked again.
    TextureConcatenator::SetTexturesStore(Store({}));
    EXPECT_FALSE(VoxelGenerator::GetMeshForString("888", 0.55f));
    // A symbol the store lacks throws, while a text that is too large gives a null mesh; callers
    // have to tell the two apart.
    EXPECT_THROW(VoxelGenerator::GetMeshForString("7", 0.55f), std::out_of_range);
    EXPECT_THROW(Store({{u'1', Glyph(1, 1)}, {u'1', Glyph(1, 1)}}), std::invalid_argument);
    // This picture is only 3 wide but 11 high, so height has a limit of its own.
    EXPECT_FALSE(VoxelGenerator::GetMeshFromTexture(Glyph(3, 11).Get(), 0.5f));
}

TEST(VoxelText, StoreFileNamesItsFaults) {
    std::string error;
    EXPECT_TRUE(
        SymbolTexturesStore::FromJson(R"({"glyphs":[{"symbol":"1","rows":["#.","##"]}]})", "store", error));
    EXPECT_FALSE(
        SymbolTexturesStore::FromJson(R"({"glyphs":[{"symbol":"1","rows":["#.","#"]}]})", "store", error));
    // Glyphs and rows are counted from zero in the message: "row 1" is the second row, measured
    // against the first.
    EXPECT_EQ(error, "store: glyphs[0]: row 1 is 1 wide, the first is 2");
    EXPECT_FALSE(
        SymbolTexturesStore::FromJson(R"({"glyphs":[{"symbol":"12","rows":["#"]}]})", "store", error));
    EXPECT_NE(error.find("glyphs[0]"), std::string::npos);
}

class VoxelTimeline : public ::testing::Test {
protected:
    // Runs frames of 0.01 s. Half a frame is added before the cut to int, so 0.45 s gives 45
    // frames even if the float product lands just under. `now` and `frame` carry on from one call
    // to the next, so the steps of a test add up.
    void Step(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            now += 0.01;
            engine::SceneManager::Get().RunFrame({0.01f, now, ++frame});
        }
    }
    double now = 0.0;
    uint64_t frame = 0;
};

TEST_F(VoxelTimeline, ShowsAfterTheDelayGrowsAndLeaves) {
    auto object = engine::SceneObject::Create("VoxelText");
    // The fields are set while the object is inactive, so the component has its delay, life and
    // scale before it first runs.
    object->SetActive(false);
    VoxelText& text = object->AddComponent<VoxelText>();
    text.SpawnDelay = 0.5f;
    text.TTL = 2.0f;
    text._maxScale = 2.0f;
    object->SetActive(true);
    Step(0.01f);
    text.Restore();
    text.SetMesh(VoxelGenerator::GetMeshFromTexture(Glyph(2, 2).Get(), 0.5f));
    ASSERT_TRUE(text.MeshObject());
    Step(0.45f);
    // 0.45 s after Restore the 0.5 s delay is still running; the next step brings it to 0.55 s and
    // the text shows.
    EXPECT_FALSE(text.MeshRenderer()->Enabled());
    Step(0.1f);
    EXPECT_TRUE(text.MeshRenderer()->Enabled());
    Step(0.02f);
    EXPECT_FLOAT_EQ(text.MeshObject()->LocalScale().x, 2.0f); // growth counts from the take
    // This makes 0.45 + 0.1 + 0.02 + 1.9 = 2.47 s since Restore, just short of SpawnDelay + TTL =
    // 2.5 s. The last 0.1 s crosses that, and the text switches its own object off.
    Step(1.9f);
    EXPECT_TRUE(object->ActiveSelf());
    Step(0.1f);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace view_test
