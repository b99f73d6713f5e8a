#pragma once
// Turns a text picture into a mesh of small cubes, one per solid pixel, lying flat
// with picture columns along +x and rows along +z. Meshes are kept per text for
// the whole run; a text that cannot be built is kept as none.
#include "core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

#include <array>
#include <string_view>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class VoxelGenerator {
public:
    static constexpr float BASE_X_SIZE = 55.0f;
    static constexpr float BASE_Y_SIZE = 5.0f;
    static constexpr float CUBE_X_SIZE = 1.0f;
    static constexpr float CUBE_Y_SIZE = 1.0f;
    static constexpr float CUBE_Z_SIZE = 1.0f;
    static constexpr const char* PrefabName = "";
    static constexpr const char* kEffectPrefabPath = "Prefabs/VoxelText";
    // Cube pitch: one unit cube and a gap of a tenth.
    static constexpr float kCubePitch = 1.1f;
    static constexpr int kMaxPictureWidth = 110;
    static constexpr int kMaxPictureHeight = 10;

    static const std::array<core::Vec3, 14> cubeVert;
    static const std::array<core::Vec2, 14> cubeUVs;
    static const std::array<int, 36> cubeTriangles;

    // The voxel-text template, loaded on first use.
    static core::Ref<engine::Template> EffectPrefab();

    static core::Ref<engine::Mesh> GetMeshForString(std::string_view text, float alphaValue);
    static core::Ref<engine::Mesh> GetMeshFromTexture(const engine::Texture* texture, float alphaValue);
    // matrix[i][j]; a ragged or empty matrix gives none.
    static core::Ref<engine::Mesh> GetMeshFromMatrix(const std::vector<std::vector<bool>>& matrix);
    static core::Vec3 GetCubeCenter(int x, int y);
    static void AddCubeElement(engine::MeshData& mesh, const core::Vec3& center, const core::Vec2& uv);
};

} // namespace Tarvok::Battle::FrontEnd
