#pragma once
// Simple meshes built in code: a quad for sprites, blobs and full-target draws,
// and a cube for placeholders and checks. Both wind clockwise seen from outside.
#include "engine/render/Mesh.h"

namespace engine {

// A size x size quad in the xy plane facing -z, uv 0..1 with v up.
MeshData QuadData(float size = 1.0f, Color32 color = {});
// A quad lying in the xz plane facing up, size.x across and size.y along z, with v 0 at
// its +z edge: a sprite's top leads when the quad turns along a motion. Shots and
// ground sprites use it; the tint in the vertex colours lets quads of any tint share
// one material.
MeshData GroundQuadData(core::Vec2 size, Color32 tint = {});
// A cube of edge `size` about the origin, 24 vertices with face normals.
MeshData CubeData(float size = 1.0f, Color32 color = {});

} // namespace engine
