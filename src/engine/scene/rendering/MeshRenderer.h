#pragma once
// Draws the mesh of the object's MeshFilter, one draw item a sub-mesh, each with
// the material of the same index (the last one repeats when there are fewer).
#include "engine/scene/rendering/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {
public:
    Bounds WorldBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) override;

private:
    Mesh* FindMesh() const;
};

} // namespace engine
