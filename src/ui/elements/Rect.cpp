/*
 * Clips a drawing by comparing its screen rectangle with the clip, then passing the clip to its
 * material.
 */
#include "ui/elements/Rect.h"

#include "ui/render/RenderObject.h"

#include "engine/render/Material.h"

namespace Nimbra::UI {

void Rect::Crop(const StyleRect& s) {
    if (cropMode() == CropMode::none || !renderObject_) return;
    if (cropMode() == CropMode::fullCrop) {
        const StyleRect c = ToScreen(clientRect());
        // Strict comparisons keep a drawing that only touches the clip's edge active.
        if (c.right < s.left || c.left > s.right || c.bottom < s.top || c.top > s.bottom) {
            renderObject_->active = false;
            return;
        }
        renderObject_->active = true;
    }
    // Skipped for a shared material, whose other users need their own clip.
    if (material_ && !materialIsShared_)
        material_->SetVector("_Crop", core::Vec4(-s.left, -s.top, s.right, s.bottom));
}

} // namespace Nimbra::UI
