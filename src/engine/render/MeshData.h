#pragma once
// The in-memory form of a mesh: parallel vertex arrays, one index list and the
// sub-meshes that slice it, each drawn with its own material. Arrays other than
// positions are either empty or as long as positions. Colours come either packed
// (colors32, what the baker writes) or as floats (colors); packed wins when both
// are present. Triangles wind clockwise seen from the front.
#include "engine/render/Color.h"

#include "core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

struct MeshData {
    std::vector<core::Vec3> positions;
    std::vector<core::Vec3> normals;
    std::vector<Color32> colors32;
    std::vector<Color> colors;
    std::vector<core::Vec2> uv0;
    std::vector<uint32_t> indices;
    // Empty means one sub-mesh over every index.
    std::vector<SubMesh> subMeshes;

    size_t VertexCount() const { return positions.size(); }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int i) const {
        if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
        return subMeshes.at(static_cast<size_t>(i));
    }
    // The packed colour of one vertex, white when the mesh has none.
    Color32 ColorAt(size_t i) const {
        if (i < colors32.size()) return colors32[i];
        if (i < colors.size()) return ToColor32(colors[i]);
        return {};
    }
    friend bool operator==(const MeshData&, const MeshData&) = default;
};

} // namespace engine
