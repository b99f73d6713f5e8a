/*
 * Builds cube meshes and hands them out from a cache keyed by text. A string goes through
 * TextureConcatenator to a picture, and each pixel above the alpha threshold becomes one cube in a
 * single mesh. AddCubeElement is the step shared by pictures and bool matrices; it keeps
 * positions, normals, colours and uvs equally long, which the indices rely on. The same state also
 * holds the effect template, chosen once until the reset hook runs.
 */
#include "presentation/battleview/voxel/VoxelGenerator.h"

#include "core/Statics.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/voxel/TextureConcatenator.h"
#include "presentation/battleview/voxel/VoxelTextTemplate.h"

#include <map>
#include <string>

namespace Tarvok::Battle::FrontEnd {
namespace {

struct State {
    std::map<std::string, core::Ref<engine::Mesh>, std::less<>> _meshCache;
    bool _inited = false;
    core::Ref<engine::Template> _effectPrefab;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] { S() = {}; });

core::Ref<engine::Mesh> Finish(engine::MeshData data, std::string name) {
    return core::Make<engine::Mesh>(std::move(data), std::move(name));
}

} // namespace

// The eight corners of a unit cube, some listed again so that one position can carry several uvs:
// entries 0, 8 and 10 are all (0, 1, 0), with uvs (1, 0), (1, 1) and (0, 1). The order is tied to
// cubeUVs and cubeTriangles, so the three tables change together.
const std::array<core::Vec3, 14> VoxelGenerator::cubeVert = {
    core::Vec3{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1},
    {1, 1, 1},           {0, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 0}, {1, 1, 1},
};

const std::array<core::Vec2, 14> VoxelGenerator::cubeUVs = {
    core::Vec2{1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 1},
    {0, 0},           {1, 1}, {1, 0}, {0, 1}, {0, 0}, {1, 1}, {0, 1},
};

// Two triangles per face, in the order z = 0, z = 1, y = 1, y = 0, x = 0, x = 1. Corners run
// counter-clockwise seen from outside.
const std::array<int, 36> VoxelGenerator::cubeTriangles = {
    0, 2, 1, 1, 2, 3, 4, 5,  6,  5, 7, 6,  6, 7,  8, 7, 9,  8,
    1, 3, 4, 3, 5, 4, 1, 11, 10, 1, 4, 11, 3, 12, 5, 5, 12, 13,
};

core::Ref<engine::Template> VoxelGenerator::EffectPrefab() {
    State& s = S();
    if (!s._inited) {
        s._inited = true;
        using Nimbra::Common::Utillities;
        if (Utillities::HasResources() && Utillities::Resources().Exists<engine::Template>(kEffectPrefabPath))
            s._effectPrefab = Utillities::LoadResource<engine::Template>(kEffectPrefabPath);
        // Covers both a path that does not exist and a load that came back empty.
        if (!s._effectPrefab) s._effectPrefab = VoxelTextTemplate::Make();
    }
    return s._effectPrefab;
}

// The result is the cube's lowest corner, as cubeVert runs from 0 to 1: pixel (2, 3) gets a cube
// from 2.2 to 3.2 in x and 3.3 to 4.3 in z.
core::Vec3 VoxelGenerator::GetCubeCenter(int x, int y) {
    return {static_cast<float>(x) * kCubePitch, 0.0f, static_cast<float>(y) * kCubePitch};
}

void VoxelGenerator::AddCubeElement(engine::MeshData& mesh, const core::Vec3& center, const core::Vec2& uv) {
    // Taken before the corners are added, so it is the index of this cube's first one: 0 for the
    // first cube, 14 for the second.
    const auto n = static_cast<uint32_t>(mesh.positions.size());
    for (size_t k = 0; k < cubeVert.size(); ++k) {
        mesh.positions.push_back(cubeVert[k] + center);
        // Normals point from the cube's middle out through the corner, not straight off a face;
        // corner (1, 1, 1) gets about 0.577 on each axis.
        mesh.normals.push_back(glm::normalize(cubeVert[k] - core::Vec3(0.5f)));
        // Every corner carries its pixel's place in the text, for the shader's waves.
        mesh.colors.push_back(engine::Color(uv.x, uv.y, 0.0f, 0.0f));
        mesh.uv0.push_back(cubeUVs[k]);
    }
    for (int index : cubeTriangles)
        mesh.indices.push_back(static_cast<uint32_t>(index) + n);
}

core::Ref<engine::Mesh> VoxelGenerator::GetMeshFromTexture(const engine::Texture* texture, float alphaValue) {
    if (!texture) return nullptr;
    const int w = texture->Width();
    const int h = texture->Height();
    // The limits also bound the mesh: 110 by 10 pixels make at most 1100 cubes, 15400 vertices and
    // 39600 indices.
    if (w <= 0 || h <= 0 || w > kMaxPictureWidth || h > kMaxPictureHeight) return nullptr;
    engine::MeshData data;
    const float threshold = alphaValue * 255.0f;
    for (int i = 0; i < w * h; ++i) {
        const int x = i % w;
        const int y = i / w;
        // The comparison is strict: with alphaValue 0.55 the threshold is 140.25, so alpha 141
        // makes a cube and 140 does not. At 1.0 no pixel passes.
        if (!(threshold < static_cast<float>(texture->GetPixel(x, y).a))) continue;
        AddCubeElement(
            data, GetCubeCenter(x, y),
            {static_cast<float>(x) / static_cast<float>(w), static_cast<float>(y) / static_cast<float>(h)});
    }
    return Finish(std::move(data), "voxels " + texture->Name());
}

core::Ref<engine::Mesh> VoxelGenerator::GetMeshFromMatrix(const std::vector<std::vector<bool>>& matrix) {
    const size_t l0 = matrix.size();
    const size_t l1 = l0 > 0 ? matrix[0].size() : 0;
    if (l0 == 0 || l1 == 0) return nullptr;
    // The loops below use l1 for each inner vector, so unequal lengths must be refused first.
    for (const auto& column : matrix)
        if (column.size() != l1) return nullptr;
    engine::MeshData data;
    for (size_t i = 0; i < l0; ++i)
        for (size_t j = 0; j < l1; ++j)
            if (matrix[i][j])
                AddCubeElement(data, GetCubeCenter(static_cast<int>(i), static_cast<int>(j)),
                               {static_cast<float>(i) / static_cast<float>(l0),
                                static_cast<float>(j) / static_cast<float>(l1)});
    return Finish(std::move(data), "voxels");
}

core::Ref<engine::Mesh> VoxelGenerator::GetMeshForString(std::string_view text, float alphaValue) {
    State& s = S();
    if (auto it = s._meshCache.find(text); it != s._meshCache.end()) return it->second;
    core::Ref<engine::Texture> picture = TextureConcatenator::GenerateSummaryTexture(text);
    core::Ref<engine::Mesh> mesh = GetMeshFromTexture(picture.Get(), alphaValue);
    // The key is the text alone, so the alphaValue of the first call settles the mesh. A throw
    // from the glyph lookup leaves before this line and caches nothing.
    s._meshCache.emplace(std::string(text), mesh);
    return mesh;
}

} // namespace Tarvok::Battle::FrontEnd
