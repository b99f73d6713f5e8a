/*
 * Bakes small looping terrains and checks that chunks repeat for a seed, join at their borders,
 * keep props on suitable ground and split into sub-meshes in the right order. A spec feeds a
 * height field, props are placed over the whole field, and chunks are then built one by one from
 * the same field and props. Other tests query the height field and the point spreader directly,
 * and the last runs the whole pass on files in a temporary folder to check its fault messages.
 */
#include "baker/framework/BakeError.h"
#include "baker/framework/Pass.h"
#include "baker/terrain/PoissonDisc.h"
#include "baker/terrain/TerrainBuilder.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace bake {
// Declared by hand here, so the signature and namespace must stay in step with the definition for
// the test to link.
Pass TerrainPass();
}

namespace {

using namespace bake::terrain;
using bake::TerrainPass;

// Gives 240 / 80 = 3 chunks of 15 by 10 cells. Tests that alter the size must keep the length a
// whole number of chunks.
TerrainSpec Coast(uint64_t seed) {
    TerrainSpec layout;
    layout.landscape = "coast";
    layout.seed = seed;
    layout.width = 120;
    layout.length = 240;
    layout.chunkLength = 80;
    layout.cell = 8;
    HeightLayer hills;
    // Takes the length set above, so the assignment order matters. A test that changed the length
    // afterwards would leave the layers holding 240; the ones below change only width and chunk
    // length.
    hills.octaves = {90.0f, 4, 0.5f, layout.length};
    hills.amplitude = 12;
    HeightLayer ridges = hills;
    // Starts as a copy of the hills, so only the kind and the scale differ.
    ridges.kind = HeightLayer::Kind::Ridged;
    ridges.octaves.scale = 60;
    layout.layers = {hills, ridges};
    layout.shore = {true, -10.0f, 0.3f, 20.0f, 100.0f, 20.0f};
    PropSpec rock;
    rock.model = "rock";
    rock.spacing = 9;
    rock.maxSlope = 0.3f;
    layout.props = {rock};
    return layout;
}

Landscape Sea() {
    Landscape l;
    l.bands = {{0.0f, {0.8f, 0.7f, 0.5f}}, {10.0f, {0.4f, 0.5f, 0.3f}}};
    // The dry-ground test compares heights against a literal 0, which has to match this level.
    l.waterLevel = 0.0f;
    return l;
}

// A flat face and a smooth-shaded one, lit, and a glowing face.
engine::MeshFileData Pebble() {
    engine::MeshFileData m;
    m.mesh.positions = {{0, 0, 0},       {0, 1, 0}, {0.5f, 0, 0},    {0, 0, 0.1f}, {0, 1, 0.1f},
                        {0.5f, 0, 0.1f}, {0, 1, 0}, {0, 1.2f, 0.1f}, {0.1f, 1, 0}};
    // Two corners of the second triangle lean away from its face, which makes it count as smooth.
    // The first triangle has one normal throughout and counts as flat. The chunk test depends on
    // having exactly one flat, one smooth and one glowing face per prop.
    const core::Vec3 tilted = glm::normalize(core::Vec3(0.3f, 0, -1));
    m.mesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, tilted,    {0, 0, -1},
                      tilted,     {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    m.mesh.colors32.assign(9, {90, 90, 90, 255});
    m.mesh.indices = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    m.materials = {"lit", "glow"};
    m.mesh.subMeshes = {{0, 6}, {6, 3}};
    for (auto p : m.mesh.positions)
        m.bounds.Encapsulate(p);
    return m;
}

// Props are placed once for the whole terrain and handed to every chunk. The chunk builder
// receives a pointer to the pebble, which therefore has to live through the loop.
std::vector<engine::MeshFileData> Bake(const TerrainSpec& layout) {
    HeightField field(layout);
    Landscape landscape = Sea();
    auto props = PlaceProps(layout, field, landscape);
    engine::MeshFileData pebble = Pebble();
    std::vector<engine::MeshFileData> chunks;
    for (int i = 0; i < layout.ChunkCount(); ++i)
        chunks.push_back(BuildChunk(layout, landscape, field, i, props, {&pebble}));
    return chunks;
}

TEST(Terrain, TheSameSeedBakesTheSameChunks) {
    auto first = Bake(Coast(11));
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(first, Bake(Coast(11)));
    EXPECT_NE(first, Bake(Coast(12)));
}

TEST(Terrain, ChunksMeetWithoutSeamsAndTheLoopCloses) {
    TerrainSpec layout = Coast(5);
    HeightField field(layout);
    // Steps of 7.5 mostly fall between the 8-unit grid lines, so the loop is tested on the field
    // itself and not just at mesh vertices.
    for (float x = -60.0f; x <= 60.0f; x += 7.5f) {
        EXPECT_NEAR(field.At(x, layout.length), field.At(x, 0.0f), 1e-3f) << "x " << x;
    }
    // The last grid row of one chunk is the first of the next, in chunk-local z. The
    // ground's own vertices come first, three to each of a cell's two triangles.
    auto chunks = Bake(layout);
    // 15 * 10 cells at six vertices each make 900. Vertices after those belong to props and must
    // not be mistaken for the border.
    const auto groundVertices = static_cast<size_t>(std::lround(layout.width / layout.cell) *
                                                    std::lround(layout.chunkLength / layout.cell) * 6);
    auto edge = [&](const engine::MeshFileData& chunk, float localZ) {
        std::map<int, float> heights;
        for (size_t v = 0; v < groundVertices; ++v) {
            core::Vec3 p = chunk.mesh.positions[v];
            // Whole tenths of a unit serve as the key, so the same grid column matches in both
            // chunks despite rounding.
            if (std::abs(p.z - localZ) < 1e-3f) heights[static_cast<int>(std::lround(p.x * 10))] = p.y;
        }
        return heights;
    };
    for (size_t i = 0; i < chunks.size(); ++i) {
        auto end = edge(chunks[i], layout.chunkLength);
        // The remainder pairs the last chunk with the first, 2 with 0, so the join that closes the
        // loop is checked as well.
        auto start = edge(chunks[(i + 1) % chunks.size()], 0.0f);
        // Without this, a border that matched no vertices would leave nothing to compare and pass.
        ASSERT_FALSE(end.empty());
        for (auto [x, h] : end)
            EXPECT_NEAR(start[x], h, 1e-3f) << "chunk " << i << " x " << x / 10.0f;
    }
}

TEST(Terrain, ChunksComeInPiecesThatDrawTheirPropsBeforeTheGroundBeneathThem) {
    TerrainSpec layout = Coast(9);
    // Now 30 by 15 cells, or 450 and so 2700 ground vertices, in each of 240 / 120 = 2 chunks.
    layout.width = 240;
    layout.chunkLength = 120;
    const auto cells = static_cast<uint32_t>(std::lround(layout.width / layout.cell) *
                                             std::lround(layout.chunkLength / layout.cell));
    // The ground's own vertices come first, three to each of a cell's two triangles.
    const uint32_t groundVertices = cells * 6;
    size_t withProps = 0;
    for (const auto& chunk : Bake(layout)) {
        ASSERT_EQ(chunk.materials.size(), chunk.mesh.subMeshes.size());
        size_t ground = 0, pieces = 0, props = 0, curved = 0, blocks = 0;
        for (int s = 0; s < chunk.mesh.SubMeshCount(); ++s) {
            // Smooth faces keep the per-pixel light, in sub-meshes of their own.
            if (chunk.materials[static_cast<size_t>(s)] == "lit") {
                curved += chunk.mesh.GetSubMesh(s).indexCount;
                ++blocks;
            }
            if (chunk.materials[static_cast<size_t>(s)] != "ground") continue;
            ++pieces;
            const engine::SubMesh lit = chunk.mesh.GetSubMesh(s);
            const auto first = chunk.mesh.indices.begin() + lit.indexStart, end = first + lit.indexCount;
            // Splits the piece at its first ground index: whatever comes before belongs to props,
            // and from there on no prop index may appear.
            const auto own = std::find_if(first, end, [&](uint32_t i) { return i < groundVertices; });
            EXPECT_TRUE(std::all_of(own, end, [&](uint32_t i) { return i < groundVertices; }));
            ground += static_cast<size_t>(end - own);
            if (own != first) ++withProps;
            // A piece keeps to its stretch of ground, give or take a prop's overhang.
            engine::Bounds box;
            for (auto i = own; i != end; ++i)
                box.Encapsulate(chunk.mesh.positions[*i]);
            // Pieces lie 6 across and 4 along. Across, 30 / 6 is 5 whole cells, but along, 15 / 4
            // is 3.75, so a piece may exceed its share by up to one cell.
            EXPECT_LE(box.Size().x, layout.width / 6.0f + layout.cell);
            EXPECT_LE(box.Size().z, layout.chunkLength / 4.0f + layout.cell);
            // Each prop's glowing face comes without normals, so the piece draws it unlit.
            const auto here = static_cast<size_t>(own - first) / 6;
            const auto unlit = std::count_if(
                first, own, [&](uint32_t i) { return chunk.mesh.normals[i] == core::Vec3(0.0f); });
            EXPECT_EQ(static_cast<size_t>(unlit), here * 3);
            props += here;
        }
        EXPECT_EQ(pieces, 24u);
        EXPECT_EQ(curved, props * 3);
        // Together the two materials account for all sub-meshes, so no separate "glow" one is left
        // over.
        EXPECT_EQ(chunk.mesh.SubMeshCount(), static_cast<int>(pieces + blocks));
        EXPECT_LE(blocks, pieces / 4);
        EXPECT_EQ(blocks > 0, props > 0);
        // Ground vertices are not shared, so indices and vertices are equal in number, and a
        // triangle dropped or drawn twice would change the sum.
        EXPECT_EQ(ground, groundVertices);
    }
    EXPECT_GT(withProps, 0u);
}

TEST(Terrain, PropsStandOnDryGentleGround) {
    TerrainSpec layout = Coast(9);
    HeightField field(layout);
    auto props = PlaceProps(layout, field, Sea());
    // Keeps the loop below from passing on an empty or nearly empty terrain.
    ASSERT_GT(props.size(), 10u);
    for (const auto& p : props) {
        EXPECT_GT(field.At(p.position.x, p.position.z), 0.0f);
        EXPECT_LE(field.Slope(p.position.x, p.position.z), layout.props[0].maxSlope);
    }
}

TEST(Terrain, APlainHoldsTheLandNearItsHeightAndMeetsTheHillsSmoothly) {
    TerrainSpec layout = Coast(5);
    layout.shore.enabled = false;
    layout.base = 20.0f; // all hills, far above the ground units' height
    // Built before the plain is set, to give the heights of the bare hills for comparison.
    const HeightField hills(layout);
    // The checks below read this as a strip centred on x = 10, flat to a distance of 20 and
    // blended over 15 more. Within it heights stay from 1 - 3 = -2 to 1 + 0.5 = 1.5; from 20 + 15
    // = 35 outwards the hills must be unchanged.
    layout.plain = {true, 10.0f, 20.0f, 15.0f, 1.0f, 3.0f, 0.5f};
    const HeightField plain(layout);
    for (float z = 0.0f; z < layout.length; z += 7.0f) {
        for (float x = -60.0f; x <= 60.0f; x += 1.0f) {
            const float d = std::abs(x - 10.0f);
            if (d <= 20.0f) {
                EXPECT_GE(plain.At(x, z), 1.0f - 3.0f - 1e-4f);
                EXPECT_LE(plain.At(x, z), 1.0f + 0.5f + 1e-4f);
            } else if (d >= 35.0f) {
                EXPECT_FLOAT_EQ(plain.At(x, z), hills.At(x, z));
            }
            // No cliff where the strip meets the land.
            EXPECT_LT(std::abs(plain.At(x + 1.0f, z) - plain.At(x, z)), 8.0f) << x << " " << z;
        }
    }
}

TEST(Terrain, PoissonDiscKeepsItsSpacingAndFillsTheArea) {
    // The area is 100 * 60 = 6000, and the hexagonal packing at spacing 5 holds about 6000 / 21.65
    // = 277 points. Half of that is 138, so at least 139 are needed.
    auto points = PoissonDisc({0, 0}, {100, 60}, 5.0f, 3);
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j)
            ASSERT_GE(glm::length(points[i] - points[j]), 5.0f);
        EXPECT_TRUE(points[i].x >= 0 && points[i].x < 100 && points[i].y >= 0 && points[i].y < 60);
    }
    // A maximal spread packs well over half the hexagonal density.
    EXPECT_GT(points.size(), static_cast<size_t>(0.5 * 6000 / (0.866 * 25)));
    EXPECT_EQ(points, PoissonDisc({0, 0}, {100, 60}, 5.0f, 3));
}

TEST(Terrain, FaultsNameTheFileAndPlace) {
    struct Case {
        const char* name;
        const char* terrain;
        const char* expected;
    };
    // These descriptions sit on one line, hence "(1:" in the first. In the second, 250 / 100
    // leaves half a chunk.
    const Case cases[] = {
        {"unknown field", R"({"landscape": "coast", "lenght": 100, "height": []})",
         "terrain/t.json:lenght (1:"},
        {"part chunks", R"({"landscape": "coast", "length": 250, "chunkLength": 100, "height": []})",
         "whole chunks"},
        {"noise kind", R"({"landscape": "coast", "height": [{"kind": "perlin"}]})", "height[0].kind"},
        {"missing landscape", R"({"landscape": "moon", "height": []})", "no landscape 'moon'"},
        {"dangling prop", R"({"landscape": "coast", "height": [], "props": [{"model": "props/ghost"}]})",
         "terrain/t.json:props[0].model"},
    };
    for (const auto& c : cases) {
        // A new folder per case keeps files from leaking between them. It has to outlive the
        // reference to its path taken below.
        const testing_support::TempFolder folder("terrain-faults");
        const std::filesystem::path& root = folder.Path();
        std::filesystem::create_directories(root / "terrain");
        std::filesystem::create_directories(root / "models");
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // source tree is built.
        std::ofstream(root / "terrain/landscapes.json")
            << R"({"coast": {"bands": [{"at": 0, "color": "#808080"}], "fog": "#9AAAB3"}})";
        std::ofstream(root / "models/palette.json") << "{}";
        std::ofstream(root / "terrain/t.json") << c.terrain;
        bake::SourceTree tree(root);
        // Planning sits outside the try block: a bad description must still plan as one job, and
        // its fault must come from the bake.
        auto jobs = TerrainPass().plan(tree);
        ASSERT_EQ(jobs.size(), 1u);
        bake::JobContext context(root, false);
        try {
            jobs[0].bake(context);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const bake::BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

} // namespace
