// The element's material: render modes that switch the GUI shader's keywords and
// blend factors, colour correction, mesh matrices, perspective and masks.
#include "ui/elements/Element.h"

#include "ui/render/RenderObject.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Nimbra::UI {

namespace {
// Turns one shader keyword on and its rival off in a single call, so the two are not left enabled
// together. A null name skips that half, which is how the disabled modes switch off both.
void Toggle(engine::Material& m, const char* on, const char* off) {
    if (on) m.EnableKeyword(on);
    if (off) m.DisableKeyword(off);
}
} // namespace

Element& Element::SetMaterial(core::Ref<engine::Material> material) {
    // Setting the same material again does nothing. A new one is given the element's current
    // colour at once, since it may hold another; a null one just drops the old material.
    if (material != material_) {
        material_ = std::move(material);
        if (material_) material_->SetColor("_Color", color_);
    }
    return *this;
}

Element& Element::SetSharedMaterial(core::Ref<engine::Material> material) {
    // The check comes before any field is written, so a throw leaves the element as it was.
    if (!renderObject_) throw std::logic_error("GUI Object have not mesh Renderer");
    material_ = std::move(material);
    // Rect::Crop reads this flag and then leaves the material's _Crop alone, because one element's
    // clip would otherwise cut everything else drawn with that material.
    materialIsShared_ = true;
    return *this;
}

int Element::renderQueue() const { return material_ ? material_->RenderQueue() : 0; }

// Gives the whole subtree the same queue. The walk goes on below an element that has no material,
// so its children are still set.
Element& Element::SetRenderQueue(int queue) {
    if (material_) material_->SetRenderQueue(queue);
    for (Element* c = firstChild(); c; c = c->nextElement())
        c->SetRenderQueue(queue);
    return *this;
}

// Saturation and alpha clip exclude each other: choosing one switches the other off. The values
// they work with are sent apart, by saturation and SetAlphaSmoothStep.
Element& Element::Render_Correction(RMode_Correction mode) {
    if (!material_) return *this;
    switch (mode) {
    case RMode_Correction::saturation:
        Toggle(*material_, "SGUI_CORRECTION_SATURATION", "SGUI_CORRECTION_ALPHA_CLIP");
        break;
    case RMode_Correction::alphaSmoothStep:
        Toggle(*material_, "SGUI_CORRECTION_ALPHA_CLIP", "SGUI_CORRECTION_SATURATION");
        break;
    case RMode_Correction::disabled:
        Toggle(*material_, nullptr, "SGUI_CORRECTION_SATURATION");
        Toggle(*material_, nullptr, "SGUI_CORRECTION_ALPHA_CLIP");
        break;
    case RMode_Correction::dontChange:
        break;
    }
    return *this;
}

// There is no off state: multiplay and overlay replace each other, and any other mode leaves both
// keywords as they are.
Element& Element::Render_Tint(RMode_TintColor mode) {
    if (!material_) return *this;
    if (mode == RMode_TintColor::multiplay) Toggle(*material_, "SGUI_TINT_MULTIPLAY", "SGUI_TINT_OVERLAY");
    if (mode == RMode_TintColor::overlay) Toggle(*material_, "SGUI_TINT_OVERLAY", "SGUI_TINT_MULTIPLAY");
    return *this;
}

// Only picks which vertex path the shader takes. The numbers for it come from SetMatrixMeshModif
// and perspectiveCenter.
Element& Element::Render_VertexProcessing(RMode_VetrexProcess mode) {
    if (!material_) return *this;
    switch (mode) {
    case RMode_VetrexProcess::morphMatrix:
        Toggle(*material_, "SGUI_VETREX_PROCESS_MATRIX", "SGUI_VETREX_PROCESS_PERSPECTIVE");
        break;
    case RMode_VetrexProcess::perspectiveMatrix:
        Toggle(*material_, "SGUI_VETREX_PROCESS_PERSPECTIVE", "SGUI_VETREX_PROCESS_MATRIX");
        break;
    case RMode_VetrexProcess::disabled:
        Toggle(*material_, nullptr, "SGUI_VETREX_PROCESS_MATRIX");
        Toggle(*material_, nullptr, "SGUI_VETREX_PROCESS_PERSPECTIVE");
        break;
    case RMode_VetrexProcess::dontChange:
        break;
    }
    return *this;
}

// Stencil and motion masks exclude each other, which lets SetStencilTexture and SetMotionTexture
// share one texture slot.
Element& Element::Render_Mask(RMode_Mask mode) {
    if (!material_) return *this;
    switch (mode) {
    case RMode_Mask::stensil:
        Toggle(*material_, "SGUI_MASK_STENCIL", "SGUI_MASK_MOTION");
        break;
    case RMode_Mask::motion:
        Toggle(*material_, "SGUI_MASK_MOTION", "SGUI_MASK_STENCIL");
        break;
    case RMode_Mask::dissable:
        Toggle(*material_, nullptr, "SGUI_MASK_STENCIL");
        Toggle(*material_, nullptr, "SGUI_MASK_MOTION");
        break;
    case RMode_Mask::dontChange:
        break;
    }
    return *this;
}

Element& Element::Render_MeshColor(RMode_MeshColor mode) {
    if (!material_) return *this;
    if (mode == RMode_MeshColor::multiplay) material_->EnableKeyword("SGUI_MESH_COLOR_MULTIPLAY");
    if (mode == RMode_MeshColor::disabled) material_->DisableKeyword("SGUI_MESH_COLOR_MULTIPLAY");
    return *this;
}

void Element::Render_Blending(RMode_Blending mode) {
    if (!material_) return;
    float src = 0, dst = 0;
    switch (mode) {
    case RMode_Blending::normal:
        src = 5, dst = 10;
        break;
    case RMode_Blending::additive:
        src = 1, dst = 1;
        break;
    case RMode_Blending::none:
        src = 1, dst = 0;
        break;
    case RMode_Blending::dontChange:
        // Leaving here skips the writes below, which would otherwise set both factors to 0.
        return;
    }
    material_->SetFloat("_MySrcMode", src);
    material_->SetFloat("_MyDstMode", dst);
}

// Each step checks for a material itself, so without one only the stored texture offset changes.
// Saturation, smooth step, mesh matrix and perspective centre keep their values; just the keywords
// that use them are switched off.
Element& Element::RenderMode_Reset() {
    Render_Correction(RMode_Correction::disabled);
    Render_Tint(RMode_TintColor::multiplay);
    Render_VertexProcessing(RMode_VetrexProcess::disabled);
    Render_Mask(RMode_Mask::dissable);
    Render_Blending(RMode_Blending::normal);
    Render_MeshColor(RMode_MeshColor::disabled);
    return textureOffsetScale(core::Vec4(0.0f, 0.0f, 1.0f, 1.0f));
}

// The value is kept in the element even when there is no material to send it to.
Element& Element::textureOffsetScale(const core::Vec4& offsetScale) {
    textureOffset_ = offsetScale;
    if (material_) material_->SetVector("_uvOffset", offsetScale);
    return *this;
}

Element& Element::saturation(float value) {
    // Saturation shares one shader vector with the smooth step limits: x here, y and z there. The
    // whole stored vector is sent, so setting one part doesn't wipe the others.
    correctionData_.x = value;
    if (material_) material_->SetVector("_CorrectionData", correctionData_);
    return *this;
}

Element& Element::SetAlphaSmoothStep(float min, float max) {
    correctionData_.y = min;
    correctionData_.z = max;
    if (material_) material_->SetVector("_CorrectionData", correctionData_);
    return *this;
}

Element& Element::SetMatrixMeshModif(const core::Vec4& v) {
    matrixMeshModif_ = v;
    if (material_) material_->SetVector("_MeshModifMatrix", v);
    return *this;
}

Element& Element::perspectiveCenter(const core::Vec2& centre) {
    perspectiveCenter_ = centre;
    if (material_) material_->SetVector("_MeshModifPetcpectiveCenter", core::Vec4(centre, 0.0f, 0.0f));
    return *this;
}

// Switches the elements to the perspective path and loads 1, 1, 0, 0, the same vector
// SetPerspectiveRotation gives for zero angles and a scale of 1, so nothing tilts until a rotation
// is set.
Element& Element::PrepareToPerspective() {
    SelfAndEachChildren(
        [](Element& e) {
            e.Render_VertexProcessing(RMode_VetrexProcess::perspectiveMatrix);
            e.SetMatrixMeshModif(core::Vec4(1.0f, 1.0f, 0.0f, 0.0f));
        },
        true);
    return *this;
}

// Switches off both vertex keywords, the morph one included. The stored matrix and centre stay,
// but PrepareToPerspective overwrites the matrix when it is called again.
Element& Element::RemoveParspective() {
    SelfAndEachChildren([](Element& e) { e.Render_VertexProcessing(RMode_VetrexProcess::disabled); }, true);
    return *this;
}

// Hands the same centre and matrix to the children too, so a group turns about one point and not
// each element about its own. It doesn't switch the shader path; PrepareToPerspective does that.
Element& Element::SetPerspectiveMatrix(const core::Vec2& centre, const core::Vec4& matrix) {
    SelfAndEachChildren(
        [&](Element& e) {
            e.perspectiveCenter(centre);
            e.SetMatrixMeshModif(matrix);
        },
        true);
    return *this;
}

// Packs cosines, times scale, into x and y and sines, times zFactor, into z and w. Note the order:
// x and w use angle.y, y and z use angle.x. With angle (0, pi/3), scale 1 and zFactor 0.5 the
// result is about 0.5, 1, 0, 0.433.
Element& Element::SetPerspectiveRotation(const PerspectiveParams& p) {
    return SetPerspectiveMatrix(p.pivot,
                                core::Vec4(std::cos(p.angle.y) * p.scale, std::cos(p.angle.x) * p.scale,
                                           std::sin(p.angle.x) * p.zFactor, std::sin(p.angle.y) * p.zFactor));
}

// The element keeps no copy of the texture, so the material must be set before this call for it to
// have an effect. The same holds for the mask setters below.
Element& Element::SetMotionTexture(core::Ref<engine::Texture> texture) {
    if (material_) material_->SetTexture("_Mask", std::move(texture));
    return *this;
}

// Both kinds of mask use the _Mask slot, so the later call replaces the earlier texture.
// Render_Mask decides how it is read.
Element& Element::SetStencilTexture(core::Ref<engine::Texture> texture) {
    return SetMotionTexture(std::move(texture));
}

Element& Element::SetMotionOffset(const core::Vec2& offset) {
    if (material_) material_->SetVector("_mask_FlowOffset", core::Vec4(offset, 0.0f, 0.0f));
    return *this;
}

Element& Element::SetStencilProjection(const core::Vec4& v) {
    if (material_) material_->SetVector("_mask_Projection", v);
    return *this;
}

Element& Element::SetStencilSegments(const core::Vec4& v) {
    if (material_) material_->SetVector("_stancil_UV", v);
    return *this;
}

Element& Element::SetStencilFade(float down, float top) {
    if (material_) material_->SetVector("_stancil_Threashold", core::Vec4(down, top, 0.0f, 0.0f));
    return *this;
}

} // namespace Nimbra::UI
