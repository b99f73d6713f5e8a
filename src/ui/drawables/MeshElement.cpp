/*
 * Hands meshes to the render object and raises onSizeCalculated after a real size change, so a
 * listener such as ScaleMeshBySize can fit the mesh.
 */
#include "ui/drawables/MeshElement.h"

#include "engine/render/Mesh.h"
#include "ui/render/RenderObject.h"

namespace Nimbra::UI {

MeshElement::MeshElement(core::Ref<engine::Mesh> mesh, bool meshShared) {
    SetMesh(std::move(mesh), meshShared);
}

MeshElement& MeshElement::SetMesh(core::Ref<engine::Mesh> mesh, bool meshShared) {
    if (renderObject_) renderObject_->ChangeMesh(std::move(mesh), meshShared);
    return *this;
}

void MeshElement::ApplySize(const core::Vec2& size) {
    const core::Vec2 d = size - v2Size();
    // Compares squared lengths: moves under 0.00001 neither resize nor signal.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    Element::ApplySize(size);
    onSizeCalculated.Raise(*this, size);
}

void MeshElement::OnRelease() {
    onSizeCalculated.Clear();
    Chain::OnRelease();
}

} // namespace Nimbra::UI
