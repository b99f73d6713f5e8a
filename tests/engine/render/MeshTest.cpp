#include "engine/render/Primitives.h"

#include "RenderFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class MeshTest : public ::testing::Test, public render_test::NullDeviceTest {};

TEST_F(MeshTest, CopiesInputKeepsBoundsAndClonesDeeply) {
    std::vector<core::Vec3> positions = {{-1, 0, 2}, {3, -2, 0}, {0, 5, 1}};
    auto mesh = core::Make<Mesh>();
    mesh->SetPositions(positions);
    positions[0] = {100, 100, 100};
    EXPECT_EQ(mesh->LocalBounds().min, core::Vec3(-1, -2, 0));
    EXPECT_EQ(mesh->LocalBounds().max, core::Vec3(3, 5, 2));

    auto copy = mesh->Clone();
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
    EXPECT_EQ(mesh->GpuBuffers().vertices, buffers.vertices);
    EXPECT_EQ(Device().Stats().bufferUploads - before, 4);

    const auto* data = Device().BufferData(buffers.vertices);
    ASSERT_EQ(data->size(), 24 * sizeof(Vertex));
    Color32 firstColor;
    std::memcpy(&firstColor, data->data() + offsetof(Vertex, color), sizeof(Color32));
    EXPECT_EQ(firstColor, (Color32{255, 0, 0, 255}));

    mesh.Reset();
    EXPECT_EQ(Device().LiveBuffers(), 0u);
}

TEST_F(MeshTest, NormalsPointOutOfClockwiseFacesAndSubMeshesSliceIndices) {
    MeshData cube = CubeData(2.0f);
    auto mesh = core::Make<Mesh>(cube);
    mesh->RecalculateNormals();
    for (size_t i = 0; i < cube.normals.size(); ++i)
        EXPECT_LT(glm::length(mesh->Data().normals[i] - cube.normals[i]), 1e-5f) << i;

    std::vector<SubMesh> parts = {{0, 12}, {12, 24}};
    mesh->SetSubMeshes(parts);
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetSubMesh(1).indexStart, 12u);
    EXPECT_EQ(MeshData{}.SubMeshCount(), 1);
}

TEST_F(MeshTest, IndicesPastTheVerticesDrawNothingAndSayWhich) {
    MeshData data = QuadData();
    data.indices.back() = 4;
    auto mesh = core::Make<Mesh>(data, "broken");
    mesh->SetDynamic(true);
    EXPECT_FALSE(mesh->IndicesValid());
    testing_support::ExpectLog error(core::LogLevel::Error,
                                     "mesh 'broken': an index points past its 4 vertices");
    const auto* uploaded = Device().BufferData(mesh->GpuBuffers().indices);
    EXPECT_TRUE(uploaded->empty());
}

} // namespace
