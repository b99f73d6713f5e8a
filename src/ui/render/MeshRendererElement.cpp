/*
 * Gives a mesh element its material and sets every mode of the GUI shader at construction, so a
 * reused material does not keep the modes of its last user; the public constructors differ only in
 * the owner.
 */
#include "ui/render/MeshRendererElement.h"

#include "ui/render/RenderObject.h"
#include "ui/render/RenderPools.h"

#include "engine/render/Material.h"

namespace Nimbra::UI {

MeshRendererElement::MeshRendererElement()
    : MeshRendererElement(nullptr, RenderPools::SharedShader()) {}

MeshRendererElement::MeshRendererElement(GUI* owner)
    : MeshRendererElement(owner, RenderPools::SharedShader()) {}

MeshRendererElement::MeshRendererElement(GUI* owner, engine::Shader* shader)
    : Chain(RenderKind::mesh, owner) {
    // Throws on a null shader, so RenderPools::PrepareCash must have run before the shared shader
    // is used.
    material_ = RenderPools::GetMaterial(shader);
    // The modes of RenderMode_Reset, without its virtual call.
    Render_Correction(RMode_Correction::disabled);
    Render_Tint(RMode_TintColor::multiplay);
    Render_VertexProcessing(RMode_VetrexProcess::disabled);
    Render_Mask(RMode_Mask::dissable);
    Element::Render_Blending(RMode_Blending::normal);
    Render_MeshColor(RMode_MeshColor::disabled);
    textureOffsetScale(core::Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    material_->SetVector("_Crop", core::Vec4(1.0e9f, 1.0e9f, 1.0e9f, 1.0e9f));
    material_->SetRenderQueue(3000);
}

engine::Mesh& MeshRendererElement::mesh() const { return renderObject_->mesh(); }

} // namespace Nimbra::UI
