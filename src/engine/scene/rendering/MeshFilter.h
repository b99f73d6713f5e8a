#pragma once
// Holds the mesh a MeshRenderer on the same object draws. The mesh is shared by
// default, as templates hand it out; OwnMesh copies it once for changes.
#include "core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public ComponentOf<MeshFilter> {
public:
    Mesh* SharedMesh() const { return mesh_.Get(); }
    void SetSharedMesh(core::Ref<Mesh> mesh) {
        mesh_ = std::move(mesh);
        own_ = false;
    }
    Mesh* OwnMesh() {
        if (mesh_ && !own_) {
            mesh_ = mesh_->Clone();
            own_ = true;
        }
        return mesh_.Get();
    }

    MeshFilter() = default;
    MeshFilter(const MeshFilter& other)
        : ComponentOf(other)
        , mesh_(other.mesh_) {}

private:
    core::Ref<Mesh> mesh_;
    bool own_ = false;
};

} // namespace engine
