/*
 * Checks Mesh against a null device that counts uploads and keeps the uploaded bytes for
 * inspection. Arrays set on a mesh reach the device when GpuBuffers is called, and are sent again
 * only after a change. A mesh given a source by SetSource drops its arrays at that point, and Data
 * or Edit reads them back through the source; meshes that are readable, dynamic or changed keep
 * them. FromFile builds such a mesh with a counter, so the tests can tell when a read took place.
 */
#include "engine/render/Primitives.h"

#include "engine/render/RenderFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

using namespace engine;

// googletest builds a new fixture for each test, so the NullDeviceTest constructor runs each time
// and a test starts with its own device and upload counts.
class MeshTest : public ::testing::Test, public render_test::NullDeviceTest {};

TEST_F(MeshTest, CopiesInputKeepsBoundsAndClonesDeeply) {
    std::vector<core::Vec3> positions = {{-1, 0, 2}, {3, -2, 0}, {0, 5, 1}};
    auto mesh = core::Make<Mesh>();
    mesh->SetPositions(positions);
    // Had SetPositions kept a reference to the caller's array, this point would pull the maximum
    // up to 100.
    positions[0] = {100, 100, 100};
    EXPECT_EQ(mesh->LocalBounds().min, core::Vec3(-1, -2, 0));
    EXPECT_EQ(mesh->LocalBounds().max, core::Vec3(3, 5, 2));

    auto copy = mesh->Clone();
    // The clone's minimum x goes to -10 while the original stays at -1: Edit refreshes the bounds,
    // and the two meshes share no arrays.
    copy->Edit().positions[0] = {-10, 0, 0};
    EXPECT_EQ(copy->LocalBounds().min.x, -10.0f);
    EXPECT_EQ(mesh->LocalBounds().min.x, -1.0f);

    mesh->Clear();
    EXPECT_EQ(mesh->VertexCount(), 0u);
    EXPECT_TRUE(mesh->LocalBounds().Empty());
}

TEST_F(MeshTest, UploadsLazilyOnlyAfterChanges) {
    auto mesh = core::Make<Mesh>(CubeData());
    const int before = Device().Stats().bufferUploads;
    auto buffers = mesh->GpuBuffers();
    mesh->GpuBuffers();
    EXPECT_EQ(Device().Stats().bufferUploads - before, 2); // vertices and indices, once
    std::vector<Color32> red(mesh->VertexCount(), Color32{255, 0, 0, 255});
    mesh->SetColors(red);
    // Changing only the colours sends both buffers again, 2 + 2 = 4 uploads in all, and the vertex
    // buffer keeps its handle.
    EXPECT_EQ(mesh->GpuBuffers().vertices, buffers.vertices);
    EXPECT_EQ(Device().Stats().bufferUploads - before, 4);

    const auto* data = Device().BufferData(buffers.vertices);
    // Asserted before the memcpy calls below, which read the first vertex by field offset out of
    // the device's raw bytes. The cube has 24 vertices, four for each of its six faces.
    ASSERT_EQ(data->size(), 24 * sizeof(Vertex));
    Color32 color;
    uint32_t normal = 0;
    float position[3];
    std::memcpy(&color, data->data() + offsetof(Vertex, color), sizeof(Color32));
    std::memcpy(&normal, data->data() + offsetof(Vertex, normal), sizeof(normal));
    std::memcpy(position, data->data() + offsetof(Vertex, position), sizeof(position));
    EXPECT_EQ(color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(core::Vec3(position[0], position[1], position[2]), CubeData().positions[0]);
    EXPECT_LT(glm::length(UnpackNormal(normal) - CubeData().normals[0]), 1e-6f);

    // The mesh's last reference goes here, and its buffers must go with it.
    mesh.Reset();
    EXPECT_EQ(Device().LiveBuffers(), 0u);
}

// A normal packed and unpacked may differ from the expected one by less than 1.5e-3. Length counts
// too: (0, 3, 4) has length 5 and comes back as (0, 0.6, 0.8), while (0, 0.3, 0) is not stretched
// to 1.
TEST_F(MeshTest, PackedNormalsKeepTheirDirectionToAThousandth) {
    struct Case {
        core::Vec3 normal, expected;
    };
    const core::Vec3 diagonal = glm::normalize(core::Vec3(1.0f, -2.0f, 3.0f));
    const Case cases[] = {
        {{1, 0, 0}, {1, 0, 0}},       {{0, -1, 0}, {0, -1, 0}}, {{0, 0, -1}, {0, 0, -1}},
        {diagonal, diagonal},         {{0, 0, 0}, {0, 0, 0}}, // no normal stays none
        {{0, 3, 4}, {0, 0.6f, 0.8f}},                         // longer ones come to unit length
        {{0, 0.3f, 0}, {0, 0.3f, 0}},                         // shorter ones keep theirs
    };
    for (const Case& c : cases)
        EXPECT_LT(glm::length(UnpackNormal(PackNormal(c.normal)) - c.expected), 1.5e-3f)
            << c.normal.x << " " << c.normal.y << " " << c.normal.z;
    // Compared exactly, without a tolerance, since the constant must equal what the function
    // packs.
    EXPECT_EQ(PackNormal({0, 0, -1}), Vertex::kPackedBack);
}

TEST_F(MeshTest, NormalsPointOutOfClockwiseFacesAndSubMeshesSliceIndices) {
    MeshData cube = CubeData(2.0f);
    auto mesh = core::Make<Mesh>(cube);
    // Replaces the normals the mesh was given, so comparing them with the untouched ones in cube
    // tests the winding of the faces.
    mesh->RecalculateNormals();
    for (size_t i = 0; i < cube.normals.size(); ++i)
        EXPECT_LT(glm::length(mesh->Data().normals[i] - cube.normals[i]), 1e-5f) << i;

    // Each pair is a start and a count: 12 + 24 covers the cube's 36 indices.
    std::vector<SubMesh> parts = {{0, 12}, {12, 24}};
    mesh->SetSubMeshes(parts);
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetSubMesh(1).indexStart, 12u);
    EXPECT_EQ(MeshData{}.SubMeshCount(), 1);
}

TEST_F(MeshTest, IndicesPastTheVerticesDrawNothingAndSayWhich) {
    MeshData data = QuadData();
    // Four vertices allow indices 0 to 3, so 4 is the first value past the end.
    data.indices.back() = 4;
    auto mesh = core::Make<Mesh>(data, "broken");
    mesh->SetDynamic(true);
    EXPECT_FALSE(mesh->IndicesValid());
    testing_support::ExpectLog error(core::LogLevel::Error,
                                     "mesh 'broken': an index points past its 4 vertices");
    const auto* uploaded = Device().BufferData(mesh->GpuBuffers().indices);
    EXPECT_TRUE(uploaded->empty());
}

// A mesh read "from a file": two sub-meshes, so the kept sub-mesh bounds show.
MeshData TwoPieces() {
    // The first 12 vertices, three faces, move 10 along x. A cube of side 2 reaches 1 from its
    // centre, so the moved piece ends at x = 11. The split at index 18 gives each piece three
    // faces of 6 indices.
    MeshData data = CubeData(2.0f);
    for (size_t i = 0; i < 12; ++i)
        data.positions[i] += core::Vec3(10.0f, 0.0f, 0.0f);
    data.subMeshes = {{0, 18}, {18, 18}};
    return data;
}

core::Ref<Mesh> FromFile(int& reads) {
    auto mesh = core::Make<Mesh>(TwoPieces(), "pieces");
    // The counter is captured by reference, so it must outlive any read through the source.
    // Setting the source does not itself read it.
    mesh->SetSource([&reads] {
        ++reads;
        return TwoPieces();
    });
    return mesh;
}

TEST_F(MeshTest, AMeshWithASourceDropsItsArraysOnUploadAndReadsThemAgainWhenAsked) {
    int reads = 0;
    auto mesh = FromFile(reads);
    // Taken before GpuBuffers drops the arrays, so that the mesh's later answers have something to
    // be compared with.
    const Bounds whole = mesh->LocalBounds(), second = mesh->SubMeshBounds(1);
    std::vector<Vertex> before;
    mesh->FillVertices(before);
    const Mesh::Buffers buffers = mesh->GpuBuffers();
    ASSERT_FALSE(mesh->Resident());

    // Drawing and culling still see the mesh as it was.
    EXPECT_EQ(mesh->VertexCount(), 24u);
    EXPECT_TRUE(mesh->IndicesValid());
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetSubMesh(1), (SubMesh{18, 18}));
    EXPECT_EQ(mesh->LocalBounds().min, whole.min);
    EXPECT_EQ(mesh->LocalBounds().max, whole.max);
    EXPECT_EQ(mesh->SubMeshBounds(1).max, second.max);
    EXPECT_EQ(mesh->GpuBuffers().vertices, buffers.vertices);
    EXPECT_EQ(reads, 0);

    // A reader, then a clone, get the arrays back from one read.
    EXPECT_EQ(mesh->Data(), TwoPieces());
    auto copy = mesh->Clone();
    EXPECT_EQ(copy->Data(), TwoPieces());
    EXPECT_EQ(reads, 1);

    // Read once, the arrays stay until the next upload.
    EXPECT_TRUE(mesh->Resident());

    // A new device makes the buffers again from the source, with the same vertices.
    reads = 0;
    mesh = FromFile(reads);
    mesh->GpuBuffers();
    auto fresh = std::make_unique<NullRenderDevice>();
    // Graphics takes over the pointer, and the fixture's Device() goes on returning the first
    // device, so the test needs its own reference to the new one.
    NullRenderDevice& device = *fresh;
    Graphics::SetDevice(std::move(fresh));
    const auto* again = device.BufferData(mesh->GpuBuffers().vertices);
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(mesh->Resident());
    ASSERT_EQ(again->size(), before.size() * sizeof(Vertex));
    EXPECT_EQ(std::memcmp(again->data(), before.data(), again->size()), 0);
}

TEST_F(MeshTest, ReadableDynamicAndEditedMeshesKeepTheirArrays) {
    int reads = 0;
    struct Case {
        const char* name;
        std::function<void(Mesh&)> make;
    };
    const Case cases[] = {
        {"readable", [](Mesh& m) { m.SetReadable(true); }},
        {"dynamic", [](Mesh& m) { m.SetDynamic(true); }},
        {"edited",
         [](Mesh& m) {
             m.Edit().positions[0] = {5, 5, 5};
         }},
        {"given new colours",
         [](Mesh& m) {
             m.SetColors(std::vector<Color32>(24, Color32{1, 2, 3, 4}));
         }},
    };
    for (const Case& c : cases) {
        auto mesh = FromFile(reads);
        c.make(*mesh);
        const MeshData kept = mesh->Data();
        mesh->GpuBuffers();
        EXPECT_TRUE(mesh->Resident()) << c.name;
        EXPECT_EQ(mesh->Data(), kept) << c.name;
    }
    EXPECT_EQ(reads, 0);

    // An edit after the drop starts from the arrays read again, and keeps the result.
    auto mesh = FromFile(reads);
    mesh->GpuBuffers();
    mesh->Edit().positions[0] = {5, 5, 5};
    mesh->GpuBuffers();
    EXPECT_TRUE(mesh->Resident());
    EXPECT_EQ(mesh->Data().normals, TwoPieces().normals);
    // Only vertex 0 moved to x = 5; others of the shifted piece still reach 10 + 1 = 11.
    EXPECT_EQ(mesh->LocalBounds().max.x, 11.0f);
}

TEST_F(MeshTest, ASourceThatFailsLeavesAnEmptyMeshAndSaysWhy) {
    struct Case {
        const char* name;
        Mesh::Source source;
        const char* log;
    };
    const Case cases[] = {
        {"gone", []() -> MeshData { throw std::runtime_error("models/x.mesh: no such file"); },
         "mesh 'pieces': cannot be read again (models/x.mesh: no such file); it draws nothing"},
        {"changed", [] { return QuadData(); },
         "mesh 'pieces': read again, it has 4 vertices in 1 pieces where it had 24 in 2; it draws nothing"},
    };
    for (const Case& c : cases) {
        auto mesh = core::Make<Mesh>(TwoPieces(), "pieces");
        mesh->SetSource(c.source);
        // This upload drops the arrays, so the call to Data below has to go to the source, and
        // that is where the error is logged.
        mesh->GpuBuffers();
        testing_support::ExpectLog error(core::LogLevel::Error, c.log);
        EXPECT_TRUE(mesh->Data().positions.empty()) << c.name;
        EXPECT_EQ(mesh->VertexCount(), 0u) << c.name;
    }
}

} // namespace
