#pragma once
// Simple meshes built in code: a quad for sprites, blobs and full-target draws,
// and a cube for placeholders and checks. Both wind clockwise seen from outside.
#include "engine/render/Mesh.h"

namespace engine {

// A size x size quad in the xy plane facing -z, uv 0..1 with v up.
MeshData QuadData(float size = 1.0f, Color32 color = {});
// A cube of edge `size` about the origin, 24 vertices with face normals.
MeshData CubeData(float size = 1.0f, Color32 color = {});

} // namespace engine
