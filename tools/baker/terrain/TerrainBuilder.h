#pragma once
// Turns a terrain description into chunk meshes along the scroll direction (+z):
// a faceted height grid coloured by height and slope, the sea flattened at its
// level, and props scattered by Poisson disc, each darkening the ground it stands
// on. Chunk vertices are relative to the chunk's start, so chunks can be recycled.
#include "baker/terrain/HeightField.h"
#include "baker/terrain/Landscape.h"
#include "baker/terrain/TerrainSpec.h"
#include "engine/render/MeshFile.h"

#include <string>
#include <vector>

namespace bake::terrain {

struct PlacedProp {
    size_t type = 0; // index into the description's props
    core::Vec3 position{0.0f};
    float yawDegrees = 0.0f;
    float scale = 1.0f;
};

std::vector<PlacedProp> PlaceProps(const TerrainSpec& layout, const HeightField& field,
                                   const Landscape& landscape);

// `propMeshes` holds one baked model for each of the description's props.
engine::MeshFileData BuildChunk(const TerrainSpec& layout, const Landscape& landscape,
                                const HeightField& field, int chunk, const std::vector<PlacedProp>& props,
                                const std::vector<const engine::MeshFileData*>& propMeshes);

// The small JSON index beside the chunks: sizes, water level, fog and the chunk files.
std::string TerrainIndex(const TerrainSpec& layout, const Landscape& landscape);

} // namespace bake::terrain
