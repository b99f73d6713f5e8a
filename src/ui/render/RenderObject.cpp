/*
 * Holds the mesh an element draws and lets it be swapped for a shared one; Release brings the own
 * mesh back emptied and resets the placement, ready for the pool.
 */
#include "ui/render/RenderObject.h"

#include "ui/elements/Element.h"

#include "engine/render/Mesh.h"

namespace Nimbra::UI {

RenderObject::RenderObject(RenderKind kind)
    : kind_(kind) {
    if (kind == RenderKind::mesh) {
        mesh_ = core::Make<engine::Mesh>(engine::MeshData{}, "GUI_Object");
        mesh_->SetDynamic(true);
    }
}

RenderObject::~RenderObject() = default;

bool RenderObject::HasMesh() const { return mesh_.Get() != nullptr; }

engine::Mesh& RenderObject::mesh() const {
    if (!mesh_) throw std::logic_error("GUI Object have not Mesh");
    return *mesh_;
}

void RenderObject::ChangeMesh(core::Ref<engine::Mesh> mesh, bool shared) {
    if (!mesh_) throw std::logic_error("GUI Object have not Mesh");
    if (shared) {
        // Only the first shared mesh sets the own one aside; a second just replaces the first,
        // else ownMesh_ would end up holding a shared mesh.
        if (!meshShared_) {
            mesh_->Clear();
            ownMesh_ = mesh_;
        }
    } else {
        ownMesh_.Reset();
    }
    mesh_ = std::move(mesh);
    meshShared_ = shared;
}

void RenderObject::Release() {
    if (meshShared_) {
        // Already cleared when it was set aside.
        mesh_ = std::move(ownMesh_);
        meshShared_ = false;
    } else if (mesh_) {
        mesh_->Clear();
    }
    localScale = core::Vec2(1.0f);
    localRotationDegrees = 0.0f;
    localPosition = core::Vec3(0.0f);
    active = false;
}

} // namespace Nimbra::UI
